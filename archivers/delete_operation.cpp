#include "archivers/operations.h"

#include "archivers/argument_runs.h"
#include "archivers/change_on_copy.h"
#include "archivers/listed_names.h"
#include "archivers/operation_run.h"
#include "archivers/refusals.h"

namespace archivers {

OpResult deleteFiles(const ArchiverContext &ctx, const std::string &named, FileList files) {
    const std::string archive = archiveItself(named);
    const Backend *b = backendFor(ctx.ini, named);
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, OperationKind::Delete); !refused.ok())
        return refused;
    if (OpResult refused = refuseForeignFile(*b, archive); !refused.ok())
        return refused;
    if (OpResult refused = refuseNamesListedAlike(*b, ctx, files); !refused.ok())
        return refused;
    if (b->changeOn == ChangeOn::Copy)
        return changeOnACopy(*b, OperationKind::Delete, ctx, archive, files, {}, named);
    return runInRuns(*b, OperationKind::Delete, ctx, archive, withLineFeedsListed(*b, files));
}

} // namespace archivers
