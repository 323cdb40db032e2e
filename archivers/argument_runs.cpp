#include "archivers/argument_runs.h"

#include <cstring>
#include <unistd.h>

#include "archivers/operation_run.h"

extern char **environ;

namespace archivers {

namespace {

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

} // namespace

OpResult runInRuns(const Backend &b, OperationKind kind, const ArchiverContext &ctx,
                   const std::string &archive, const FileList &files, const std::string &targetDir,
                   const Options &options, bool onCopy) {
    const Operation &op = b.operation(kind);
    const Command whole = operationCommand(b, op, ctx, archive, &files, targetDir, options);
    const std::size_t budget = argumentBudget();
    if (!whole.refused.empty() || files.size() < 2 || argumentBytes(whole.argv) <= budget)
        return runCommand(b, kind, ctx, whole, archive, &files, onCopy);

    const FileList none;
    const std::size_t fixed = argumentBytes(operationCommand(b, op, ctx, archive, &none, targetDir, options).argv);
    OpResult r;
    FileList chunk;
    std::size_t bytes = fixed;
    const auto flush = [&] {
        r = run(b, kind, ctx, archive, &chunk, targetDir, options, onCopy);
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

} // namespace archivers
