#include "archivers/operations.h"

#include "archivers/operation_run.h"
#include "archivers/refusals.h"

namespace archivers {

OpResult testArchive(const ArchiverContext &ctx, const ArchivePath &archive) {
    const Backend *b = backendFor(ctx.ini, archive.named());
    if (!b)
        return unknownKind();
    if (OpResult refused = refuseUnable(*b, OperationKind::Test); !refused.ok())
        return refused;
    return run(*b, OperationKind::Test, ctx, archive.named());
}

} // namespace archivers
