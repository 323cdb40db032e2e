#pragma once
// The standard frame: title, menu bar built from a menu table, accelerators
// from an accelerator table, and a client window in the middle. Menu
// choices and accelerators reach the client as WM_COMMAND; browsing the
// menus sends it WM_MENUSELECT with the item under the pointer.
#include <QMainWindow>
#include <span>
#include <string>
#include <string_view>

#include "platform/window.h"

class QMenu;

namespace platform {

class Profile;

inline constexpr ULONG MIT_NONE = 0xFFFF;
inline constexpr ULONG CMDSRC_PUSHBUTTON = 1;
inline constexpr ULONG CMDSRC_MENU = 2;
inline constexpr ULONG CMDSRC_ACCELERATOR = 3;

// One row of a menu table. Level 0 rows are the menu bar's submenus, level
// 1 rows their items; id 0 is a separator. "~" marks the mnemonic. The
// accelerator text is shown beside the item as its shortcut (screen readers
// read it apart from the name); an item with a bitmap id shows that image
// (see painter.h's iconOfBitmap).
struct MenuRow {
    int level;
    ULONG id;
    std::string_view text;
    std::string_view accelText = {};
    ULONG bitmap = 0;
};

// One row of an accelerator table, the key as Qt writes it ("Ctrl+N").
struct AccelRow {
    std::string_view key;
    ULONG command;
    bool whileDisabled = false; // also while the client is disabled (a cancel)
};

class FrameWindow : public QMainWindow {
public:
    FrameWindow();

    void setClient(QWidget *client);
    QWidget *client() const { return client_; }
    bool minimized() const { return isMinimized(); }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QWidget *client_ = nullptr;
};

// A frame's menu bar and accelerators under one resource id, registered
// once; WinCreateStdWindow builds them for that id.
void registerFrameResources(ULONG resourceId, std::span<const MenuRow> menu, std::span<const AccelRow> accelerators);

// A top-level frame (desktop as parent, no owner) with the menu bar and
// accelerators of the resource id, whose client is a window of the
// registered class `clientClass`, made with ctlData as its creation data.
// Hidden until shown; null, with nothing made, when the class or the
// resources are not registered.
FrameWindow *WinCreateStdWindow(const char *clientClass, const std::string &title, ULONG resourceId,
                                void *ctlData);

// Builds the menu bar of the frame from the table, in place of the one it
// had; commands go to the frame's client.
void buildMenuBar(FrameWindow *frame, std::span<const MenuRow> rows);
// A pop-up menu (all rows of level 1) whose choices go to owner.
QMenu *WinLoadMenu(HWND owner, std::span<const MenuRow> rows);
// Shows it with the item `item` under the point (client coordinates of
// `parent`, lower-left origin).
bool WinPopupMenu(HWND parent, HWND owner, QMenu *menu, LONG x, LONG y, ULONG item, ULONG options);
// The frame's accelerators, in place of those it had.
void installAccelerators(FrameWindow *frame, std::span<const AccelRow> rows);

// A key as the tables write it ("Ctrl+E") the way the desktop shows it in
// the user's language ("Strg+E"), for a tool tip.
std::string keyText(std::string_view key);

// "~" mnemonics into Qt's "&".
QString menuText(std::string_view text);

// Saved geometry (and font) of a window under app/key in the profile; a
// list's column widths beside it, under key + "Columns".
bool WinStoreWindowPos(Profile &profile, std::string_view app, std::string_view key, HWND hwnd);
bool WinRestoreWindowPos(const Profile &profile, std::string_view app, std::string_view key, HWND hwnd);

// Moves the window to the middle of the screen, shrunk to fit it when it is larger.
void centreWindow(QWidget *window);

} // namespace platform
