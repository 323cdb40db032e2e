/*
 * Deletes entries from an archive: the back-end is looked up, then three checks may each refuse
 * before any command is run. Only after them are the names turned into those the program takes,
 * and the delete goes to a copy or to the archive itself, as the back-end asks.
 */
#include "archivers/operations.h"

#include "archivers/argument_runs.h"
#include "archivers/change_on_copy.h"
#include "archivers/entry_pick.h"
#include "archivers/listed_names.h"
#include "archivers/operation_run.h"
#include "archivers/refusals.h"

namespace archivers {

OpResult deleteFiles(const ArchiverContext &ctx, const ArchivePath &archive, FileList files) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, OperationKind::Delete); !refused.ok())
        return refused;
    if (OpResult refused = refuseForeignFile(*b, archive.itself()); !refused.ok())
        return refused;
    if (OpResult refused = refuseNamesListedAlike(*b, ctx, files); !refused.ok())
        return refused;
    // Comes before the branch, so that both ways of deleting get the same names.
    files = namesForProgram(listedOf(ctx), files, b->remove.names);
    if (b->changeOn == ChangeOn::Copy)
        return changeOnACopy(*b, OperationKind::Delete, ctx, archive, files, {});
    return runInRuns(*b, OperationKind::Delete, ctx, archive.itself(), withLineFeedsListed(*b, files));
}

} // namespace archivers
