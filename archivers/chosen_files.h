#pragma once
// Files and folders chosen by their full paths (a file dialog, a drop, a
// file manager's list, a full path typed in the Add dialog) are stored
// relative to the folder each was chosen in: the archiver runs in that
// folder and is given the names from there.
#include <string>
#include <vector>

#include "archivers/file_list.h"

namespace archivers {

// The names in runs of neighbours chosen in the same folder, in their
// order; names relative to the current directory make runs of their own.
std::vector<FileList> runsByFolder(const FileList &files);

// What an add gives its archiver, every folder in it to be taken whole.
struct NamesToAdd {
    FileList names;
    // Folders a pattern matched that are left out: without "collect", a
    // pattern takes files only (a folder alone would be stored empty).
    std::vector<std::string> foldersLeftOut;
};

// The names of an add made ready: a name typed by its full path is taken
// from its own folder, as a chosen one is; a typed pattern is expanded
// here (no shell does it), each match a literal name, by a full path from
// its own folder; a pattern that matches nothing, and any other name, stay
// as they are, for the archiver to report or take.
NamesToAdd namesToAdd(const FileList &files, bool collect);

// Whether a name is a folder on disk (from where it was chosen).
bool holdsFolder(const FileList &files);

// The notice that names the folders left out ("" for none).
std::string foldersLeftOutNotice(const std::vector<std::string> &folders);

} // namespace archivers
