#pragma once
// Whether what an extract will write fits on the target's disk: the listed
// sizes of the entries against the free space there. View refuses what
// does not fit; Extract asks.
#include <cstdint>
#include <string>

#include <optional>

#include "archivers/file_list.h"
#include "core/info.h"
#include "core/requests.h"

namespace app {

// A row's listed size ("Orig. size"), 0 when it is not a number.
std::uint64_t listedSizeOfRow(INFO &info, int row);

// The free space of the disk that holds path, or of its nearest existing
// parent (an extract may make the directory); UINT64_MAX when unknown.
std::uint64_t freeSpaceFor(const std::string &path);

// The sum of the listed sizes of the rows an extract of these names will
// write: the selected rows (fromSelection), the rows the typed names match,
// or every row (no names).
std::uint64_t bytesToExtract(INFO &info, const std::optional<archivers::FileList> &files, bool fromSelection);

// What the names stand for in the list (core/requests.h ListedScope):
// every row (no names, or all of them), the selected rows (fromSelection),
// or the rows named literally; nothing for typed patterns.
std::optional<ListedScope> listedScope(INFO &info, const std::optional<archivers::FileList> &files,
                                       bool fromSelection);

// True when the request's entries fit on its target's disk, or the user,
// asked, wants it anyway.
bool extractFitsOrAsk(INFO &info, const ExtractRequest &request, bool fromSelection);

} // namespace app
