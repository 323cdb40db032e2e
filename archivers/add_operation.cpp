#include "archivers/operations.h"

#include "archivers/change_on_copy.h"
#include "archivers/chosen_files.h"
#include "archivers/operation_run.h"
#include "archivers/refusals.h"

namespace archivers {

OpResult addFiles(const ArchiverContext &ctx, const ArchivePath &archive, FileList files,
                  const Options &options) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, OperationKind::Add, !options.move || b->can.move);
        !refused.ok())
        return refused;
    if (OpResult refused = refuseForeignFile(*b, archive.itself()); !refused.ok())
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
        r = b->changeOn == ChangeOn::Copy ? changeOnACopy(*b, OperationKind::Add, ctx, archive, part, each)
                            : run(*b, OperationKind::Add, ctx, archive.itself(), &part, {}, each);
        if (!r.ok())
            return r;
        if (!r.notice.empty())
            notice.append(notice.empty() ? "" : "\n").append(r.notice);
    }
    r.notice = notice;
    return r;
}

} // namespace archivers
