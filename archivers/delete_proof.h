#pragma once
// A delete that ended well proves itself by the program's output.
#include <string>

#include "archivers/operations.h"

namespace archivers {

// Each name given is one the program says it deleted. One it did not is
// tried once more as it may be stored; any still left fails the operation,
// named.
void proveDeleted(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const std::string &archive,
                  const FileList &files, OpResult &r);

} // namespace archivers
