#pragma once
// Whether what an extract will write fits on the target's disk: the listed
// sizes of the entries against the free space there. View refuses what
// does not fit; Extract asks.
#include <cstdint>
#include <string>

#include "core/info.h"

namespace app {

// A row's listed size ("Orig. size"), 0 when it is not a number.
std::uint64_t listedSizeOfRow(INFO &info, int row);

// The free space of the disk that holds path, or of its nearest existing
// parent (an extract may make the directory); UINT64_MAX when unknown.
std::uint64_t freeSpaceFor(const std::string &path);

// The sum of the listed sizes of the rows the record's extract will write:
// the selected rows, the rows the typed names match, or every row.
std::uint64_t bytesToExtract(INFO &info);

// True when the extract's entries fit on the target's disk, or the user,
// asked, wants it anyway.
bool extractFitsOrAsk(INFO &info);

} // namespace app
