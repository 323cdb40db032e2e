#include "archivers/delete_proof.h"

#include "archivers/operation_run.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace archivers {

namespace {

// Whether a typed name is a pattern for the program (then it proves nothing
// by itself: the program warns when it matches none).
bool typedNamesArePatterns(NameStyle style) { return style != NameStyle::Plain; }

// The names the program was given that its output does not name as deleted.
// A name may hold a line feed: it is looked for whole, between line ends.
std::vector<std::string> notDeleted(const Operation &op, const std::string &capturePath, const FileList &files,
                                    std::string_view prefix = {}) {
    const platform::MappedFile output(capturePath);
    std::string text = "\n";
    text += output.text();
    std::vector<std::string> missing;
    for (const FileName &n : files.names()) {
        if (!n.literal && typedNamesArePatterns(op.names))
            continue;
        std::string line = "\n";
        line.append(op.deletedLine).append(prefix).append(n.name).append("\n");
        if (text.find(line) == std::string::npos)
            missing.push_back(n.name);
    }
    return missing;
}

std::string notDeletedText(const std::vector<std::string> &names) {
    std::string text = platform::translated(PELZOR_TEXT("These entries were not deleted:"));
    for (std::size_t i = 0; i < names.size() && i < kNamesInMessages; ++i)
        text.append("\n    ").append(names[i]);
    if (names.size() > kNamesInMessages)
        text.append("\n    ").append(moreText(names.size() - kNamesInMessages));
    return text;
}

} // namespace

// A delete that ended well proves itself: each name given is one the
// program says it deleted. One it did not is tried once more as it may be
// stored; any still left fails the operation, named.
void proveDeleted(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const std::string &archive,
                  const FileList &files, OpResult &r) {
    const Operation &op = b.operation(kind);
    if (!r.ok() || op.deletedLine.empty())
        return;
    std::vector<std::string> missing = notDeleted(op, ctx.capturePath, files);
    if (!missing.empty() && !op.alsoStoredBehind.empty()) {
        FileList stored;
        for (const std::string &name : missing)
            stored.add({std::string(op.alsoStoredBehind) + name, true});
        const OpResult again =
            runCommand(b, kind, ctx, operationCommand(b, op, ctx, archive, &stored), archive);
        if (!again.ok()) {
            r = again;
            return;
        }
        r.command = again.command;
        FileList left;
        for (const std::string &name : missing)
            left.add({name, true});
        missing = notDeleted(op, ctx.capturePath, left, op.alsoStoredBehind);
    }
    if (missing.empty())
        return;
    r.rc = 1;
    r.detail = notDeletedText(missing);
    if (const std::string lines = platform::lastLines(ctx.capturePath, kOutputLinesInMessages); !lines.empty())
        r.detail += "\n\n" + lines;
}

} // namespace archivers
