#pragma once
// A compressed file's one entry, extracted through standard output.
#include <string>

#include "archivers/operations.h"

namespace archivers {

OpResult extractToStandardOutput(const Backend &b, const ArchiverContext &ctx, const std::string &archive,
                                 const FileList &files, const std::string &targetDir, const Options &options);

} // namespace archivers
