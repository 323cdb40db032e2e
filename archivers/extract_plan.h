#pragma once
// What an extract would write: the listed entries its names pick, where
// each one lands, and which of those places already hold a file. Read from
// the listed entries before the archiver runs, so the user can be asked
// before anything is written over.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "archivers/command.h"
#include "archivers/file_list.h"
#include "archivers/listing.h"

namespace archivers {

struct ExistingTarget {
    std::string entry;      // as listed
    std::string entryDate;  // as listed
    std::string entrySize;  // uncompressed, as listed
    std::string target;     // the file that is there
    std::uintmax_t size = 0;
    std::time_t modified = 0;
};

struct ExtractPlan {
    std::vector<std::string> entries;    // the files the extract writes, in list order
    std::vector<ExistingTarget> existing; // those of them whose place holds a file
};

// The entries the names pick (archivers/entry_pick.h), as the extracting
// program reads them (style). Directory entries write no file and are left
// out.
ExtractPlan planExtract(const Listing &listed, const FileList &files,
                        const std::string &targetDir, bool restoreDirs, NameStyle style);

} // namespace archivers
