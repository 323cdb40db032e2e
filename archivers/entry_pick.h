#pragma once
// Which listed entries the names of one operation pick, as the program that
// gets them reads them. The free-space check, the replace question, the
// links check and the operation itself all ask here, so they agree on what
// an extract or a delete will touch.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/command.h"
#include "archivers/file_list.h"
#include "archivers/listing.h"

namespace archivers {

struct PickedEntries {
    std::vector<std::size_t> rows;     // into the listing, in its order, each once
    std::vector<std::string> unlisted; // literal names that pick no listed entry
};

// No names, or every listed entry: every row.
PickedEntries pickEntries(const Listing &listed, const FileList &files, NameStyle style);

// The names as the program is given them: for a program that takes every
// name literally, each typed pattern becomes the listed entries it picks (a
// pattern that picks none stays, for the program to say so).
FileList namesForProgram(const Listing &listed, const FileList &files, NameStyle style);

// The names of the picked rows, then the unlisted names.
std::vector<std::string> pickedNames(const Listing &listed, const PickedEntries &picked);

} // namespace archivers
