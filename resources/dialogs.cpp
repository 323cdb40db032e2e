/*
 * Keeps the main program's dialog layouts as constant tables, one row per control, and hands them
 * out together as one list. A row names the kind of control, then its id and text where it has
 * them. Ids are reused from dialog to dialog: 3 is an entry field in Add Files but a radio button
 * in Delete Files. OK is 1, Cancel 2 and Help 998 in each dialog except About.
 */
#include "resources/dialogs.h"

namespace resources {
namespace {

using platform::Ctl;
using platform::DlgItem;
using platform::DlgTemplate;

// There is nothing to cancel here, so the one button is Close, with the id 1 that OK has in the
// other dialogs.
constexpr DlgItem kAbout[] = {
    {Ctl::Group},
    {Ctl::Icon},
    {Ctl::Bitmap, 1000},
    {Ctl::CentreText, 0, "Pelzor"},
    {Ctl::CentreText, 0, "Version 3.0"},
    {Ctl::CentreText, 0, "Copyright 2026 the Pelzor developers"},
    {Ctl::CentreText, 3, ""},
    {Ctl::CentreText, 0, "Technical support"},
    {Ctl::CentreText, 0, "Report problems to the Pelzor project's issue tracker"},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "Close"},
};

// The letters after ~ all differ, F for "Files to add" and r for "Freshen", so a new item needs an
// unused one. Ids do not follow row order; moving a row must not change its id.
constexpr DlgItem kAddFiles[] = {
    {Ctl::Text, 0, "~Files to add:"},
    {Ctl::Entry, 3, "", 1024},
    {Ctl::Push, 12, "Select..."},
    {Ctl::Group, 0, "Options:"},
    {Ctl::Radio, 4, "~Add", 0, false, true},
    {Ctl::Radio, 5, "F~reshen"},
    {Ctl::Radio, 6, "~Update"},
    {Ctl::Check, 7, "~Move files"},
    {Ctl::Check, 13, "Save ~EAs", 0, true},
    {Ctl::Group, 0, "Compress for:"},
    {Ctl::Radio, 10, "Si~ze", 0, false, true},
    {Ctl::Radio, 11, "S~peed"},
    {Ctl::Group, 0, "Subdirectories:"},
    {Ctl::Check, 8, "~Collect"},
    {Ctl::Check, 9, "S~tore "},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

// Ids 4, 3 and 5 mean the same as in kExtractFiles, but 6 is the whole archive here.
constexpr DlgItem kDeleteFiles[] = {
    {Ctl::Group},
    {Ctl::Radio, 4, "~Selected files", 0, false, true},
    {Ctl::Radio, 3, "~Files:"},
    {Ctl::Entry, 5, "", 256},
    {Ctl::Radio, 6, "~Whole archive"},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgItem kExtractFiles[] = {
    {Ctl::Group},
    {Ctl::Radio, 4, "~Selected files", 0, false, true},
    {Ctl::Radio, 6, "~All files"},
    {Ctl::Radio, 3, "~Files:"},
    {Ctl::Entry, 5},
    {Ctl::EndGroup},
    {Ctl::Text, 0, "E~xtract to:"},
    {Ctl::Entry, 7, "", 256},
    {Ctl::Push, 10, "Create"},
    {Ctl::Group, 0, "Options"},
    {Ctl::Check, 8, "~Newer files only"},
    {Ctl::Check, 9, "~Restore Subdirectories"},
    {Ctl::Check, 13, "Restore ~EAs", 0, true},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

// The Extended Select button (9) stands before Multi-Select (8), so a button's position cannot be
// worked out from its id.
constexpr DlgItem kSettings[] = {
    {Ctl::Group, 0, "Open:"},
    {Ctl::Text, 5, "~Default Open directory: "},
    {Ctl::Entry, 3},
    {Ctl::Group, 0, "Extract:"},
    {Ctl::Text, 0, "D~efault extract directory: "},
    {Ctl::Entry, 4},
    {Ctl::Check, 12, "Default to ~current directory"},
    {Ctl::Check, 6, "~Show extracted files in a folder"},
    {Ctl::Group, 0, "Listbox ~Style:"},
    {Ctl::Radio, 9, "E~xtended Select", 0, false, true},
    {Ctl::Radio, 8, "~Multi-Select"},
    {Ctl::Group, 0, "~Viewer:"},
    {Ctl::Radio, 10, "~Internal", 0, false, true},
    {Ctl::Radio, 11, "Associated ~Program"},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

// Each program has a label, an entry and a Select button. The button's id is the entry's plus 6
// for the first four (3 and 9, up to 6 and 12), but entry 8 goes with button 26, because 14 is the
// id of the LZH group.
constexpr DlgItem kArchivers[] = {
    {Ctl::Group},
    {Ctl::Text, 0, "~ZIP:"},
    {Ctl::Entry, 3, "", 256},
    {Ctl::Push, 9, "Select..."},
    {Ctl::Text, 0, "~UnZIP:"},
    {Ctl::Entry, 4, "", 256},
    {Ctl::Push, 10, "Select..."},
    {Ctl::Check, 25, "~InfoZip"},
    {Ctl::Group, 14},
    {Ctl::Text, 0, "~LZH:"},
    {Ctl::Entry, 5, "", 256},
    {Ctl::Push, 11, "Select..."},
    {Ctl::Text, 0, "LZH ~Lister (Unix LHa):"},
    {Ctl::Entry, 6, "", 256},
    {Ctl::Push, 12, "Select..."},
    {Ctl::Text, 0, "LZH Self-e~xtractor (Full Path):"},
    {Ctl::Entry, 8, "", 256},
    {Ctl::Push, 26, "Select..."},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgItem kNewArchive[] = {
    {Ctl::Group, 0, "~Specify a filename (Full path):"},
    {Ctl::Entry, 9, "", 255},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

// The layouts above are private to this source, so a dialog reaches callers only through its row
// here.
constexpr DlgTemplate kTemplates[] = {
    {90, "idw_About", "Product Information", kAbout},
    {10, "idw_AddFiles", "Add Files to archive", kAddFiles},
    {20, "idw_DeleteFiles", "Delete files from archive", kDeleteFiles},
    {40, "idw_ExtractFiles", "Extract files from archive", kExtractFiles},
    {50, "idw_Settings", "Settings", kSettings},
    {60, "idw_Archivers", "Archivers", kArchivers},
    {100, "idw_NewArchive", "New archive", kNewArchive},
};

} // namespace

// The span takes its length from the array and stays valid for the whole run, as the tables have
// static storage.
std::span<const DlgTemplate> dialogTemplates() { return kTemplates; }

} // namespace resources
