#include "resources/dialogs.h"

namespace resources {
namespace {

using platform::Ctl;
using platform::DlgItem;
using platform::DlgTemplate;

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
    {Ctl::Text, 0, "LZH Self-e~xtractor (Full Path):"},
    {Ctl::Entry, 8, "", 256},
    {Ctl::Push, 26, "Select..."},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgTemplate kTemplates[] = {
    {90, "idw_About", "Product Information", kAbout},
    {50, "idw_Settings", "Settings", kSettings},
    {60, "idw_Archivers", "Archivers", kArchivers},
};

} // namespace

std::span<const DlgTemplate> dialogTemplates() { return kTemplates; }

} // namespace resources
