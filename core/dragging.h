#pragma once
// Drag and drop of files: the names files dropped on the main window stand
// for, and a drag of entries out of it, which the worker extracts into a
// directory of its own before the drag starts (file managers read the
// files while the drag is still going on).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "archivers/file_list.h"
#include "archivers/operations.h"

namespace app {

// A drop takes at most this many files; the rest are left out (after a
// warning).
inline constexpr std::size_t kMaxDroppedFiles = 100;

struct DroppedFiles {
    archivers::FileList names;
    bool overLimit = false; // more were dropped than are taken
};

// The names of the dropped paths, in order, the first kMaxDroppedFiles of
// them, each exactly as it is and chosen in its own folder (a folder is
// added whole, under its own name).
DroppedFiles droppedFiles(const std::vector<std::string> &paths);

// One drag out of the list, to the worker and back as one value.
struct DragJob {
    std::string archive;
    std::string staging;              // a fresh private directory for this drag
    std::vector<std::string> entries; // the selected files (no directories), in list order
    // What the worker did:
    bool extracted = false;           // the archiver did its work
    std::string detail;               // why not
    // What the drag offers: paths inside staging, those that arrived; none
    // when nothing that was extracted can be dragged.
    std::vector<std::string> offered;
    std::vector<std::uint64_t> listedSizes = {}; // of the entries, as the archive lists them
    std::vector<std::string> leftOut = {}; // links (or other non-files) removed from staging, relative to it
    // Selected folders ("a/b/") whose entries are among the entries: each
    // is offered as the folder itself.
    std::vector<std::string> folders = {};
    std::string command = {};              // the archiver command it ran, as shown
};

// Removes from the directory, at any depth, everything that is neither a
// regular file nor a folder (links above all: a drop target would copy
// what a link points at) and returns their paths relative to it, sorted.
std::vector<std::string> removeAllButFilesAndFolders(const std::string &directory);

// What the status line says of the entries a drag left out.
std::string leftOutText(const std::vector<std::string> &leftOut);

// The paths a drag of these entries offers once they are extracted with
// their paths under staging, in list order, each once: an entry's own file
// (so it arrives under its bare name), but when two entries share a bare
// name, the top folder (or file) each stands in under staging, so that both
// arrive. An entry beneath one of the folders ("a/b/") goes as that folder
// (staging/a/b, arriving as "b" with its paths below it kept), which counts
// as one bare name. Entries whose path would lead out of staging ("..") are
// left out.
std::vector<std::string> offeredPaths(const std::string &staging, const std::vector<std::string> &entries,
                                      const std::vector<std::string> &folders = {});

// Extracts the entries with one archiver run, paths kept, into the staging
// directory and fills in what the drag offers: what arrived. An entry that
// grows past its listed size (with the margin) or fills the disk fails the
// drag, and what was written is removed at once.
void extractForDrag(const archivers::ArchiverContext &ctx, DragJob &job);

} // namespace app
