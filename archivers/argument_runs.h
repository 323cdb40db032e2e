#pragma once
// Names too many for one command line, given in several runs.
#include <string>

#include "archivers/operations.h"

namespace archivers {

// Each run below the system's argument limit, one after the other; the
// first run that fails ends the operation.
OpResult runInRuns(const Backend &b, OperationKind kind, const ArchiverContext &ctx, const std::string &archive,
                   const FileList &files, const std::string &targetDir = {}, const Options &options = {},
                   bool onCopy = false);

} // namespace archivers
