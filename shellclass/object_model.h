#pragma once
// The shell's object model, as a class library sees it: class objects with
// method tables, the class data records a class library exports, resolving
// a parent's method, instance data, the method trace; and the services of
// the shell that a data-file class uses (its real name, pop-up menus, help,
// drag information, message boxes, its library's resources).
//
// The shell (the `nolmex` host, or a test) implements all of this and
// exports it; a class library is built against these declarations and
// finds them in the shell's process when the shell loads it, the way a
// desktop shell's class libraries import the shell's own modules.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wps {

using BOOL = int;
using ULONG = unsigned long;
using USHORT = unsigned short;
using MRESULT = unsigned long;
using HWND = void *;
using HMODULE = unsigned long;
using HAB = unsigned long;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// A method's slot in a method table; slots are numbered across a class and
// its ancestors, so a child's table starts as a copy of its parent's.
using somMToken = int;
// Every method is stored as this type and called through its own.
using somMethodPtr = void (*)();
using somId = const char *;

inline constexpr int kMaxMethodSlots = 32;

struct SOMClass;

struct somMethodTab {
    SOMClass *classObject = nullptr;
    somMethodPtr entries[kMaxMethodSlots] = {};
};

// An object: its class, the shell's own data (the file it stands for) and
// the instance data of every class in its tree, one block.
struct SOMObject {
    SOMClass *cls = nullptr;
    std::string realName;
    std::vector<unsigned char> data;
};

// A class object is an object of its metaclass.
struct SOMClass : SOMObject {
    std::string name;
    int majorVersion = 0;
    int minorVersion = 0;
    SOMClass *parent = nullptr;
    std::size_t instanceSize = 0; // with the ancestors' data
    somMethodTab mtab;            // the methods of its instances
    int slotCount = 0;            // slots in use
    bool initialised = false;     // the shell has called its class initialisation
};

// What a class library exports for each class it builds.
struct somClassDataStructure {
    SOMClass *classObject;
    somMToken tokens[4]; // the methods the class introduces, in order
};
struct somCClassDataStructure {
    const somMethodTab *parentMtab[1]; // one parent
    std::size_t instanceDataToken;     // where the class's instance data starts
};

struct somOverride {
    somMToken token;
    somMethodPtr method;
    const char *name; // the method function's name
};
struct somNewMethod {
    const char *descriptor; // "::Class::method"
    somMethodPtr method;
};

// A string, menu or dialog of a class library, reached through its module handle.
struct MenuResourceItem {
    ULONG menuId;
    ULONG itemId;
    const char *text; // "~" marks the mnemonic
};
struct ModuleResources {
    const std::pair<ULONG, const char *> *strings;
    int stringCount;
    const MenuResourceItem *menus;
    int menuCount;
};

// The build data of one class, as somBuildClass reads it.
struct somStaticClassInfo {
    const char *className;
    int majorVersion;
    int minorVersion;
    std::size_t instanceDataSize;
    const char *parentName; // built before this class
    int parentMajorVersion;
    int parentMinorVersion;
    const char *metaclassName; // nullptr: the parent's metaclass
    const somOverride *overrides;
    int overrideCount;
    const somNewMethod *newMethods;
    int newMethodCount;
    somClassDataStructure *classData;
    somCClassDataStructure *cClassData;
    const ModuleResources *resources; // of the library that holds the class
};

// Tokens of the methods the shell's data-file class tree introduces.
enum WPMethod : somMToken {
    wpInitData_, wpUnInitData_, wpSaveState_, wpRestoreState_, wpAddSettingsPages_,
    wpFilterPopupMenu_, wpModifyPopupMenu_, wpMenuItemSelected_, wpMenuItemHelpSelected_,
    wpOpen_, wpDrop_, wpDragOver_, wpSetup_, wpDelete_,
    kWPMethodCount
};
enum WPClassMethod : somMToken {
    wpclsInitData_, wpclsUnInitData_, wpclsQueryTitle_, wpclsQueryIconData_,
    wpclsQueryDefaultHelp_, wpclsQueryDefaultView_, wpclsQueryDetailsInfo_,
    wpclsQueryDetails_, wpclsQueryInstanceFilter_, wpclsQueryStyle_,
    kWPClassMethodCount
};

// Drag information: what is dragged, from where, and how.
struct DRAGITEM {
    std::string containerName; // the folder, with its trailing '/'
    std::string sourceName;    // the name in that folder
    std::string rmf;           // "<DRM_OS2FILE,DRF_TEXT>", "<DRM_OS2FILE,DRF_UNKNOWN>", ...
};
struct DRAGINFO {
    USHORT usOperation = 0;
    std::vector<DRAGITEM> items;
};
inline constexpr USHORT DO_DEFAULT = 0xBFFE;
inline constexpr USHORT DO_COPY = 0x0010;
inline constexpr USHORT DO_MOVE = 0x0020;
inline constexpr MRESULT DOR_DROP = 1;
inline constexpr MRESULT DOR_NEVERDROP = 3;
inline constexpr MRESULT RC_DROP_DROPCOMPLETE = 3;
inline constexpr std::size_t kDragItemSize = 36;

// A pop-up menu as the shell builds it for an object.
struct PopupMenuItem {
    ULONG id;
    std::string text;
};
struct PopupMenu {
    std::vector<PopupMenuItem> items;
};

struct ICONINFO {
    ULONG cb = 28;
    ULONG fFormat = 0;
    const char *pszFileName = nullptr;
    HMODULE hmod = 0;
    ULONG resid = 0;
    ULONG cbIconData = 0;
    const void *pIconData = nullptr;
};
inline constexpr ULONG ICON_RESOURCE = 2;
inline constexpr ULONG kIconInfoSize = 28;

inline constexpr ULONG CTXT_PRINT = 0x0020;
inline constexpr ULONG CLSSTYLE_NEVERPRINT = 0x0080;
inline constexpr ULONG OPEN_DEFAULT = 0x1000;
inline constexpr ULONG MB_OK_ERROR_MOVEABLE = 0x4040; // MB_OK | MB_ERROR | MB_MOVEABLE
inline constexpr ULONG MBID_OK = 1;
inline constexpr ULONG MBID_ERROR = 0xFFFF;
inline HWND const HWND_DESKTOP = reinterpret_cast<HWND>(1); // the desktop: the owner of every box

extern "C" {

// The object model.
SOMClass *somBuildClass(ULONG inheritMask, const somStaticClassInfo *info, int majorVersion,
                        int minorVersion);
somMethodPtr somParentNumResolve(const somMethodTab *const *parentMtabs, int parentNumber,
                                 somMToken token);
somMethodPtr somResolve(SOMObject *object, somMToken token);
void *somDataResolve(SOMObject *object, std::size_t dataToken);
SOMObject *somNew(SOMClass *cls, const char *realName);
void somFree(SOMObject *object);
extern int SOM_TraceLevel;
int somPrintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
somId somIdFromString(const char *name);
// The class manager: the file of the library that holds a class.
const char *somLocateClassFile(somId classId, int majorVersion, int minorVersion);

// System services.
ULONG DosQueryModuleHandle(const char *moduleName, HMODULE *module); // 0: found
ULONG WinLoadString(HAB hab, HMODULE module, ULONG id, long max, char *buffer);
ULONG WinMessageBox(HWND parent, HWND owner, const char *text, const char *title, ULONG id, ULONG style);
HAB WinQueryAnchorBlock(HWND window);

// The shell's data-file classes: creation entries and their class data.
SOMClass *WPDataFileNewClass(int majorVersion, int minorVersion);
SOMClass *M_WPDataFileNewClass(int majorVersion, int minorVersion);
extern somClassDataStructure WPDataFileClassData;
extern somClassDataStructure M_WPDataFileClassData;

// Shell services for data-file objects.
BOOL wpQueryRealName(SOMObject *object, char *buffer, ULONG *length, BOOL qualified);
BOOL wpInsertPopupMenuItems(SOMObject *object, HWND menu, ULONG position, HMODULE module,
                            ULONG menuId, ULONG submenuId);
BOOL wpDisplayHelp(SOMObject *object, ULONG panel, const char *helpLibrary);
ULONG DrgQueryDragitemCount(DRAGINFO *info);
BOOL DrgQueryDragitem(DRAGINFO *info, std::size_t itemSize, DRAGITEM *item, ULONG index);
BOOL DrgVerifyRMF(const DRAGITEM *item, const char *mechanism, const char *format);
// Which: 0 container name, 1 source name. Returns the characters copied.
ULONG DrgQueryStrName(const DRAGITEM *item, int which, ULONG max, char *buffer);

} // extern "C"

// Typed calls through a method table, the way bindings make them.
template <typename Fn, typename Obj, typename... Args>
auto callMethod(somMethodPtr method, Obj *object, Args... args) {
    return reinterpret_cast<Fn>(method)(object, args...);
}

} // namespace wps
