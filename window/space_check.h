#pragma once
// Whether what an extract will write fits on the target's disk: the listed
// sizes of the entries against the free space there. View refuses what
// does not fit; Extract asks.
#include <cstdint>
#include <string>

#include <optional>

#include "archivers/backend.h"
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
// write (archivers/entry_pick.h); every row for no names.
std::uint64_t bytesToExtract(INFO &info, const std::optional<archivers::FileList> &files);

// What the names of an operation of that kind stand for in the list
// (core/requests.h ListedScope): every row for no names, else the rows they
// pick; nothing for names the user typed as patterns (fromSelection: the
// names were made from the selection, patterns for folders too).
std::optional<ListedScope> listedScope(INFO &info, const std::optional<archivers::FileList> &files,
                                       archivers::OperationKind kind, bool fromSelection);

// True when the request's entries fit on its target's disk, or the user,
// asked, wants it anyway.
bool extractFitsOrAsk(INFO &info, const ExtractRequest &request);

} // namespace app
