#pragma once
// The folder view: the archive's entries one folder at a time, with a path
// bar of clickable parts above them. It stands where the flat list stands,
// which stays filled and hidden behind it: a folder view row selected
// selects its entries (everything beneath a folder) on the flat list, so
// every operation that reads the flat list's selection acts on them.
#include <optional>
#include <string>
#include <vector>

#include "core/info.h"
#include "archivers/file_list.h"
#include "platform/messages.h"

namespace app {

inline constexpr platform::ULONG ID_FOLDER_LIST = 4;

// Made hidden beside the flat list; shown when the setting says so.
void createFolderView(INFO &info);
// The menu item and the tool button show whether the view is on (called
// once they exist; the toggle keeps them so after).
void showFolderViewToggle(const INFO &info);
// Takes the flat list's place (called wherever the flat list is placed).
void placeFolderView(INFO &info);
// After the flat list was filled or emptied: the folders anew, the user
// staying in the folder they were in while it still exists.
void refillFolderView(INFO &info);
// After rows were added at the flat list's end (a listing that goes on):
// the folders take them, and the folder shown gets its new lines, the
// user's place and selection kept.
void growFolderView(INFO &info);
// The folder list stands in the flat list's place (the folder view, or the
// filter in either view).
bool folderViewShown(const INFO &info);
// The folder list takes the flat list's selection style (after Settings).
void styleFolderView(INFO &info);
// Select All and Deselect All in the folder view: the rows it shows.
void selectAllShown(INFO &info, bool select);
// With a folder among the selected rows and a back-end that takes patterns
// (Info-ZIP): each selected folder as the pattern of everything beneath it,
// each selected file by its name. nullopt where the flat list's names serve.
std::optional<archivers::FileList> selectedFolderPatterns(INFO &info);
// The status bar's second field, at its right end: how many entries the
// list shows and how many of its rows are selected ("120 of 20,000 entries,
// 3 selected"; "20,000 entries" when the whole flat list is shown).
void createEntryCounts(INFO &info);
std::string entryCountsText(int shown, int total, int selected, bool part);
// Goes into the folder ("a/b/"), as the path bar does; false when the view
// is off or there is no such folder.
bool showFolder(INFO &info, const std::string &path);
// Closes the filter, as Escape in its field does; false when none is open.
bool clearFilter(INFO &info);
// The filter's text, as typed into its field (opened first when closed).
void setFilterText(INFO &info, const std::string &text);
// The paths ("a/b/") of the selected folder rows; none outside the folder
// view.
std::vector<std::string> selectedFolders(const INFO &info);
// The folder the user is in, "" for the top (or in the flat list).
std::string currentFolder(const INFO &info);

// The commands: the toggle, the filter, and View, which a folder refuses.
platform::MRESULT folderViewCommand(platform::HWND client, platform::ULONG msg, platform::MPARAM mp1,
                                    platform::MPARAM mp2);
// Opens the filter field above the list (in either view).
platform::MRESULT filterCommand(platform::HWND client, platform::ULONG msg, platform::MPARAM mp1,
                                platform::MPARAM mp2);
platform::MRESULT viewUnlessFolder(platform::HWND client, platform::ULONG msg, platform::MPARAM mp1,
                                   platform::MPARAM mp2);

} // namespace app
