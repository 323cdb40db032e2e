#pragma once
// Add and delete on a copy beside the archive, which replaces the archive
// only when every step succeeded.
#include <string>

#include "archivers/operations.h"

namespace archivers {

OpResult changeOnACopy(const Backend &b, OperationKind kind, const ArchiverContext &ctx,
                       const std::string &archive, const FileList &files, const Options &options,
                       const std::string &named);
std::string archiveItself(const std::string &archive);

} // namespace archivers
