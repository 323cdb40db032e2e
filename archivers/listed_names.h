#pragma once
// The names an operation is given, checked against and turned into what
// the listing holds.
#include <optional>
#include <string>
#include <vector>

#include "archivers/operations.h"

namespace archivers {

// The entries last listed; none before a listing.
const Listing &listedOf(const ArchiverContext &ctx);
OpResult refuseWildcardClashes(const Operation &op, const ArchiverContext &ctx, const FileList &files);
std::vector<std::string> listedEntries(const ArchiverContext &ctx);
OpResult refuseNamesListedAlike(const Backend &b, const ArchiverContext &ctx, const FileList &files);
FileList withLineFeedsListed(const Backend &b, const FileList &files);
std::vector<std::string> listedFiles(const ArchiverContext &ctx);
std::vector<std::string> namesOf(const FileList &files);
std::optional<FileList> indexesOf(const ArchiverContext &ctx, const FileList &files, OpResult &r);
OpResult refuseEncryptedEntries(const Backend &b, const ArchiverContext &ctx, const FileList &files);
std::vector<std::string> leaveOutSpecialEntries(const ArchiverContext &ctx, FileList &files,
                                                std::vector<std::string> &entries);
std::string specialEntriesNotice(const std::vector<std::string> &entries);

} // namespace archivers
