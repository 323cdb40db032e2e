#pragma once
// Add and delete on a copy beside the archive, which replaces the archive
// only when every step succeeded.
#include <string>

#include "archivers/operations.h"

namespace archivers {

// The change goes to the file itself; its kind and compression go by the
// name it was opened by.
OpResult changeOnACopy(const Backend &b, OperationKind kind, const ArchiverContext &ctx,
                       const ArchivePath &archive, const FileList &files, const Options &options);

} // namespace archivers
