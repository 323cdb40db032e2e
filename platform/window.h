#pragma once
// Windows of the old desktop platform on Qt Widgets. A window class is a
// name with a window procedure; a window is a widget run by its class's
// procedure, which receives the platform's messages: paint, size, mouse
// buttons (positions with the origin at the lower-left corner), focus,
// close, and everything posted or sent to it. Only what the program uses.
#include <QWidget>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/proc_host.h"

namespace platform {

using HAB = int;
using HMODULE = int;
using LONG = long;

struct POINTL {
    LONG x = 0;
    LONG y = 0;
};

// Right and top are exclusive.
struct RECTL {
    LONG xLeft = 0;
    LONG yBottom = 0;
    LONG xRight = 0;
    LONG yTop = 0;
};

inline MPARAM MPFROM2SHORT(int low, int high) {
    return static_cast<MPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16) |
                               static_cast<std::uint16_t>(low));
}
inline short SHORT1FROMMP_S(MPARAM mp) { return static_cast<short>(mp & 0xffff); }
inline short SHORT2FROMMP(MPARAM mp) { return static_cast<short>((mp >> 16) & 0xffff); }

inline constexpr ULONG WM_SHOW = 0x0005;
inline constexpr ULONG WM_MOVE = 0x0006;
inline constexpr ULONG WM_SIZE = 0x0007;
inline constexpr ULONG WM_SETFOCUS = 0x000F;
inline constexpr ULONG WM_PAINT = 0x0023;
inline constexpr ULONG WM_CONTROL = 0x0030;
inline constexpr ULONG WM_MENUSELECT = 0x0034;
inline constexpr ULONG WM_ERASEBACKGROUND = 0x004F;
inline constexpr ULONG WM_MOUSEMOVE = 0x0070;
inline constexpr ULONG WM_BUTTON1DOWN = 0x0071;
inline constexpr ULONG WM_BUTTON1UP = 0x0072;
inline constexpr ULONG WM_BUTTON1DBLCLK = 0x0073;
inline constexpr ULONG WM_BUTTON2DOWN = 0x0074;
inline constexpr ULONG WM_BUTTON2UP = 0x0075;
inline constexpr ULONG WM_CHAR = 0x007A;
inline constexpr ULONG WM_BEGINDRAG = 0x0420;
inline constexpr ULONG WM_CONTEXTMENU = 0x0424;
inline constexpr ULONG DM_DRAGLEAVE = 813;
inline constexpr ULONG DM_DRAGOVER = 814;
inline constexpr ULONG DM_DROP = 815;

inline constexpr ULONG WS_VISIBLE = 0x80000000;
inline constexpr ULONG WS_DISABLED = 0x40000000;
inline constexpr ULONG CS_MOVENOTIFY = 0x00000001;
inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;
inline constexpr ULONG CS_CLIPCHILDREN = 0x20000000;

inline constexpr ULONG SWP_SIZE = 0x0001;
inline constexpr ULONG SWP_MOVE = 0x0002;
inline constexpr ULONG SWP_ZORDER = 0x0004;
inline constexpr ULONG SWP_SHOW = 0x0008;
inline constexpr ULONG SWP_HIDE = 0x0010;
inline constexpr ULONG SWP_ACTIVATE = 0x0080;
inline constexpr ULONG SWP_MINIMIZE = 0x0400;

inline constexpr HWND HWND_DESKTOP = nullptr;
inline constexpr HWND HWND_TOP = nullptr;

inline constexpr LONG QW_OWNER = 4;
inline constexpr LONG QW_PARENT = 5;

inline constexpr LONG SV_CXSCREEN = 20;
inline constexpr LONG SV_CYSCREEN = 21;
inline constexpr LONG SV_CXSIZEBORDER = 4;
inline constexpr LONG SV_CYSIZEBORDER = 5;
inline constexpr LONG SV_CYTITLEBAR = 30;
inline constexpr LONG SV_CYMENU = 31;
// The style's icon size for tool bars (the desktop's choice).
inline constexpr LONG SV_CXTOOLBARICON = 200;

// The built-in static text class: a label whose text is set with
// WinSetWindowText.
inline constexpr const char *WC_STATIC = "#5";

// Presentation parameters.
inline constexpr ULONG PP_FOREGROUNDCOLOR = 1;
inline constexpr ULONG PP_BACKGROUNDCOLOR = 3;
inline constexpr ULONG PP_FONTNAMESIZE = 15;

class PmWindow : public QWidget, public ProcHost {
public:
    PmWindow(QWidget *parent, WindowProc proc, ULONG classStyle, int words);

    WindowProc windowProc() const override { return proc_; }
    void setWindowProc(WindowProc proc) override { proc_ = proc; }
    ULONG classStyle() const { return classStyle_; }
    void *word(int index) const;
    void setWord(int index, void *value);

    // Sends WM_CREATE; called once the window has its place, owner and id.
    void create(void *ctlData, void *presParams);

    // While a paint message runs: the painter of that paint.
    class QPainter *painter() const { return painter_; }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    MRESULT call(ULONG msg, MPARAM mp1 = 0, MPARAM mp2 = 0);
    MPARAM pointParam(const QPoint &p) const;

    WindowProc proc_;
    ULONG classStyle_;
    std::vector<void *> words_;
    class QPainter *painter_ = nullptr;
};

// A window's own record (a control's state), kept in a window word: it is
// a child of the window, so it goes with the window however the window
// ends (a window deleted along with its parent gets no WM_DESTROY).
class WindowRecord : public QObject {
public:
    explicit WindowRecord(HWND window) : QObject(window) {}
};

// The pointer over the window is the arrow, whatever its parent shows.
void WinSetArrowPointer(HWND hwnd);

bool WinRegisterClass(HAB hab, const char *className, WindowProc proc, ULONG classStyle, ULONG cbWindowData);
HWND WinCreateWindow(HWND parent, const char *className, const char *text, ULONG style, LONG x, LONG y,
                     LONG cx, LONG cy, HWND owner, HWND behind, ULONG id, void *ctlData, void *presParams);
bool WinDestroyWindow(HWND hwnd);

// Registers a window made elsewhere (a frame, a list) so that the calls
// below know it.
void registerWindow(QWidget *window, ULONG id, HWND owner);

bool WinIsWindow(HAB hab, HWND hwnd);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
ULONG WinQueryWindowId(HWND hwnd);
HWND WinWindowFromID(HWND parent, ULONG id);
void *WinQueryWindowPtr(HWND hwnd, LONG index);
bool WinSetWindowPtr(HWND hwnd, LONG index, void *p);

bool WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
bool WinQueryWindowRect(HWND hwnd, RECTL *rect);
bool WinShowWindow(HWND hwnd, bool show);
bool WinEnableWindow(HWND hwnd, bool enable);
bool WinIsWindowEnabled(HWND hwnd);
bool WinInvalidateRect(HWND hwnd, const RECTL *rect, bool children);
bool WinSetFocus(HWND desktop, HWND hwnd);
// A null window releases the capture.
bool WinSetCapture(HWND desktop, HWND hwnd);
bool WinQueryPointerPos(HWND desktop, POINTL *pt);
bool WinMapWindowPoints(HWND from, HWND to, POINTL *points, LONG count);
std::string WinQueryWindowText(HWND hwnd);
LONG WinQuerySysValue(HWND desktop, LONG index);
bool WinPtInRect(HAB hab, const RECTL *rect, const POINTL *pt);

// PP_FONTNAMESIZE takes a "size.family" text ("8.Helv"); the colour
// parameters take colour values (see painter.h).
bool WinSetPresParam(HWND hwnd, ULONG id, const std::string &value);
bool WinSetPresParam(HWND hwnd, ULONG id, LONG colour);
QFont fontFromPresParam(const std::string &sizeDotFamily);

} // namespace platform
