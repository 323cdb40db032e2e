#pragma once
// What a back-end cannot do, refused before anything runs.
#include <string>
#include <string_view>

#include "archivers/operations.h"

namespace archivers {

OpResult refuseForeignFile(const Backend &b, const std::string &archive);
OpResult refuseUnable(const Backend &b, bool able, std::string_view what);
OpResult refuseEncrypting(const Backend &b, const ArchiverContext &ctx, const Options &options);

} // namespace archivers
