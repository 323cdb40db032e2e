/*
 * Describes the main window's menu bar, the list's pop-up menu and the shortcut keys as constant
 * tables. The three are tied together by command id: 203 is View in the menu bar, Open in the
 * pop-up and Ctrl+V among the accelerators, so an id must be changed in all of them at once.
 */
#include "resources/menus.h"

namespace resources {
namespace {

using platform::AccelRow;
using platform::MenuRow;

// A level 0 row starts a menu and the level 1 rows after it belong to it; id 0 with no text is a
// separator. The key named here must match the row in kAccelerators, which also has Ins and Del as
// second keys for 201 and 202.
constexpr MenuRow kMainMenu[] = {
    {0, 100, "~File"},
    {1, 101, "~New...", "Ctrl+N"},
    {1, 102, "~Open...", "Ctrl+O"},
    {1, 103, "~Close", "Ctrl+C"},
    {1, 0, ""},
    {1, 104, "E~xit", "Alt+X"},
    {0, 200, "~Action"},
    {1, 201, "~Add files...", "Ctrl+A"},
    {1, 202, "~Delete files...", "Ctrl+D"},
    {1, 203, "~View...", "Ctrl+V"},
    {1, 204, "~Extract...", "Ctrl+X"},
    {1, 205, "Make EXE ~file", "Ctrl+F"},
    {1, 0, ""},
    {1, 206, "~Select All", "Ctrl+/"},
    {1, 207, "Deselect A~ll", "Ctrl+\\"},
    {0, 300, "~Options"},
    {1, 301, "~Settings..."},
    {1, 302, "~Archivers..."},
    {0, 400, "~Help"},
    {1, 401, "~Introduction", "F1"},
    {1, 0, ""},
    {1, 403, "~About..."},
};

// "Cl~ose" here is Exit (104), not Close.
constexpr MenuRow kListPopup[] = {
    {1, 203, "~Open"},
    {1, 204, "~Extract..."},
    {1, 0, ""},
    {1, 201, "~Add files..."},
    {1, 202, "~Delete files..."},
    {1, 0, ""},
    {1, 206, "~Select All"},
    {1, 207, "Deselect A~ll"},
    {1, 0, ""},
    {1, 104, "Cl~ose"},
};

// Qt matches letters without regard to Shift, so one row serves both cases.
constexpr AccelRow kAccelerators[] = {
    {"Ctrl+N", 101}, {"Ctrl+O", 102}, {"Ctrl+C", 103}, {"Alt+X", 104},
    {"Ctrl+A", 201}, {"Ins", 201},    {"Ctrl+D", 202}, {"Del", 202},
    {"Ctrl+V", 203}, {"Ctrl+X", 204}, {"Ctrl+F", 205}, {"F1", 401},
    {"Ctrl+/", 206}, {"Ctrl+\\", 207},
};

} // namespace

std::span<const MenuRow> mainMenu() { return kMainMenu; }
std::span<const MenuRow> listPopupMenu() { return kListPopup; }
std::span<const AccelRow> mainAccelerators() { return kAccelerators; }

} // namespace resources
