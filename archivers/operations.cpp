#include "archivers/operations.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <filesystem>
#include <fstream>
#include <optional>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "archivers/archive_type.h"
#include "archivers/change_copy.h"
#include "archivers/chosen_files.h"
#include "archivers/contents_list.h"
#include "archivers/extract_failure.h"
#include "archivers/extract_links.h"
#include "archivers/listing_tap.h"
#include "archivers/registry.h"
#include "platform/file_helpers.h"
#include "platform/profile.h"

extern char **environ;

namespace archivers {
namespace {

constexpr std::string_view kUnknownType = "Unknown archive type.";

OpResult unknownKind() {
    OpResult r;
    r.rc = 1;
    r.detail = std::string(kUnknownType);
    return r;
}

bool printedFailure(const Backend &b, const std::string &capturePath) {
    if (b.failureOutput.empty())
        return false;
    std::ifstream in(capturePath, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        for (std::string_view marker : b.failureOutput)
            if (line.starts_with(marker))
                return true;
    return false;
}

OpResult refused(const Command &cmd) {
    OpResult r;
    r.rc = 1;
    r.detail = cmd.refused;
    r.command = cmd.text;
    return r;
}

// A program that only warns about a name it did not find has still failed
// the user, who picked that name.
void failOnUnmatched(const Operation &op, const ArchiverContext &ctx, const Command &cmd, OpResult &r) {
    if (!r.ok() || op.unmatched.empty())
        return;
    const platform::MappedFile output(ctx.capturePath);
    if (output.text().find(op.unmatched) == std::string_view::npos)
        return;
    r.rc = 1;
    r.detail = cmd.argv.front() + " did not find every name it was given.";
    if (const std::string lines = platform::lastLines(ctx.capturePath, kOutputLinesInMessages); !lines.empty())
        r.detail += "\n" + lines;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

std::string directoryOf(const std::string &path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A run stopped because the disk it writes to was nearly full.
OpResult outOfSpace(const WriteLimits &limits, std::string command) {
    OpResult r;
    r.rc = 1;
    r.command = std::move(command);
    r.detail = "Less than " + std::to_string(limits.minFreeBytes / (1024 * 1024)) + " MiB were left free on the disk of " +
               limits.spaceOf + "; the extraction was stopped and the part written removed.";
    return r;
}

// Limits alone are watched too: no cancel, no progress.
struct Unwatched : RunControl {
    bool cancelRequested() override { return false; }
    void entry(std::string_view) override {}
};

bool answersPasswords(const Backend &b, const ArchiverContext &ctx) {
    return ctx.passwords && !b.password.prompts.empty();
}

// A run on a terminal whose password prompts are answered from the
// context's source; one that a wrong password ended is made again with the
// next answer (the question then says the last was wrong).
OpResult runAnswering(const Backend &b, const Operation &op, const ArchiverContext &ctx, const Command &cmd,
                      platform::RunWatch &watch, const std::string &archivePath) {
    const platform::TerminalInput input = b.password.readsStandardInput
                                              ? platform::TerminalInput::AlsoStandardInput
                                              : platform::TerminalInput::ControllingOnly;
    HeldPassword held;
    for (;;) {
        if (ctx.listing)
            ctx.listing->restart(); // each run's capture starts empty
        PasswordWatch answering(watch, b.password, *ctx.passwords, archivePath, &op == &b.add, held);
        OpResult r = runArchiverOnTerminal(ctx.runner, cmd, ctx.capturePath, b.failureStatus, op.program.package,
                                           answering, input);
        if (answering.refusedLineEnd()) {
            r.detail = std::string(kLineEndInPassword);
            return r;
        }
        if (r.cancelled || !answering.asked() || !held.wrong || !b.password.wrongEndsRun || &op == &b.add)
            return r;
    }
}

// A watched run. Cancelled, it leaves nothing of its own: no temporary
// file of the archiver's, no half-extracted entry.
// A run on a copy of the archive (onCopy) may always be ended: the archive
// itself is replaced only after it.
OpResult runWatched(const Backend &b, const Operation &op, const ArchiverContext &ctx, const Command &cmd,
                    const std::string &archive, bool onCopy) {
    const std::string path = platform::unquoted(archive);
    const std::string dir = directoryOf(path);
    Unwatched unwatched;
    OutputWatch watch(ctx.control ? *ctx.control : unwatched, onCopy ? std::string() : path, b.progressPrefixes,
                      ctx.limits);
    if (onCopy)
        watch.endWithCaller(); // no one but this Pelzor would take its copy up
    std::optional<TappedWatch> tapped;
    if (ctx.listing)
        tapped.emplace(watch, *ctx.listing);
    platform::RunWatch &watched = tapped ? static_cast<platform::RunWatch &>(*tapped) : watch;
    OpResult r = answersPasswords(b, ctx) ? runAnswering(b, op, ctx, cmd, watched, path)
                                          : runArchiver(ctx.runner, cmd, ctx.capturePath, b.failureStatus,
                                                        op.program.package, &watched);
    if (!r.cancelled)
        return r;
    if (watch.ranOutOfSpace())
        r = outOfSpace(ctx.limits, r.command);
    if (b.isLeftover)
        removeOwnTemporaryFiles(dir, watch.filesBeingWritten(), watch.stampsBeingWritten(), b.isLeftover);
    if (&op == &b.extract) { // also after a stop for space
        // What it had open for writing when stopped is exact; the entry its
        // output was on covers a system without /proc.
        for (const std::string &path : watch.filesBeingWritten())
            removeUnfinishedEntry(path, watch.started());
        if (b.outputNamesPaths)
            removeUnfinishedEntry(watch.currentEntry(), watch.started());
    }
    return r;
}

OpResult runCommand(const Backend &b, const Operation &op, const ArchiverContext &ctx, const Command &cmd,
                    const std::string &archive, const FileList *files = nullptr, bool onCopy = false);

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

constexpr std::size_t kNamesInMessages = 10;

std::string notDeletedText(const std::vector<std::string> &names) {
    std::string text = "These entries were not deleted:";
    for (std::size_t i = 0; i < names.size() && i < kNamesInMessages; ++i)
        text.append("\n    ").append(names[i]);
    if (names.size() > kNamesInMessages)
        text.append("\n    and ").append(std::to_string(names.size() - kNamesInMessages)).append(" more");
    return text;
}

// A delete that ended well proves itself: each name given is one the
// program says it deleted. One it did not is tried once more as it may be
// stored; any still left fails the operation, named.
void proveDeleted(const Backend &b, const Operation &op, const ArchiverContext &ctx, const std::string &archive,
                  const FileList &files, OpResult &r) {
    if (!r.ok() || op.deletedLine.empty())
        return;
    std::vector<std::string> missing = notDeleted(op, ctx.capturePath, files);
    if (!missing.empty() && !op.alsoStoredBehind.empty()) {
        FileList stored;
        for (const std::string &name : missing)
            stored.add({std::string(op.alsoStoredBehind) + name, true});
        const OpResult again =
            runCommand(b, op, ctx, operationCommand(b, op, ctx, archive, &stored), archive);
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

// A program that wanted a password and had no one to ask says so in its
// output (7z whose archive hides its names cannot even list it).
void notePasswordWanted(const Backend &b, const ArchiverContext &ctx, OpResult &r) {
    if (b.password.noAnswerWords.empty())
        return;
    const platform::MappedFile output(ctx.capturePath);
    for (std::string_view words : b.password.noAnswerWords) {
        if (output.text().find(words) == std::string_view::npos)
            continue;
        r.needsPassword = true;
        if (r.ok())
            r.rc = 1;
        r.detail = "The archive is encrypted: the archiver asked for a password"
                   " and had no one to ask.\n" + r.detail;
        return;
    }
}

// The temporary files a change names after its archive ("NAME.tmp",
// "NAME.tmp1": 7z takes the first name that is free) that were not there
// before its run: after a run that did not end well (killed, failed), they
// are its own, and removed. Those that were there are the user's.
class LeftoversNamedAfter {
public:
    LeftoversNamedAfter(const Backend &b, const std::string &archive, bool changes)
        : path_(platform::unquoted(archive)), isLeftover_(changes ? b.isLeftover : nullptr) {
        if (isLeftover_)
            before_ = present();
    }
    void removeNew() const {
        if (!isLeftover_)
            return;
        for (const auto &[path, id] : present())
            if (!before_.contains({path, id}))
                ::unlink(path.c_str());
    }

private:
    using Id = std::pair<dev_t, ino_t>;
    std::set<std::pair<std::string, Id>> present() const {
        namespace fs = std::filesystem;
        std::set<std::pair<std::string, Id>> found;
        const std::string name = fs::path(path_).filename().string();
        std::error_code ec;
        for (fs::directory_iterator it(directoryOf(path_), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string leftover = it->path().filename().string();
            struct stat st {};
            if (leftover.size() > name.size() && leftover.starts_with(name) && isLeftover_(leftover) &&
                ::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
                found.insert({it->path().string(), {st.st_dev, st.st_ino}});
        }
        return found;
    }

    std::string path_;
    TemporaryName isLeftover_;
    std::set<std::pair<std::string, Id>> before_;
};

OpResult runCommand(const Backend &b, const Operation &op, const ArchiverContext &ctx, const Command &cmd,
                    const std::string &archive, const FileList *files, bool onCopy) {
    if (!cmd.refused.empty())
        return refused(cmd);
    // Asked to stop before this run (or between two runs of one operation).
    if (ctx.control && ctx.control->cancelRequested())
        return cancelledResult(cmd.text);
    const bool limited = ctx.limits.maxFileBytes > 0 || !ctx.limits.spaceOf.empty();
    const LeftoversNamedAfter leftovers(b, archive, !onCopy && (&op == &b.add || &op == &b.remove));
    OpResult r = ctx.control || limited || answersPasswords(b, ctx) || onCopy
                     ? runWatched(b, op, ctx, cmd, archive, onCopy)
                     : runArchiver(ctx.runner, cmd, ctx.capturePath, b.failureStatus, op.program.package);
    if (!r.ok())
        leftovers.removeNew();
    if (r.cancelled)
        return r;
    if (!answersPasswords(b, ctx))
        notePasswordWanted(b, ctx, r);
    if (r.ok() && printedFailure(b, ctx.capturePath)) {
        r.rc = 1;
        r.detail = cmd.argv.front() + " reported a failure.\n" +
                   platform::lastLines(ctx.capturePath, kOutputLinesInMessages);
    }
    failOnUnmatched(op, ctx, cmd, r);
    if (files)
        proveDeleted(b, op, ctx, archive, *files, r);
    return r;
}

OpResult run(const Backend &b, const Operation &op, const ArchiverContext &ctx,
             const std::string &archive, const FileList *files = nullptr,
             const std::string &targetDir = {}, const Options &options = {}, bool onCopy = false) {
    return runCommand(b, op, ctx, operationCommand(b, op, ctx, archive, files, targetDir, options), archive,
                      files, onCopy);
}

// What one command's arguments may take: half the system's argument space
// that the environment leaves, so the program has room of its own.
std::size_t argumentBudget() {
    const long max = ::sysconf(_SC_ARG_MAX);
    std::size_t space = max > 0 ? static_cast<std::size_t>(max) : 128 * 1024;
    for (char **e = environ; e && *e; ++e) {
        const std::size_t used = std::strlen(*e) + 1 + sizeof(char *);
        space = space > used ? space - used : 0;
    }
    return space / 2;
}

// An upper bound of what a name costs as an argument, escaped.
std::size_t nameBytes(const FileName &n) { return 2 * n.name.size() + 2 + sizeof(char *); }

// Too many names for one command line go in runs, each below the limit, one
// after the other; the first run that fails ends the operation.
OpResult runInRuns(const Backend &b, const Operation &op, const ArchiverContext &ctx,
                   const std::string &archive, const FileList &files, const std::string &targetDir = {},
                   const Options &options = {}, bool onCopy = false) {
    const Command whole = operationCommand(b, op, ctx, archive, &files, targetDir, options);
    const std::size_t budget = argumentBudget();
    if (!whole.refused.empty() || files.size() < 2 || argumentBytes(whole.argv) <= budget)
        return runCommand(b, op, ctx, whole, archive, &files, onCopy);

    const FileList none;
    const std::size_t fixed = argumentBytes(operationCommand(b, op, ctx, archive, &none, targetDir, options).argv);
    OpResult r;
    FileList chunk;
    std::size_t bytes = fixed;
    const auto flush = [&] {
        r = run(b, op, ctx, archive, &chunk, targetDir, options, onCopy);
        chunk = FileList();
        bytes = fixed;
    };
    for (const FileName &n : files.names()) {
        if (!chunk.empty() && bytes + nameBytes(n) > budget) {
            flush();
            if (!r.ok())
                return r;
        }
        chunk.add(n);
        bytes += nameBytes(n);
    }
    if (!chunk.empty())
        flush();
    return r;
}

// The entries last listed; none before a listing.
const Listing &listedOf(const ArchiverContext &ctx) {
    static const Listing none;
    return ctx.listed && ctx.listed->entries ? *ctx.listed->entries : none;
}

// How the Unix LHa lister matches names: '*' any run of characters ('/'
// too), '?' any one character, everything else itself.
bool lhaPatternMatches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The lister has no way to take '*' or '?' literally. A listed name that
// holds them goes on as it is only when it matches no other entry of the
// list, so that no entry but the picked ones is extracted.
OpResult refuseWildcardClashes(const Operation &op, const ArchiverContext &ctx, const FileList &files) {
    OpResult r;
    if (op.names != NameStyle::LhasaEntries)
        return r;
    std::vector<std::string> entries;
    bool read = false;
    for (const FileName &n : files.names()) {
        if (!n.literal || n.name.find_first_of("*?") == std::string::npos)
            continue;
        if (!read) {
            for (const Entry &e : listedOf(ctx))
                entries.emplace_back(e.name);
            read = true;
        }
        for (const std::string &other : entries) {
            if (other == n.name || !lhaPatternMatches(n.name, other))
                continue;
            r.rc = 1;
            r.detail = "The name \"" + n.name + "\" would also extract \"" + other +
                       "\": the LHA lister reads '*' and '?' in names as wildcards.\n"
                       "Nothing was extracted.";
            return r;
        }
    }
    return r;
}

// The archive path as held, cut at its last '.'.
std::string baseName(const std::string &archive) {
    const auto dot = archive.rfind('.');
    return dot == std::string::npos ? archive : archive.substr(0, dot);
}

OpResult joinStub(const Backend &b, const ArchiverContext &ctx, const std::string &archive) {
    OpResult r;
    const std::string stub = programOf(ctx.ini, b.stub);
    if (stub.empty()) {
        r.rc = 1;
        r.detail = "No self-extractor stub is set (\"LHSEFile\").";
        return r;
    }
    r.command = "/C \"copy /b " + stub + " + " + archive + " " + baseName(archive) + ".exe\"";

    namespace fs = std::filesystem;
    const std::string plain = platform::unquoted(archive);
    const std::string target = baseName(plain) + ".exe";
    const std::string partial = target + ".part";
    {
        std::ifstream head(platform::unquoted(stub), std::ios::binary);
        std::ifstream body(plain, std::ios::binary);
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (head && body && out) {
            out << head.rdbuf();
            out << body.rdbuf();
        }
        out.flush();
        if (!head || !body || !out) {
            r.rc = 1;
            r.detail = "Unable to join " + stub + " and " + plain + " into " + target + ".";
        }
    }
    std::error_code ec;
    if (r.rc == 0)
        fs::rename(partial, target, ec);
    if (r.rc == 0 && ec) {
        r.rc = ec.value();
        r.detail = "Unable to write " + target + ": " + ec.message();
    }
    fs::remove(partial, ec); // nothing half-written stays behind
    return r;
}

// The names of the listed entries, in their order.
std::vector<std::string> listedEntries(const ArchiverContext &ctx) {
    std::vector<std::string> entries;
    const Listing &listed = listedOf(ctx);
    entries.reserve(listed.size());
    for (const Entry &e : listed)
        entries.emplace_back(e.name);
    return entries;
}

// "The name "NAME" stands on N rows: ..."
constexpr std::string_view kListedAlike[] = {
    "The name \"", "\" stands on ", " rows: the archiver lists a line feed in a name as '",
    "', so the name may not be the entry's own, and it cannot pick one of them. Nothing was done."};

// A listed name that holds the character a back-end's listing prints for a
// line feed may stand for another name in the archive. On two or more rows
// the archiver would act on one entry of them at most, maybe not the one
// picked: refused.
OpResult refuseNamesListedAlike(const Backend &b, const ArchiverContext &ctx, const FileList &files) {
    OpResult r;
    const char as = b.lineFeedListedAs;
    const auto mayBeAltered = [as](const FileName &n) { return n.literal && n.name.find(as) != std::string::npos; };
    if (as == '\0' || std::none_of(files.names().begin(), files.names().end(), mayBeAltered))
        return r;
    const std::vector<std::string> listed = listedEntries(ctx);
    for (const FileName &n : files.names()) {
        if (!mayBeAltered(n))
            continue;
        const auto rows = std::count(listed.begin(), listed.end(), n.name);
        if (rows < 2)
            continue;
        r.rc = 1;
        r.detail.append(kListedAlike[0]).append(n.name).append(kListedAlike[1]).append(std::to_string(rows));
        r.detail.append(kListedAlike[2]).append(1, as).append(kListedAlike[3]);
        return r;
    }
    return r;
}

// A listed name that holds that character and stands on one row can only
// be that row's entry, however the archive spells it: it goes as it is and
// with every such character as a line feed (the archiver finds the one of
// the two the archive holds).
FileList withLineFeedsListed(const Backend &b, const FileList &files) {
    const char as = b.lineFeedListedAs;
    if (as == '\0')
        return files;
    FileList out = files;
    for (const FileName &n : files.names()) {
        if (!n.literal || n.name.find(as) == std::string::npos)
            continue;
        FileName fed = n;
        std::replace(fed.name.begin(), fed.name.end(), as, '\n');
        out.add(std::move(fed));
    }
    return out;
}

// Those that are files (a folder's entry ends in '/').
std::vector<std::string> listedFiles(const ArchiverContext &ctx) {
    std::vector<std::string> names = listedEntries(ctx);
    std::erase_if(names, [](const std::string &name) { return name.empty() || name.back() == '/'; });
    return names;
}

std::vector<std::string> namesOf(const FileList &files) {
    std::vector<std::string> names;
    for (const FileName &n : files.names())
        names.push_back(n.name);
    return names;
}

// The entries a back-end that takes indexes is given: the place of each
// listed entry of the name, counting from 0 (a name listed twice gives both).
std::optional<FileList> indexesOf(const ArchiverContext &ctx, const FileList &files, OpResult &r) {
    const std::vector<std::string> listed = listedEntries(ctx);
    FileList indexes;
    for (const FileName &n : files.names()) {
        bool found = false;
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i] == n.name) {
                indexes.add({std::to_string(i), true});
                found = true;
            }
        if (!found) {
            r.rc = 1;
            r.detail = "The name \"" + n.name + "\" is not in the archive's list; names cannot be "
                       "given to this extractor as patterns. Nothing was extracted.";
            return std::nullopt;
        }
    }
    return indexes;
}

bool isAbsentEmptyOrLha(const std::string &archive) {
    const std::string file = platform::unquoted(archive);
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open() || in.peek() == std::ifstream::traits_type::eof())
        return true;
    return ContentType(file) == ARCHIVE_LHA;
}

OpResult refuseForeignFile(const Backend &b, const std::string &archive) {
    OpResult r;
    if (b.onlyLhaArchivesChange && !isAbsentEmptyOrLha(archive)) {
        r.rc = 1;
        r.detail = platform::unquoted(archive) + "\nis not an LHA archive; it was left as it is.";
    }
    return r;
}

// One step of a change on a copy: the program's words, "--" and the file;
// its output is the capture file given to runArchiver.
Command stepCommand(std::string_view words, const std::string &file) {
    Command cmd;
    std::size_t pos = 0;
    while ((pos = words.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const auto end = std::min(words.find(' ', pos), words.size());
        cmd.argv.emplace_back(words.substr(pos, end - pos));
        pos = end;
    }
    cmd.argv.insert(cmd.argv.end(), {"--", file});
    cmd.text = "/C \"" + std::string(words) + " -- " + file + "\"";
    return cmd;
}

// A step of a change on a copy, watched for the user's cancel only: its
// output is the copy itself, not lines to show.
class CancelOnly : public platform::RunWatch {
public:
    explicit CancelOnly(RunControl &control) : control_(control) {}
    bool cancelRequested() override { return control_.cancelRequested(); }
    void output(std::string_view) override {}
    bool endsWithCaller() const override { return true; }

private:
    RunControl &control_;
};

// Unpacking or packing the copy: it may always be ended (the archive is
// replaced only after the last step), and the copy is removed after it. It
// dies with Pelzor, which alone would take its work up.
OpResult runStep(const ArchiverContext &ctx, const Command &cmd, const std::string &output,
                 std::string_view package) {
    struct Uncancelled : RunControl {
        bool cancelRequested() override { return false; }
        void entry(std::string_view) override {}
    } uncancelled;
    RunControl &control = ctx.control ? *ctx.control : uncancelled;
    if (control.cancelRequested())
        return cancelledResult(cmd.text);
    CancelOnly watch(control);
    return runArchiver(ctx.runner, cmd, output, 1, package, &watch);
}

OpResult failedStep(std::string text) {
    OpResult r;
    r.rc = 1;
    r.detail = std::move(text);
    return r;
}

// A change the program makes in place, or on a whole compressed archive,
// is made on a copy beside the archive (decompressed when the archive is
// compressed, compressed again afterwards) that replaces the archive only
// when every step succeeded: a failure or a cancel leaves it byte for byte.
OpResult changeWorkingCopy(const Backend &b, const Operation &op, const ArchiverContext &ctx,
                           const std::string &archive, const FileList &files, const Options &options,
                           const std::string &named) {
    namespace fs = std::filesystem;
    const std::string path = platform::unquoted(archive);
    const ChangeCopy working(directoryOf(path));
    if (working.error())
        return failedStep("Unable to make a working copy beside " + path + ": " + std::strerror(working.error()) + ".");
    const std::string &copy = working.path();
    const std::string packed = working.packed();

    // Known by the name it was opened by (a link's own name).
    const Compressor *compressor = b.compressorFor ? b.compressorFor(platform::unquoted(named)) : nullptr;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (!exists) {
        // The archiver makes a new one in the empty copy.
    } else if (compressor) {
        const OpResult r = runStep(ctx, stepCommand(compressor->decompress, path), copy, compressor->package);
        if (!r.ok())
            return r;
    } else if (!fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec)) {
        return failedStep("Unable to copy " + path + ": " + ec.message() + ".");
    }

    OpResult r = &op == &b.remove ? runInRuns(b, op, ctx, platform::quotedIfBlank(copy), files, {}, options, true)
                                  : run(b, op, ctx, platform::quotedIfBlank(copy), &files, {}, options, true);
    if (!r.ok())
        return r;
    if (ctx.control && ctx.control->cancelRequested())
        return cancelledResult(r.command);
    std::string result = copy;
    if (compressor) {
        const OpResult c = runStep(ctx, stepCommand(compressor->compress, copy), packed, compressor->package);
        if (!c.ok())
            return c;
        result = packed;
    }
    const fs::perms mode = exists ? fs::status(path, ec).permissions() : fs::perms(0666 & ~currentUmask());
    fs::permissions(result, mode, ec);
    fs::rename(result, path, ec);
    if (ec)
        return failedStep("Unable to replace " + path + ": " + ec.message() + ".");
    return r;
}

// The same, first removing what a change that Pelzor did not live to end
// left beside it.
// named: the archive as opened (its kind and compression go by that name),
// archive: the file the change goes to.
OpResult changeOnACopy(const Backend &b, const Operation &op, const ArchiverContext &ctx,
                       const std::string &archive, const FileList &files, const Options &options,
                       const std::string &named) {
    const std::vector<std::string> abandoned = removeAbandonedCopies(directoryOf(platform::unquoted(archive)));
    OpResult r = changeWorkingCopy(b, op, ctx, archive, files, options, named);
    if (abandoned.empty() || r.cancelled)
        return r;
    std::string &told = r.ok() ? r.notice : r.detail;
    told.append(told.empty() ? "" : "\n\n").append(abandonedCopiesNotice(abandoned));
    return r;
}

// What a back-end cannot do is refused before anything runs.
OpResult refuseUnable(const Backend &b, bool able, std::string_view what) {
    OpResult r;
    if (able)
        return r;
    r.rc = 1;
    r.detail = std::string(b.format ? b.format->name : b.name) + " archives cannot be " + std::string(what) +
               " here (" + std::string(b.name) + ").";
    if (!b.cannotChange.empty())
        r.detail += "\n" + std::string(b.cannotChange);
    return r;
}

OpResult refuseEncrypting(const Backend &b, const ArchiverContext &ctx, const Options &options) {
    OpResult r;
    if (!options.encrypt)
        return r;
    r.rc = 1;
    if (const std::string why = cannotEncrypt(b); !why.empty())
        r.detail = why;
    else if (!ctx.passwords)
        r.detail = "Encrypting needs a password, and there is no one to ask for it.";
    else
        r.rc = 0;
    return r;
}

// A back-end that cannot take a password over a terminal does not extract
// an encrypted entry (it would fail on it, or want the password on its
// command line).
OpResult refuseEncryptedEntries(const Backend &b, const ArchiverContext &ctx, const FileList &files) {
    OpResult r;
    if (b.password.cannotAsk.empty())
        return r;
    std::vector<std::string> encrypted;
    for (const Entry &row : listedOf(ctx)) {
        if (!row.encrypted)
            continue;
        const auto named = [&](const FileName &n) { return n.name == row.name; };
        const bool asked =
            files.everyListedEntry() || std::any_of(files.names().begin(), files.names().end(), named);
        if (asked)
            encrypted.emplace_back(row.name);
    }
    if (encrypted.empty())
        return r;
    r.rc = 1;
    r.detail = "These entries are encrypted and cannot be extracted here:";
    for (std::size_t i = 0; i < encrypted.size() && i < kNamesInMessages; ++i)
        r.detail.append("\n    ").append(encrypted[i]);
    if (encrypted.size() > kNamesInMessages)
        r.detail.append("\n    and ").append(std::to_string(encrypted.size() - kNamesInMessages)).append(" more");
    r.detail.append("\n").append(b.password.cannotAsk).append("\nNothing was extracted.");
    return r;
}

} // namespace

Command operationCommand(const Backend &, const Operation &op, const ArchiverContext &ctx,
                         const std::string &archive, const FileList *files,
                         const std::string &targetDir, const Options &options) {
    CommandInput in;
    in.program = programOf(ctx.ini, op.program);
    in.archive = archive;
    in.archiveStyle = op.archive;
    in.files = files;
    in.targetDir = targetDir;
    in.capturePath = ctx.capturePath;
    in.options = options;
    return buildCommand(op.pieces, op.names, in);
}

const Backend *backendFor(const platform::Profile &ini, std::string_view archive) {
    return backendOfKind(ini, ArchiveKindOf(archive));
}

OpResult listArchive(const ArchiverContext &ctx, const std::string &archive) {
    const Backend *b = backendFor(ctx.ini, archive);
    return b ? run(*b, b->list, ctx, archive) : unknownKind();
}

namespace {

// The entries become the ones listed; the contents list file is written
// from them for other programs. False when it could not be written.
bool keepListed(const ArchiverContext &ctx, Listing entries) {
    auto shared = std::make_shared<const Listing>(std::move(entries));
    if (ctx.listed)
        ctx.listed->entries = shared;
    return writeContentsList(*shared, ctx.contentsListPath);
}

// The entries of the last listing in the capture file.
Listing parsedCapture(const Backend &b, const ArchiverContext &ctx) {
    const platform::MappedFile listing(ctx.capturePath);
    return b.parse ? parseListingWith(b.parse, listing.text()) : parseListing(b.listing, listing.text());
}

} // namespace

bool parseArchiveListing(const ArchiverContext &ctx, const std::string &archive) {
    const Backend *b = backendFor(ctx.ini, archive);
    return b && keepListed(ctx, parsedCapture(*b, ctx));
}

namespace {

// What the tap parsed as the listing came, when it took all of the capture.
std::optional<Listing> tappedListing(std::optional<ListingTap> &tap, const std::string &capturePath) {
    if (!tap)
        return std::nullopt;
    return tap->finish(static_cast<std::uint64_t>(FileStamp::of(capturePath).size));
}

} // namespace

ListingRun listContents(const ArchiverContext &ctx, const std::string &archive) {
    ListingRun l;
    const Backend *b = backendFor(ctx.ini, archive);
    if (!b) {
        l.result = unknownKind();
        return l;
    }
    // A listing that can be parsed as it comes is parsed while the program
    // writes it (a run that is not watched leaves it to the parse after).
    std::optional<ListingTap> tap;
    ArchiverContext listing = ctx;
    if (b->pieces.parse) {
        tap.emplace(b->pieces);
        listing.listing = &*tap;
    }
    l.result = run(*b, b->list, listing, archive);
    if (l.result.cancelled)
        return l;
    // What a failed run printed before it failed is read as a whole one is:
    // the parsers take only entries that arrived whole.
    std::optional<Listing> parsed = tappedListing(tap, ctx.capturePath);
    l.built = keepListed(ctx, parsed ? std::move(*parsed) : parsedCapture(*b, ctx));
    if (l.built)
        l.entries = ctx.listed->entries;
    if (!l.result.ok() && (!l.entries || l.entries->empty())) {
        l.built = false;
        l.entries = nullptr;
    }
    return l;
}

namespace {

// A change goes to the file an archive that is a link names, resolved once
// before it: the programs would write their new archive (or the copy) over
// the link itself. A link that leads nowhere yet names where the new
// archive goes.
std::string archiveItself(const std::string &archive) {
    namespace fs = std::filesystem;
    const std::string path = platform::unquoted(archive);
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
        return archive;
    if (char *real = ::realpath(path.c_str(), nullptr)) {
        const std::string resolved(real);
        std::free(real);
        return platform::quotedIfBlank(resolved);
    }
    fs::path at(path);
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(at, ec)); ++hops) {
        const fs::path to = fs::read_symlink(at, ec);
        if (ec)
            return archive;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return platform::quotedIfBlank(at.string());
}

} // namespace

OpResult addFiles(const ArchiverContext &ctx, const std::string &named, FileList files,
                  const Options &options) {
    const std::string archive = archiveItself(named);
    const Backend *b = backendFor(ctx.ini, named);
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, b->can.add && (!options.move || b->can.move), "added to");
        !refused.ok())
        return refused;
    if (OpResult refused = refuseForeignFile(*b, archive); !refused.ok())
        return refused;
    if (OpResult refused = refuseEncrypting(*b, ctx, options); !refused.ok())
        return refused;
    const NamesToAdd names = namesToAdd(files, options.collect);
    const std::string leftOut = foldersLeftOutNotice(names.foldersLeftOut);
    if (names.names.empty() && !leftOut.empty())
        return failedStep(leftOut + "\nNothing was added.");
    std::vector<FileList> parts = runsByFolder(names.names);
    if (parts.empty())
        parts.push_back(std::move(files));
    // One run per folder the names were chosen in; the first that fails
    // ends the add. Every folder left among the names goes in whole, with
    // what is in it: "collect" has had its say on the folders patterns
    // matched.
    // The runs' notices (copies of an ended Pelzor cleared away) are kept
    // with the folders left out.
    OpResult r;
    std::string notice = leftOut;
    for (const FileList &part : parts) {
        Options each = options;
        each.collect = options.collect || holdsFolder(part);
        r = b->changesACopy ? changeOnACopy(*b, b->add, ctx, archive, part, each, named)
                            : run(*b, b->add, ctx, archive, &part, {}, each);
        if (!r.ok())
            return r;
        if (!r.notice.empty())
            notice.append(notice.empty() ? "" : "\n").append(r.notice);
    }
    r.notice = notice;
    return r;
}

OpResult deleteFiles(const ArchiverContext &ctx, const std::string &named, FileList files) {
    const std::string archive = archiveItself(named);
    const Backend *b = backendFor(ctx.ini, named);
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, b->can.remove, "deleted from"); !refused.ok())
        return refused;
    if (OpResult refused = refuseForeignFile(*b, archive); !refused.ok())
        return refused;
    if (OpResult refused = refuseNamesListedAlike(*b, ctx, files); !refused.ok())
        return refused;
    if (b->changesACopy)
        return changeOnACopy(*b, b->remove, ctx, archive, files, {}, named);
    return runInRuns(*b, b->remove, ctx, archive, withLineFeedsListed(*b, files));
}

namespace {

// Whether a compressed file's one entry is listed with a size its program
// keeps exactly: not for bzip2 (it keeps none), gzip (modulo 4 GiB, and of
// the last member only) or a zstd stream written through a pipe.
bool sizeIsTrusted(const Backend &b, const ArchiverContext &ctx) {
    if (!b.listsExactSizes)
        return false;
    const Listing &listed = listedOf(ctx);
    return listed.size() == 1 && !listed[0].origSize.empty() &&
           listed[0].origSize.find_first_not_of("0123456789") == std::string_view::npos;
}

// A decompressor's words, quoted whole up to this many lines.
constexpr int kWordsLinesInMessages = 20;

// The data run: its standard output into the working file, its words into
// the capture. An entry whose size cannot be trusted is held to the floor
// of free space a copy has (View, a drag), and to no size limit.
OpResult decompress(const Backend &b, const ArchiverContext &ctx, const Command &cmd, const std::string &working,
                    const std::string &dir) {
    if (ctx.control && ctx.control->cancelRequested())
        return cancelledResult(cmd.text);
    WriteLimits limits = ctx.limits;
    if (!sizeIsTrusted(b, ctx)) {
        limits.maxFileBytes = 0;
        if (limits.spaceOf.empty())
            limits = spaceFloorOf(dir, 0);
    }
    Unwatched unwatched;
    OutputWatch watch(ctx.control ? *ctx.control : unwatched, {}, {}, limits);
    OpResult r = runArchiverWithData(ctx.runner, cmd, working, ctx.capturePath, b.failureStatus,
                                     b.extract.program.package, watch);
    if (r.cancelled && watch.ranOutOfSpace())
        return outOfSpace(limits, r.command);
    // The capture holds the program's words alone (bzip2 says why before
    // its advice): all of them, up to a bound.
    if (!r.ok() && !r.cancelled)
        if (const std::string words = platform::lastLines(ctx.capturePath, kWordsLinesInMessages); !words.empty())
            r.detail = r.detail.substr(0, r.detail.find('\n')) + "\n" + words;
    return r;
}

// The one entry of a compressed file, decompressed to standard output into
// a working file beside its place, which takes the entry's name only when
// the program ended well: a failure or a cancel leaves no part of it, and
// the data never reaches the capture (the words an error box shows).
OpResult extractToStandardOutput(const Backend &b, const ArchiverContext &ctx, const std::string &archive,
                                 const FileList &files, const std::string &targetDir, const Options &options) {
    namespace fs = std::filesystem;
    OpResult r;
    if (!files.everyListedEntry() && !files.names().empty() && !indexesOf(ctx, files, r))
        return r;
    const std::vector<std::string> listed = listedFiles(ctx);
    if (listed.size() != 1)
        return failedStep("The compressed file's one entry is not in its list: list it again. Nothing was extracted.");
    const std::string dir = targetDir.empty() ? std::string(".") : platform::unquoted(targetDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string target = dir + "/" + listed.front();
    if (options.keepExisting && fs::exists(target, ec))
        return r;
    if (fs::equivalent(target, platform::unquoted(archive), ec))
        return failedStep(target + "\nis the compressed file itself; it was left as it is. Nothing was extracted.");
    std::string working = dir + "/.pelzor-extract-XXXXXX";
    const int fd = ::mkstemp(working.data());
    if (fd < 0)
        return failedStep("Unable to write in " + dir + ": " + std::strerror(errno) + ".");
    ::close(fd);
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    } cleanup{working};

    ArchiverContext shown = ctx;
    shown.capturePath = target;
    const Command cmd = operationCommand(b, b.extract, shown, archive, nullptr, targetDir, {});
    r = decompress(b, ctx, cmd, working, dir);
    if (!r.ok())
        return r;
    fs::permissions(working, fs::perms(0666 & ~currentUmask()), ec);
    fs::rename(working, target, ec);
    if (ec)
        return failedStep("Unable to write " + target + ": " + ec.message() + ".");
    return r;
}

// Whether the extract leaves the paths out when asked to (else it keeps
// them always).
bool extractDropsPaths(const Backend &b) {
    return std::any_of(b.extract.pieces.begin(), b.extract.pieces.end(),
                       [](const Piece &p) { return p.when == When::FlatExtract || p.when == When::RestoreDirs; });
}

// The listed entries marked as devices, FIFOs or sockets are taken out of
// what an extract is given: the rest goes by name (never every entry, which
// would take them too). The entries left out, each once; none when the
// names stand for none of them.
std::vector<std::string> leaveOutSpecialEntries(const ArchiverContext &ctx, FileList &files,
                                                std::vector<std::string> &entries) {
    std::set<std::string> special;
    for (const Entry &row : listedOf(ctx))
        if (row.special)
            special.emplace(row.name);
    if (special.empty() ||
        std::none_of(entries.begin(), entries.end(), [&](const std::string &e) { return special.contains(e); }))
        return {};
    std::vector<std::string> skipped, kept;
    std::set<std::string> seen;
    for (const std::string &entry : entries) {
        if (!seen.insert(entry).second)
            continue;
        (special.contains(entry) ? skipped : kept).push_back(entry);
    }
    entries = kept;
    files = FileList::literal(kept);
    return skipped;
}

std::string specialEntriesNotice(const std::vector<std::string> &entries) {
    std::string text = "These entries are devices, FIFOs or sockets and were not extracted:";
    for (std::size_t i = 0; i < entries.size() && i < kNamesInMessages; ++i)
        text.append("\n").append(entries[i]);
    if (entries.size() > kNamesInMessages)
        text.append("\nand ").append(std::to_string(entries.size() - kNamesInMessages)).append(" more");
    return text;
}

OpResult runExtract(const Backend &b, const ArchiverContext &ctx, const std::string &archive, const FileList &files,
                    const std::string &targetDir, const Options &options) {
    if (b.extractsToStandardOutput)
        return extractToStandardOutput(b, ctx, archive, files, targetDir, options);
    ExtractRun ran{b,
                   ctx.capturePath,
                   ctx.listed ? ctx.listed->entries : nullptr,
                   platform::unquoted(targetDir),
                   files.everyListedEntry() ? listedFiles(ctx) : namesOf(files),
                   !options.restoreDirs && extractDropsPaths(b),
                   ctx.limits.maxFileBytes,
                   std::chrono::system_clock::now()};
    // Every listed entry is the whole archive: no names at all, which is
    // also the quickest command.
    if (files.everyListedEntry()) {
        OpResult r = run(b, b.extract, ctx, archive, nullptr, targetDir, options);
        explainFailedExtract(ran, r);
        return r;
    }
    if (OpResult refused = refuseWildcardClashes(b.extract, ctx, files); !refused.ok())
        return refused;
    if (OpResult refused = refuseNamesListedAlike(b, ctx, files); !refused.ok())
        return refused;
    OpResult r;
    if (b.namesByIndex) {
        const std::optional<FileList> indexes = indexesOf(ctx, files, r);
        if (!indexes)
            return r;
        r = runInRuns(b, b.extract, ctx, archive, *indexes, targetDir, options);
    } else {
        r = runInRuns(b, b.extract, ctx, archive, withLineFeedsListed(b, files), targetDir, options);
    }
    explainFailedExtract(ran, r);
    return r;
}

} // namespace

OpResult extractFiles(const ArchiverContext &ctx, const std::string &archive, FileList files,
                      const std::string &targetDir, const Options &options) {
    const Backend *b = backendFor(ctx.ini, archive);
    if (!b)
        return unknownKind();
    // tar does not make its target directory; one that cannot be made is
    // reported by the extractor.
    if (b->makeTargetDir && !targetDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(platform::unquoted(targetDir), ec);
    }
    std::vector<std::string> entries =
        entriesToExtract(files, needsListedEntries(files) ? listedEntries(ctx) : std::vector<std::string>());
    const std::vector<std::string> skipped = leaveOutSpecialEntries(ctx, files, entries);
    if (!skipped.empty() && files.empty()) {
        OpResult r;
        r.notice = specialEntriesNotice(skipped);
        return r;
    }
    std::vector<ExtractedPath> paths = extractedPaths(entries, options.restoreDirs);
    if (OpResult refused = refuseLinksOnTheWay(targetDir, paths); !refused.ok())
        return refused;
    if (OpResult refused = refuseEncryptedEntries(*b, ctx, files); !refused.ok())
        return refused;
    const bool keepLinks = options.keepLinks || switchOf(ctx.ini, kExtractLinksSetting) != 0;
    const LinksMadeByRun links(targetDir, keepLinks ? std::vector<ExtractedPath>() : std::move(paths));
    OpResult r = runExtract(*b, ctx, archive, files, targetDir, options);
    const std::vector<std::string> removed = links.removeNew();
    std::string notice = skipped.empty() ? std::string() : specialEntriesNotice(skipped);
    if (!removed.empty())
        notice.append(notice.empty() ? "" : "\n\n").append(linksNotExtractedNotice(removed));
    if (notice.empty())
        return r;
    if (r.ok())
        r.notice = notice;
    else
        r.detail.append("\n\n").append(notice);
    return r;
}

namespace {

bool addHas(const Backend &b, When when) {
    return std::any_of(b.add.pieces.begin(), b.add.pieces.end(), [when](const Piece &p) { return p.when == when; });
}

} // namespace

std::string cannotEncrypt(const Backend &b) {
    if (addHas(b, When::Encrypt))
        return {};
    std::string why(b.format ? b.format->name : b.name);
    why.append(" archives cannot be encrypted here (").append(b.name).append(").");
    return why;
}

bool encryptsNames(const Backend &b) { return addHas(b, When::EncryptNames); }

OpResult markEncryptedEntries(const ArchiverContext &ctx, const std::string &archive) {
    const Backend *b = backendFor(ctx.ini, archive);
    if (!b)
        return unknownKind();
    if (!b->encryptedNames)
        return {};
    ArchiverContext own = ctx;
    own.capturePath = ctx.capturePath + ".encrypted";
    own.passwords = nullptr;
    struct Removed {
        std::string path;
        ~Removed() { std::remove(path.c_str()); }
    } removed{own.capturePath};
    OpResult r = run(*b, b->encryption, own, archive);
    if (!r.ok())
        return r;
    const std::vector<std::string> names = b->encryptedNames(platform::MappedFile(own.capturePath).text());
    if (names.empty())
        return r;
    const std::set<std::string, std::less<>> encrypted(names.begin(), names.end());
    Listing marked = listedOf(ctx);
    for (std::size_t i = 0; i < marked.size(); ++i)
        if (encrypted.contains(marked[i].name))
            marked.markEncrypted(i);
    if (!keepListed(ctx, std::move(marked))) {
        r.rc = 1;
        r.detail = "Unable to write " + ctx.contentsListPath + ".";
    }
    return r;
}

OpResult testArchive(const ArchiverContext &ctx, const std::string &archive) {
    const Backend *b = backendFor(ctx.ini, archive);
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, b->can.test, "tested"); !refused.ok())
        return refused;
    return run(*b, b->test, ctx, archive);
}

OpResult makeExe(const ArchiverContext &ctx, const std::string &archive) {
    const Backend *b = backendFor(ctx.ini, archive);
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, b->can.makeExe, "made self-extracting"); !refused.ok())
        return refused;
    switch (b->makeExeKind) {
    case MakeExeKind::Unsupported: {
        OpResult r;
        r.notice = "Sorry, no InfoZIP facilities exist for making\n" + archive +
                   "\na self-extracting file.";
        return r;
    }
    case MakeExeKind::Command:
        return run(*b, b->makeExe, ctx, archive);
    case MakeExeKind::JoinStub:
        return joinStub(*b, ctx, archive);
    }
    return unknownKind();
}

} // namespace archivers
