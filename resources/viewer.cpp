#include "resources/viewer.h"

namespace resources {
namespace {

using platform::AccelRow;
using platform::Ctl;
using platform::DlgItem;
using platform::DlgTemplate;
using platform::MenuRow;

constexpr MenuRow kViewerMenu[] = {
    {0, 100, "~Viewer"},
    {1, 101, "~Copy", "Ctrl+C", 13},
    {1, 0, ""},
    {1, 102, "~Search...", "Ctrl+S", 14},
    {1, 103, "~Again", "Ctrl+A", 15},
    {1, 0, ""},
    {1, 104, "E~xit", "Alt+X", 16},
};

// Qt matches letters without regard to Shift, so one row serves both cases.
constexpr AccelRow kViewerAccelerators[] = {
    {"Ctrl+C", 101},
    {"Ctrl+S", 102},
    {"Ctrl+A", 103},
    {"Alt+X", 104},
};

constexpr DlgItem kSearch[] = {
    {Ctl::Group, 0, "~Search text:"},
    {Ctl::Entry, 3, "", 100},
    {Ctl::EndGroup},
    {Ctl::Check, 4, "Match ~Case"},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgTemplate kTemplates[] = {
    {1150, "idw_Search", "Search", kSearch},
};

} // namespace

std::span<const MenuRow> viewerMenu() { return kViewerMenu; }
std::span<const AccelRow> viewerAccelerators() { return kViewerAccelerators; }
std::span<const DlgTemplate> viewerDialogTemplates() { return kTemplates; }

} // namespace resources
