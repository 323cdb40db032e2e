#pragma once
// The resources of the archive class library: its title string, its icon,
// its two menus (three items) (with the help panel of each item) and its two dialogs.
// The file-manager menus are made from the same menu table.
#include <iterator>

#include "shellclass/object_model.h"
#include "platform/translation.h"

namespace nolmex {

using wps::ULONG;

inline constexpr ULONG IDS_TITLE = 100;
inline constexpr ULONG IDI_ARCHIVE = 101;
inline constexpr ULONG IDM_EXTRACT_MENU = 25857;
inline constexpr ULONG IDM_ADD_MENU = 25858;
inline constexpr ULONG IDM_EXTRACT = 25859;
inline constexpr ULONG IDM_ADD = 25860;
inline constexpr ULONG IDM_EXTRACT_HERE = 25861;
inline constexpr ULONG IDD_ADDFILES = 200;
inline constexpr ULONG IDD_INPUTBOX = 202;

inline constexpr ULONG kDefaultHelpPanel = 256;
inline constexpr const char *kHelpLibrary = "Nolmex.hlp";

struct MenuEntry {
    wps::MenuResourceItem item;
    ULONG helpPanel;
};

inline constexpr MenuEntry kMenuTable[] = {
    {{IDM_EXTRACT_MENU, IDM_EXTRACT, PELZOR_TEXT("~Extract files...")}, 260},
    {{IDM_EXTRACT_MENU, IDM_EXTRACT_HERE, PELZOR_TEXT("Extract ~here")}, 260},
    {{IDM_ADD_MENU, IDM_ADD, PELZOR_TEXT("~Add files...")}, 259},
};

// The help panel of a menu item; 0 for an item not in the table.
inline ULONG helpPanelOf(ULONG itemId) {
    for (const MenuEntry &entry : kMenuTable)
        if (entry.item.itemId == itemId)
            return entry.helpPanel;
    return 0;
}

} // namespace nolmex
