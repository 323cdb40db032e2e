#pragma once
// "Extract here": every entry of the open archive into the archive's own
// folder, or into a new folder named after the archive when it holds more
// than one top-level entry (its entries then do not scatter among the
// folder's files). No dialog; the free space and the replace question are
// asked as for any extract.
#include <string>

namespace app {

struct INFO;

// Where the open archive's entries go, and whether that folder is still to
// be made (named as the Extract dialog's "Into a folder named after the
// archive" names it).
struct ExtractHerePlace {
    std::string targetDir;
    bool newFolder = false;
};

ExtractHerePlace extractHerePlace(INFO &info);

// Asks what an extract asks, makes the folder and posts the extract. False
// when nothing was posted (the user said no, or the folder could not be
// made; the user has been told).
bool startExtractHere(INFO &info);

} // namespace app
