// The shell's data-file class and its metaclass: what every data file does
// unless a class overrides it. The shell's deeper ancestors (object, file
// system object) add nothing here and are folded into this class.
#include <memory>

#include "platform/help.h"
#include "platform/qt_message_box.h"
#include "shellclass/shell/shell.h"

namespace wps {
namespace {

// Gives two root classes their default behaviour: one for data-file objects, one for the class
// object that describes them. Small functions with fixed answers sit in two override tables, and
// each creation function wraps its table in a static description and has somBuildClass register
// it. The metaclass is built first, since the instance class refers to it by name. A class derived
// later starts from a copy of these tables, so a default answers until it is overridden. Help and
// message boxes go to a replaceable display, or to Qt when none is set.
void noData(SOMObject *) {}
BOOL saveState(SOMObject *) { return TRUE; }
BOOL restoreState(SOMObject *, ULONG) { return TRUE; }
BOOL addSettingsPages(SOMObject *, HWND) { return TRUE; }
// Open, properties, copy, move, delete, print, ...
ULONG filterPopupMenu(SOMObject *, ULONG flags, HWND, BOOL) { return flags; }
BOOL modifyPopupMenu(SOMObject *, HWND, HWND, ULONG) { return TRUE; }
BOOL menuItemSelected(SOMObject *, HWND, ULONG) { return FALSE; }
BOOL menuItemHelpSelected(SOMObject *, ULONG) { return FALSE; }
HWND open(SOMObject *, HWND, ULONG, ULONG) { return nullptr; }
MRESULT dragOver(SOMObject *, HWND, DRAGINFO *) { return DOR_NEVERDROP; }
MRESULT drop(SOMObject *, HWND, DRAGINFO *, DRAGITEM *) { return 0; }
BOOL setup(SOMObject *, const char *) { return TRUE; }
ULONG remove(SOMObject *, ULONG) { return 0; }

void clsNoData(SOMClass *) {}
const char *clsQueryTitle(SOMClass *) { return "Data File"; }
ULONG clsQueryIconData(SOMClass *, ICONINFO *) { return 0; }
BOOL clsQueryDefaultHelp(SOMClass *, ULONG *, char *) { return FALSE; }
ULONG clsQueryDefaultView(SOMClass *) { return OPEN_DEFAULT; }
ULONG clsQueryDetailsInfo(SOMClass *, void **, ULONG *) { return 0; }
void *clsQueryDetails(SOMClass *) { return nullptr; }
const char *clsQueryInstanceFilter(SOMClass *) { return nullptr; }
ULONG clsQueryStyle(SOMClass *) { return 0; }

// Brings functions of different signatures to one pointer type so that they fit in one table. The
// compiler no longer checks them after this: the caller casts back, so a default's signature must
// stay equal to its alias in shell.h.
template <typename Fn> somMethodPtr m(Fn fn) { return reinterpret_cast<somMethodPtr>(fn); }

// The order of rows is free, because somBuildClass stores each method at the index given by its
// token.
const somOverride kDataFileMethods[] = {
    {wpInitData_, m(noData), "wpInitData"},
    {wpUnInitData_, m(noData), "wpUnInitData"},
    {wpSaveState_, m(saveState), "wpSaveState"},
    {wpRestoreState_, m(restoreState), "wpRestoreState"},
    {wpAddSettingsPages_, m(addSettingsPages), "wpAddSettingsPages"},
    {wpFilterPopupMenu_, m(filterPopupMenu), "wpFilterPopupMenu"},
    {wpModifyPopupMenu_, m(modifyPopupMenu), "wpModifyPopupMenu"},
    {wpMenuItemSelected_, m(menuItemSelected), "wpMenuItemSelected"},
    {wpMenuItemHelpSelected_, m(menuItemHelpSelected), "wpMenuItemHelpSelected"},
    {wpOpen_, m(open), "wpOpen"},
    {wpDrop_, m(drop), "wpDrop"},
    {wpDragOver_, m(dragOver), "wpDragOver"},
    {wpSetup_, m(setup), "wpSetup"},
    {wpDelete_, m(remove), "wpDelete"},
};
// These belong to the metaclass: somResolve on a class object reads the table of that object's own
// class. The two tables are separate, so equal token numbers in them don't clash.
const somOverride kDataFileClassMethods[] = {
    {wpclsInitData_, m(clsNoData), "wpclsInitData"},
    {wpclsUnInitData_, m(clsNoData), "wpclsUnInitData"},
    {wpclsQueryTitle_, m(clsQueryTitle), "wpclsQueryTitle"},
    {wpclsQueryIconData_, m(clsQueryIconData), "wpclsQueryIconData"},
    {wpclsQueryDefaultHelp_, m(clsQueryDefaultHelp), "wpclsQueryDefaultHelp"},
    {wpclsQueryDefaultView_, m(clsQueryDefaultView), "wpclsQueryDefaultView"},
    {wpclsQueryDetailsInfo_, m(clsQueryDetailsInfo), "wpclsQueryDetailsInfo"},
    {wpclsQueryDetails_, m(clsQueryDetails), "wpclsQueryDetails"},
    {wpclsQueryInstanceFilter_, m(clsQueryInstanceFilter), "wpclsQueryInstanceFilter"},
    {wpclsQueryStyle_, m(clsQueryStyle), "wpclsQueryStyle"},
};

// The shell's methods are introduced all at once: their tokens are their slots.
somStaticClassInfo rootInfo(const char *name, const char *metaclass, const somOverride *methods, int count,
                            somClassDataStructure *classData) {
    // The values are positional and must follow the field order of somStaticClassInfo. A root has
    // no parent and lists no new methods, so its slots are filled from the overrides alone.
    return {name, 1, 2, 0, nullptr, 0, 0, metaclass, methods, count, nullptr, 0, classData, nullptr, nullptr};
}

SOMClass *buildRoot(const somStaticClassInfo &info, int slotsInUse) {
    SOMClass *cls = somBuildClass(1, &info, info.majorVersion, info.minorVersion);
    // somBuildClass numbers new methods from slotCount, and overrides don't raise it. Without this
    // a subclass's first new method would land on a shell slot; with 40 slots in use it gets token
    // 40.
    if (cls && cls->slotCount < slotsInUse)
        cls->slotCount = slotsInUse;
    return cls;
}

// Built on first use, so a setter may run during static initialisation elsewhere. The reference
// serves both for assigning and for testing.
shell::HelpDisplay &helpDisplay() {
    static shell::HelpDisplay display;
    return display;
}
shell::MessageBoxDisplay &messageBoxDisplay() {
    static shell::MessageBoxDisplay display;
    return display;
}

} // namespace

namespace shell {
// Passing an empty function brings the Qt default back, because the callers test the display
// before using it.
void setHelpDisplay(HelpDisplay display) { helpDisplay() = std::move(display); }
void setMessageBoxDisplay(MessageBoxDisplay display) { messageBoxDisplay() = std::move(display); }
} // namespace shell

extern "C" {

somClassDataStructure WPDataFileClassData = {};
somClassDataStructure M_WPDataFileClassData = {};

SOMClass *M_WPDataFileNewClass(int, int) {
    // It must be static: somBuildClass uses this object's address to find the library file that
    // the class came from.
    static const auto info = rootInfo("M_WPDataFile", nullptr, kDataFileClassMethods,
                                      std::size(kDataFileClassMethods), &M_WPDataFileClassData);
    return buildRoot(info, kWPClassMethodCount);
}

SOMClass *WPDataFileNewClass(int, int) {
    // somBuildClass fails when a named metaclass isn't registered yet. Repeating the call is
    // harmless, as a registered name returns the existing class.
    if (!M_WPDataFileNewClass(1, 2))
        return nullptr;
    static const auto info = rootInfo("WPDataFile", "M_WPDataFile", kDataFileMethods,
                                      std::size(kDataFileMethods), &WPDataFileClassData);
    return buildRoot(info, kWPMethodCount);
}

// The default window uses only the panel number; object and library reach only a replacement
// display.
BOOL wpDisplayHelp(SOMObject *object, ULONG panel, const char *helpLibrary) {
    if (helpDisplay())
        return helpDisplay()(object, panel, helpLibrary ? helpLibrary : "");
    // One help window for the process; it stays until the program ends.
    static std::unique_ptr<platform::HelpInstance> help;
    // Created at the first request, so a program with its own display never makes this window.
    if (!help)
        help = std::make_unique<platform::HelpInstance>(QStringLiteral("Pelzor archives"));
    return help->display(static_cast<int>(panel)) == 0 ? TRUE : FALSE;
}

ULONG WinMessageBox(HWND, HWND, const char *text, const char *title, ULONG, ULONG style) {
    if (messageBoxDisplay())
        return messageBoxDisplay()(text ? text : "", title ? title : "", style);
    // Mind the argument order: the replacement display takes text first, the Qt box takes the
    // title first.
    platform::QtMessageBoxes boxes;
    return static_cast<ULONG>(boxes.show(title ? title : "", text ? text : "", static_cast<unsigned>(style)));
}

} // extern "C"

} // namespace wps
