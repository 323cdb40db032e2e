#pragma once
// Files and folders chosen by their full paths (a file dialog, a drop, a
// file manager's list) are stored relative to the folder each was chosen
// in: the archiver runs in that folder and is given the names from there.
#include <vector>

#include "archivers/file_list.h"

namespace archivers {

// The names in runs of neighbours chosen in the same folder, in their
// order; names relative to the current directory make runs of their own.
std::vector<FileList> runsByFolder(const FileList &files);

// Each chosen folder followed by everything directly in it, hidden files
// too, in name order: what a folder means when subdirectories are not
// collected. Other names stay as they are.
FileList withFolderContents(const FileList &files);

} // namespace archivers
