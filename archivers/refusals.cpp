/*
 * The refuse functions run before an archiver is started and give back an OpResult: rc 0 lets the
 * operation go on, rc 1 stops it with the reason in detail. What a back-end can do is read from
 * its own data, the capability flags and the pieces of its add command. Nothing here changes a
 * file.
 */
#include "archivers/refusals.h"

#include <algorithm>
#include <fstream>

#include "archivers/archive_type.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {

namespace {

bool isAbsentEmptyOrLha(const std::string &archive) {
    const std::string &file = archive;
    std::ifstream in(file, std::ios::binary);
    // Peeking finds an empty file without consuming anything; only a file with content is asked
    // for its type.
    if (!in.is_open() || in.peek() == std::ifstream::traits_type::eof())
        return true;
    return ContentType(file) == ARCHIVE_LHA;
}

} // namespace

OpResult refuseForeignFile(const Backend &b, const std::string &archive) {
    OpResult r;
    if (b.changes == Changes::LhaArchivesOnly && !isAbsentEmptyOrLha(archive)) {
        r.rc = 1;
        r.detail = archive + "\nis not an LHA archive; it was left as it is.";
    }
    return r;
}

// What a back-end cannot do is refused before anything runs.
OpResult refuseUnable(const Backend &b, OperationKind kind, bool alsoAble) {
    OpResult r;
    const OperationRow &row = operationRow(kind);
    // row.can is a pointer to member, so the operation's row picks the flag of b.can that is read.
    if (b.can.*row.can && alsoAble)
        return r;
    r.rc = 1;
    r.detail = platform::formatted(row.refusal, {b.format ? b.format->name : b.name, b.name});
    if (!b.cannotChange.empty())
        r.detail += "\n" + platform::translated(b.cannotChange);
    return r;
}

OpResult refuseEncrypting(const Backend &b, const ArchiverContext &ctx, const Options &options) {
    OpResult r;
    if (!options.encrypt)
        return r;
    // Refusal is assumed and only the last branch takes it back. A back-end that cannot encrypt is
    // reported first, since a password would not help there.
    r.rc = 1;
    if (const std::string why = cannotEncrypt(b); !why.empty())
        r.detail = why;
    else if (!ctx.passwords)
        r.detail = PELZOR_TEXT("Encrypting needs a password, and there is no one to ask for it.");
    else
        r.rc = 0;
    return r;
}

namespace {

// For 7-Zip the add pieces include "-p " under When::Encrypt and "-mhe=on " under
// When::EncryptNames, so both are found.
bool addHas(const Backend &b, When when) {
    return std::any_of(b.add.pieces.begin(), b.add.pieces.end(), [when](const Piece &p) { return p.when == when; });
}

} // namespace

std::string cannotEncrypt(const Backend &b) {
    if (addHas(b, When::Encrypt))
        return {};
    return platform::formatted(PELZOR_TEXT("%1 archives cannot be encrypted here (%2)."),
                               {b.format ? b.format->name : b.name, b.name});
}

bool encryptsNames(const Backend &b) { return addHas(b, When::EncryptNames); }

} // namespace archivers
