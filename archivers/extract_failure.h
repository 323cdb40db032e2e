#pragma once
// What an extract that could not write leaves behind and says. When a write
// fails (the disk is full, or a copy grew past the size allowed for it), the
// file being written is removed, as a cancel removes it; the entries written
// before it stay whole, and the message names the entries not extracted.
#include <cstdint>
#include <string>
#include <vector>

#include "archivers/archiver_runner.h"

namespace archivers {

// The file unzip was writing when a write failed, as it printed it
// ("PATH:  write error (disk full?)."); "" when no write failed.
std::string failedWriteOf(const std::string &capturePath);

// After a failed extract whose output tells of a failed write: removes that
// half-written file (a regular file only) and puts in front of r.detail
// what happened and which of the asked entries were not extracted (those
// the archiver did not name as done). asked: the entries as listed; flat:
// extracted without their paths; maxFileBytes: the size limit the run had
// (0: none), which tells a copy that grew too big from a full disk.
void explainFailedWrite(const std::string &capturePath, const std::vector<std::string> &asked, bool flat,
                        std::uint64_t maxFileBytes, OpResult &r);

// The asked entries the archiver's output does not name as done (the
// failed one included), in the order asked.
std::vector<std::string> entriesNotDone(const std::string &capturePath, const std::vector<std::string> &asked,
                                        bool flat, const std::string &failed);

} // namespace archivers
