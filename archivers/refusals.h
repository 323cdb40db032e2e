#pragma once
// What a back-end cannot do, refused before anything runs.
#include <string>
#include <string_view>

#include "archivers/operations.h"

namespace archivers {

OpResult refuseForeignFile(const Backend &b, const std::string &archive);
// The kind's operation, when the back-end has it and alsoAble holds.
OpResult refuseUnable(const Backend &b, OperationKind kind, bool alsoAble = true);
OpResult refuseEncrypting(const Backend &b, const ArchiverContext &ctx, const Options &options);

} // namespace archivers
