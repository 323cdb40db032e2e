#pragma once
// The main window's list of archive entries: five columns showing the
// listed entries, one row each in the listing's order.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/info.h"
#include "archivers/file_list.h"
#include "platform/listbox.h"
#include "platform/translation.h"

namespace app {

inline constexpr platform::ULONG ID_LIST = 3;
inline constexpr const char *kListTitles = PELZOR_TEXT("Name*Date*Size*Orig. size*Ratio");
// The tool tip of an encrypted entry's row (it shows a lock).
inline constexpr std::string_view kEncryptedTip = PELZOR_TEXT("Encrypted: a password is needed to extract or view it");
// The marks a row of the contents may carry, for both lists.
std::span<const platform::RowMark> contentsRowMarks();

// The list's style: extended or multiple selection.
platform::ULONG listStyle(bool extendedSelection);

// Creates the list as a child of the client, subclassed so that it passes
// drags, drops and its pop-up menu to the client.
void createContentsList(INFO &info);
// Places it between the tool bar and the status bar and gives it the focus.
void placeContentsList(INFO &info, int width, int height);
// Shows these entries in place of the rows there were (none: no rows).
void fillContentsList(INFO &info, archivers::SharedListing entries);
// A batch of a listing that still runs: the first takes the rows' place,
// the next ones go after them, the lists keeping the user's place,
// selection and order.
void appendListedRows(INFO &info, archivers::Listing batch);
// The whole listing in place of the rows shown, which are its first ones
// (the batches that came, or the same listing before its entries were
// marked): the lists keep the user's place and selection, a sorted list is
// sorted once now. Other entries are filled as fillContentsList does.
void completeContentsList(INFO &info, archivers::SharedListing entries);
// A listing runs and has shown rows: what needs every entry waits for it.
bool listingRuns(const INFO &info);
void clearContentsList(INFO &info);
void selectAllEntries(INFO &info, bool select);
// The names of the selected rows, taken literally; nullopt (after "No files
// selected.") when there is no selection.
std::optional<archivers::FileList> selectedEntries(INFO &info);
std::string entryNameOfRow(INFO &info, int row);
// The entries shown, in the archive's order (an empty listing when none).
const archivers::Listing &listedEntries(const INFO &info);
// How many entries the archive holds at its top (a folder counts once,
// whether or not it has an entry of its own), counted up to `enough`.
std::size_t topLevelEntries(INFO &info, std::size_t enough);

} // namespace app
