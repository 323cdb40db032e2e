/*
 * Builds the viewer's menu and accelerators for both key schemes from one command table, so the
 * key shown beside an item is also one that works. The menu, the accelerators and the single key
 * lookup all choose the key through keyOf. The Search dialog is a constant table of its own.
 */
#include "resources/viewer.h"
#include "platform/translation.h"

#include <vector>

namespace resources {
namespace {

using platform::AccelRow;
using platform::Ctl;
using platform::DlgItem;
using platform::DlgTemplate;
using platform::MenuRow;
using platform::ULONG;

using platform::KeyScheme;

// The viewer's commands with their keys in each scheme: the first key is
// shown beside the item, both are accelerators.
struct ViewerCommand {
    ULONG id;
    std::string_view text;
    std::string_view classic;
    std::string_view desktop;
    // A second key for the Desktop scheme only; it works as an accelerator but is not shown in the
    // menu.
    std::string_view desktopOther = {};
    ULONG bitmap = 0;
    bool separatorBefore = false;
};

// The empty {} holds the place of desktopOther, so that the number after it lands in bitmap.
constexpr ViewerCommand kCommands[] = {
    {101, PELZOR_TEXT("~Copy"), "Ctrl+C", "Ctrl+C", {}, 13},
    {102, PELZOR_TEXT("~Search..."), "Ctrl+S", "Ctrl+F", {}, 14, true},
    {103, PELZOR_TEXT("~Again"), "Ctrl+A", "F3", {}, 15},
    {104, PELZOR_TEXT("E~xit"), "Alt+X", "Esc", "Ctrl+W", 16, true},
};

// Any scheme other than Desktop gets the classic key.
std::string_view keyOf(const ViewerCommand &c, KeyScheme scheme) {
    return scheme == KeyScheme::Desktop ? c.desktop : c.classic;
}

// Gives seven rows for the present table: the title, four commands and the separators before
// Search and Exit.
std::vector<MenuRow> makeMenu(KeyScheme scheme) {
    std::vector<MenuRow> rows = {{0, 100, PELZOR_TEXT("~Viewer")}};
    for (const ViewerCommand &c : kCommands) {
        if (c.separatorBefore)
            rows.push_back({1, 0, ""});
        rows.push_back({1, c.id, c.text, keyOf(c, scheme), c.bitmap});
    }
    return rows;
}

// Qt matches letters without regard to Shift, so one row serves both cases.
std::vector<AccelRow> makeAccelerators(KeyScheme scheme) {
    std::vector<AccelRow> rows;
    for (const ViewerCommand &c : kCommands) {
        rows.push_back({keyOf(c, scheme), c.id});
        // Exit gets both Esc and Ctrl+W this way, making five Desktop rows against four classic
        // ones.
        if (scheme == KeyScheme::Desktop && !c.desktopOther.empty())
            rows.push_back({c.desktopOther, c.id});
    }
    return rows;
}

constexpr DlgItem kSearch[] = {
    {Ctl::Group, 0, PELZOR_TEXT("~Search text:")},
    {Ctl::Entry, 3, "", 100},
    {Ctl::EndGroup},
    {Ctl::Check, 4, PELZOR_TEXT("Match ~Case")},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, PELZOR_TEXT("Cancel")},
    {Ctl::HelpPush, 998, PELZOR_TEXT("Help")},
};

constexpr DlgTemplate kTemplates[] = {
    {1150, "idw_Search", PELZOR_TEXT("Search"), kSearch},
};

} // namespace

// Both tables are built on the first call and never changed after, so the spans stay valid. A span
// keeps its scheme: after a switch the caller must ask again.
std::span<const MenuRow> viewerMenu(KeyScheme scheme) {
    static const std::vector<MenuRow> classic = makeMenu(KeyScheme::Classic);
    static const std::vector<MenuRow> desktop = makeMenu(KeyScheme::Desktop);
    return scheme == KeyScheme::Desktop ? desktop : classic;
}

std::span<const AccelRow> viewerAccelerators(KeyScheme scheme) {
    static const std::vector<AccelRow> classic = makeAccelerators(KeyScheme::Classic);
    static const std::vector<AccelRow> desktop = makeAccelerators(KeyScheme::Desktop);
    return scheme == KeyScheme::Desktop ? desktop : classic;
}

// For Exit in the Desktop scheme this gives Esc, not Ctrl+W; an unknown id gives an empty view.
std::string_view viewerKey(KeyScheme scheme, platform::ULONG command) {
    for (const ViewerCommand &c : kCommands)
        if (c.id == command)
            return keyOf(c, scheme);
    return {};
}

std::span<const DlgTemplate> viewerDialogTemplates() { return kTemplates; }

} // namespace resources
