#pragma once
// What a failed extract leaves behind and says, for every back-end. An
// entry that did not come out whole is removed, as a cancel removes it:
// the file the archiver's own words say it could not write whole (a full
// disk, a copy grown past the size allowed for it, a damaged entry), and
// any listed entry this run wrote that has not its listed size (a damaged
// archive ends it half way). The entries written whole stay, and the
// message names those removed and the entries not extracted.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "archivers/archiver_runner.h"
#include "archivers/backend.h"
#include "archivers/listing.h"

namespace archivers {

// What one failed extract was and where it wrote.
struct ExtractRun {
    const Backend &backend;
    std::string capturePath;
    SharedListing listed; // the entries as listed (none: not listed)
    std::string targetDir; // as the user gave it ("" : the working directory)
    // The entries asked for, as listed (folders and patterns as given).
    std::vector<std::string> asked;
    bool flat = false; // extracted without their paths
    // The size limit the run had (0: none), which tells a copy that grew
    // too big from a full disk.
    std::uint64_t maxFileBytes = 0;
    std::chrono::system_clock::time_point started;
};

// The file the back-end's output names as not written whole (as printed:
// a path for a back-end whose output names paths, else an entry), ""
// when it names none.
std::string failedWriteOf(const Backend &b, const std::string &capturePath);

// After a failed extract (not a cancel): removes every entry that did not
// come out whole and puts in front of r.detail which were removed and
// which of the asked entries were not extracted.
void explainFailedExtract(const ExtractRun &run, OpResult &r);

// The asked entries the archiver's output does not name as done (the
// removed ones included), in the order asked.
std::vector<std::string> entriesNotDone(const Backend &b, const std::string &capturePath,
                                        const std::vector<std::string> &asked, bool flat,
                                        const std::vector<std::string> &removed);

} // namespace archivers
