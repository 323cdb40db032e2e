// The archive class library: the class PelzorFile, a data-file class for
// ZIP archives, and its metaclass M_PelzorFile. Archive objects get
// "Extract files...", "Extract here" and "Add files..." menu items, accept dropped files,
// and hand every request to Pelzor by starting it with switches.
#include <atomic>
#include <cstring>

#include "shellclass/nolmex_dialogs.h"
#include "shellclass/nolmex_launch.h"
#include "shellclass/nolmex_resources.h"

using namespace wps;

// The six names the library exports: the class data records and creation
// entries of the class and its metaclass.
extern "C" {
// C linkage keeps these names unmangled, so they can be found by name. The records start zeroed
// and are handed to somBuildClass through kPelzorFileInfo and kMetaclassInfo; the parent tables
// and tokens read from them below are of use only after the class has been built.
__attribute__((visibility("default"))) somCClassDataStructure M_PelzorFileCClassData = {};
__attribute__((visibility("default"))) somClassDataStructure PelzorFileClassData = {};
__attribute__((visibility("default"))) somCClassDataStructure PelzorFileCClassData = {};
__attribute__((visibility("default"))) somClassDataStructure M_PelzorFileClassData = {};
__attribute__((visibility("default"))) SOMClass *PelzorFileNewClass(int majorVersion, int minorVersion);
__attribute__((visibility("default"))) SOMClass *M_PelzorFileNewClass(int majorVersion, int minorVersion);
}

namespace nolmex {
namespace {

constexpr const char *kSourceName = "NOLMEX";
constexpr const char *kClassName = "PelzorFile";
constexpr const char *kMetaclassName = "M_PelzorFile";
constexpr const char *kInstanceFilter = "*.ZIP";
// Both the size of szClassTitle and the limit given to WinLoadString, so the two cannot disagree.
constexpr std::size_t kTitleChars = 260;
// The limits InputBox gets for the typed directory and, in the next constant, for the typed file
// names.
constexpr ULONG kExtractMaxLength = 255;
constexpr ULONG kAddMaxLength = 255;

const std::pair<ULONG, const char *> kStrings[] = {{IDS_TITLE, "Archive.ZIP"}};
// The rows are picked by index, so a further row in kMenuTable has to be added here as well.
constexpr wps::MenuResourceItem kMenus[] = {kMenuTable[0].item, kMenuTable[1].item, kMenuTable[2].item};
// The menus are counted by std::size, but the number of strings is written out: a second entry in
// kStrings needs the 1 changed.
constexpr ModuleResources kResources = {kStrings, 1, kMenus, static_cast<int>(std::size(kMenus))};

// Zero means not found yet. The handle is kept for the life of the process once
// NolmexM_clsQueryModuleHandle has found it.
std::atomic<HMODULE> hmodNolmex{0};
// Has a usable title from the start, so a title query that comes before NolmexM_wpclsInitData
// still gets an answer.
char szClassTitle[kTitleChars] = "Archive";

// Prints only when the SOM trace level is above zero, so the calls can stay in every method at the
// cost of one comparison.
void trace(int line, const char *className, const char *function) {
    if (SOM_TraceLevel > 0)
        somPrintf("\"%s\": %d:\tIn %s:%s \n", kSourceName, line, className, function);
}
// Macros, so that __LINE__ is the line of the calling method; inside trace() it would be the same
// number each time.
#define NOLMEX_TRACE(fn) trace(__LINE__, kClassName, fn)
#define NOLMEXM_TRACE(fn) trace(__LINE__, kMetaclassName, fn)

// A parent's method, resolved once and kept.
template <const somCClassDataStructure &CData, somMToken Token, typename Fn> Fn parent() {
    // Each combination of class record, token and function type has its own static, so methods do
    // not share a slot. Two threads may both find it empty, but they make the same lookup and
    // store the same result.
    static std::atomic<somMethodPtr> resolved{nullptr};
    somMethodPtr method = resolved.load();
    if (!method) {
        // Reads parentMtab, so the first call must come after the class is built. A null result is
        // not kept as an answer: the next call looks it up again.
        method = somParentNumResolve(CData.parentMtab, 1, Token);
        resolved.store(method);
    }
    // The compiler cannot check this cast. Fn, as spelled by the caller, has to match the method
    // behind the token in its parameters and result.
    return reinterpret_cast<Fn>(method);
}

// The pointer leads into the object's own storage: the object owns it, and it must not be freed or
// kept beyond the object's life.
PelzorFileData *dataOf(SOMObject *self) {
    return static_cast<PelzorFileData *>(somDataResolve(self, PelzorFileCClassData.instanceDataToken));
}

HMODULE queryModuleHandle(SOMClass *cls);

// --- the metaclass ---------------------------------------------------------

HMODULE NolmexM_clsQueryModuleHandle(SOMClass *) {
    NOLMEXM_TRACE("NolmexM_clsQueryModuleHandle");
    if (const HMODULE kept = hmodNolmex.load())
        return kept;
    const somId id = somIdFromString(kClassName);
    // Asks for version 1.2, the same numbers kPelzorFileInfo declares; they have to change
    // together.
    const char *file = somLocateClassFile(id, 1, 2);
    HMODULE found = 0;
    // A failure is not remembered, so a later call tries again.
    if (!file || DosQueryModuleHandle(file, &found) != 0)
        return 0;
    hmodNolmex.store(found);
    return found;
}

HMODULE queryModuleHandle(SOMClass *cls) {
    using Fn = HMODULE (*)(SOMClass *);
    // Goes through the method table instead of calling NolmexM_clsQueryModuleHandle directly, so a
    // metaclass derived from this one can override it. Token 0 belongs to the first entry of
    // kMetaclassNewMethods, which must stay first.
    return reinterpret_cast<Fn>(somResolve(cls, M_PelzorFileClassData.tokens[0]))(cls);
}

void NolmexM_wpclsInitData(SOMClass *self) {
    NOLMEXM_TRACE("NolmexM_wpclsInitData");
    // The parent sets up its class data first, as the title query further down may rely on it.
    parent<M_PelzorFileCClassData, wpclsInitData_, void (*)(SOMClass *)>()(self);
    const ULONG n = WinLoadString(WinQueryAnchorBlock(HWND_DESKTOP), queryModuleHandle(self), IDS_TITLE,
                                  kTitleChars, szClassTitle);
    // Zero characters means the string could not be loaded; the parent's title is taken instead,
    // or an empty one if it has none.
    if (n == 0) {
        const char *parentTitle = parent<M_PelzorFileCClassData, wpclsQueryTitle_, const char *(*)(SOMClass *)>()(self);
        std::strncpy(szClassTitle, parentTitle ? parentTitle : "", kTitleChars - 1);
        // strncpy adds no closing zero when the source fills the space. At most 259 characters are
        // copied, and index 259 takes the zero.
        szClassTitle[kTitleChars - 1] = '\0';
    }
}

void NolmexM_wpclsUnInitData(SOMClass *self) {
    NOLMEXM_TRACE("NolmexM_wpclsUnInitData");
    // Only passes the call on: the title is a static array and the module handle is merely kept,
    // so there is nothing to release.
    parent<M_PelzorFileCClassData, wpclsUnInitData_, void (*)(SOMClass *)>()(self);
}

const char *NolmexM_wpclsQueryTitle(SOMClass *self) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryTitle");
    // The title is empty only if neither the resource nor the parent gave one at start-up; in that
    // case the parent is asked afresh.
    if (szClassTitle[0] != '\0')
        return szClassTitle;
    return parent<M_PelzorFileCClassData, wpclsQueryTitle_, const char *(*)(SOMClass *)>()(self);
}

ULONG NolmexM_wpclsQueryIconData(SOMClass *self, ICONINFO *pIconInfo) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryIconData");
    // Without a structure only the size is returned, so a caller can ask how much room it needs.
    // The icon is described by module and resource id, not as loaded data.
    if (pIconInfo) {
        pIconInfo->fFormat = ICON_RESOURCE;
        pIconInfo->hmod = queryModuleHandle(self);
        pIconInfo->resid = IDI_ARCHIVE;
    }
    return kIconInfoSize;
}

BOOL NolmexM_wpclsQueryDefaultHelp(SOMClass *, ULONG *pHelpPanelId, char *pszHelpLibrary) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryDefaultHelp");
    // Either output may be null and is then left out. A library buffer that is passed must have
    // room for kHelpLibrary and its closing zero.
    if (pHelpPanelId)
        *pHelpPanelId = kDefaultHelpPanel;
    if (pszHelpLibrary)
        std::strcpy(pszHelpLibrary, kHelpLibrary);
    return TRUE;
}

ULONG NolmexM_wpclsQueryDefaultView(SOMClass *) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryDefaultView");
    return OPEN_DEFAULT;
}

ULONG NolmexM_wpclsQueryDetailsInfo(SOMClass *self, void **ppClassFieldInfo, ULONG *pSize) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryDetailsInfo");
    // Handed on unchanged, as is wpclsQueryDetails: the class adds no columns of its own to the
    // details view.
    return parent<M_PelzorFileCClassData, wpclsQueryDetailsInfo_, ULONG (*)(SOMClass *, void **, ULONG *)>()(
        self, ppClassFieldInfo, pSize);
}

void *NolmexM_wpclsQueryDetails(SOMClass *self) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryDetails");
    return parent<M_PelzorFileCClassData, wpclsQueryDetails_, void *(*)(SOMClass *)>()(self);
}

const char *NolmexM_wpclsQueryInstanceFilter(SOMClass *) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryInstanceFilter");
    // Points to a constant, which the caller must neither change nor free.
    return kInstanceFilter;
}

ULONG NolmexM_wpclsQueryStyle(SOMClass *self) {
    NOLMEXM_TRACE("NolmexM_wpclsQueryStyle");
    // Adds one bit and keeps the parent's others. Nolmex_wpFilterPopupMenu does the matching work
    // on the object's side by taking the print item out of the menu.
    return parent<M_PelzorFileCClassData, wpclsQueryStyle_, ULONG (*)(SOMClass *)>()(self) | CLSSTYLE_NEVERPRINT;
}

// --- the class ---------------------------------------------------------------

HMODULE moduleOf(SOMObject *self) { return queryModuleHandle(self->cls); }

void Nolmex_wpInitData(SOMObject *self) {
    PelzorFileData *data = dataOf(self);
    NOLMEX_TRACE("Nolmex_wpInitData");
    // Cleared before the parent runs, so that nothing stored through this object's other methods
    // during the parent's call is wiped. PelzorFileData has to remain plain data for memset to be
    // valid.
    std::memset(data, 0, sizeof *data);
    parent<PelzorFileCClassData, wpInitData_, void (*)(SOMObject *)>()(self);
}

void Nolmex_wpUnInitData(SOMObject *self) {
    NOLMEX_TRACE("Nolmex_wpUnInitData");
    parent<PelzorFileCClassData, wpUnInitData_, void (*)(SOMObject *)>()(self);
}

BOOL Nolmex_wpSaveState(SOMObject *self) {
    NOLMEX_TRACE("Nolmex_wpSaveState");
    // Stores nothing of PelzorFileData, and wpRestoreState reads nothing back, so the extract
    // directory and archive name last no longer than the object in memory.
    return parent<PelzorFileCClassData, wpSaveState_, BOOL (*)(SOMObject *)>()(self);
}

BOOL Nolmex_wpRestoreState(SOMObject *self, ULONG ulReserved) {
    NOLMEX_TRACE("Nolmex_wpRestoreState");
    return parent<PelzorFileCClassData, wpRestoreState_, BOOL (*)(SOMObject *, ULONG)>()(self, ulReserved);
}

BOOL Nolmex_wpAddSettingsPages(SOMObject *self, HWND hwndNotebook) {
    NOLMEX_TRACE("Nolmex_wpAddSettingsPages");
    // Turns any non-zero answer of the parent into exactly TRUE.
    return parent<PelzorFileCClassData, wpAddSettingsPages_, BOOL (*)(SOMObject *, HWND)>()(self, hwndNotebook)
               ? TRUE
               : FALSE;
}

ULONG Nolmex_wpFilterPopupMenu(SOMObject *self, ULONG ulFlags, HWND hwndCnr, BOOL fMultiSelect) {
    NOLMEX_TRACE("Nolmex_wpFilterPopupMenu");
    // Clears just the print flag; the other items remain as the parent decided.
    return parent<PelzorFileCClassData, wpFilterPopupMenu_, ULONG (*)(SOMObject *, ULONG, HWND, BOOL)>()(
               self, ulFlags, hwndCnr, fMultiSelect) &
           ~CTXT_PRINT;
}

BOOL Nolmex_wpModifyPopupMenu(SOMObject *self, HWND hwndMenu, HWND hwndCnr, ULONG iPosition) {
    NOLMEX_TRACE("Nolmex_wpModifyPopupMenu");
    const HMODULE module = moduleOf(self);
    // The Add menu goes in first, while iPosition still counts the menu as it was passed in. Had
    // Extract been put at 0 before it, an iPosition of 3 would mean a place one item too early.
    wpInsertPopupMenuItems(self, hwndMenu, iPosition, module, IDM_ADD_MENU, 0);
    wpInsertPopupMenuItems(self, hwndMenu, 0, module, IDM_EXTRACT_MENU, 0);
    return parent<PelzorFileCClassData, wpModifyPopupMenu_, BOOL (*)(SOMObject *, HWND, HWND, ULONG)>()(
        self, hwndMenu, hwndCnr, iPosition);
}

void extractRequest(SOMObject *self, PelzorFileData *data) {
    std::string directory;
    // Anything but OK, a box that failed to open included, leaves the stored directory as it was
    // and starts nothing.
    if (InputBox(moduleOf(self), HWND_DESKTOP, PELZOR_TEXT("Extract files from archive"),
                 PELZOR_TEXT("Specify the directory to extract to:"),
                 &directory, kExtractMaxLength, InputChooser::Folder) != DID_OK)
        return;
    // The directory travels in the object's record, not in the empty last argument, so it must be
    // copied before the launch.
    copyField(data->szExtractDir, directory);
    launch(self, *data, LaunchKind::Extract, true, {});
}

void addRequest(SOMObject *self, PelzorFileData *data) {
    // The text of the box goes on as one list entry and is not split here, unlike a drop, which
    // makes an entry for each item.
    std::string files;
    if (InputBox(moduleOf(self), HWND_DESKTOP, PELZOR_TEXT("Add files to archive"),
                 PELZOR_TEXT("Specify the files you wish to add:"), &files,
                 kAddMaxLength, InputChooser::File) != DID_OK)
        return;
    // An add from the menu always asks for subdirectories.
    launchWithList(self, *data, LaunchKind::Add, true, {files});
}

BOOL Nolmex_wpMenuItemSelected(SOMObject *self, HWND hwndFrame, ULONG ulMenuId) {
    PelzorFileData *data = dataOf(self);
    NOLMEX_TRACE("Nolmex_wpMenuItemSelected");
    // The class's own ids answer TRUE even if the user cancels the box, because the request has
    // been dealt with; other ids belong to the parent.
    switch (ulMenuId) {
    case IDM_EXTRACT:
        extractRequest(self, data);
        return TRUE;
    case IDM_ADD:
        addRequest(self, data);
        return TRUE;
    case IDM_EXTRACT_HERE:
        // Nothing to ask: Pelzor decides the folder from the listing.
        launch(self, *data, LaunchKind::ExtractHere, false, {});
        return TRUE;
    default:
        return parent<PelzorFileCClassData, wpMenuItemSelected_, BOOL (*)(SOMObject *, HWND, ULONG)>()(
            self, hwndFrame, ulMenuId);
    }
}

BOOL Nolmex_wpMenuItemHelpSelected(SOMObject *self, ULONG MenuId) {
    NOLMEX_TRACE("Nolmex_wpMenuItemHelpSelected");
    // An id without a help panel gives 0, and the answer is then FALSE with no help shown.
    const ULONG panel = helpPanelOf(MenuId);
    return panel ? wpDisplayHelp(self, panel, kHelpLibrary) : FALSE;
}

HWND Nolmex_wpOpen(SOMObject *self, HWND hwndCnr, ULONG ulView, ULONG param) {
    NOLMEX_TRACE("Nolmex_wpOpen");
    return parent<PelzorFileCClassData, wpOpen_, HWND (*)(SOMObject *, HWND, ULONG, ULONG)>()(self, hwndCnr,
                                                                                               ulView, param);
}

// Asks only for the file mechanism and names no format, so items not offered as files are refused
// in wpDragOver.
bool offersFile(const DRAGITEM &item) { return DrgVerifyRMF(&item, "DRM_OS2FILE", nullptr) != FALSE; }

// In the calls below, 0 asks for the item's container folder and 1 for its name in that folder.
std::string stringOf(const DRAGITEM &item, int which) {
    char buffer[4096];
    DrgQueryStrName(&item, which, sizeof buffer, buffer);
    return buffer;
}

std::string realNameOf(SOMObject *self) {
    char buffer[4096];
    ULONG length = sizeof buffer;
    // TRUE asks for the full path. A failure gives an empty string, which wpSetup tests for.
    return wpQueryRealName(self, buffer, &length, TRUE) ? std::string(buffer) : std::string();
}

// A folder name without its trailing '/', for comparing with a file name.
std::string withoutSlash(std::string path) {
    // The size test keeps the root: "/" stays as it is, while "/tmp/" becomes "/tmp".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

MRESULT Nolmex_wpDragOver(SOMObject *self, HWND, DRAGINFO *pdrgInfo) {
    PelzorFileData *data = dataOf(self);
    NOLMEX_TRACE("Nolmex_wpDragOver");
    // Starts as a yes and can only turn into a no, so one unsuitable item refuses the whole drag.
    MRESULT answer = DOR_DROP;
    const ULONG count = DrgQueryDragitemCount(pdrgInfo);
    for (ULONG i = 0; i < count; ++i) {
        DRAGITEM item;
        DrgQueryDragitem(pdrgInfo, kDragItemSize, &item, i);
        if (!offersFile(item))
            answer = DOR_NEVERDROP;
        // The slash is taken off so that the join below puts in exactly one: container "/tmp/" and
        // name "a.zip" are compared as "/tmp/a.zip".
        const std::string container = withoutSlash(stringOf(item, 0));
        const std::string archive = realNameOf(self);
        copyField(data->szArchive, archive);
        // Names are case-sensitive here. The archive itself is never
        // dropped into itself.
        if (container == archive || container + "/" + stringOf(item, 1) == archive)
            answer = DOR_NEVERDROP;
    }
    // Two 16-bit halves in one result, with the drop answer in the low one. The unsigned suffix
    // matters: shifted by 16, 0xBFFF does not fit a signed 32-bit int.
    return answer | (0xBFFFul << 16);
}

MRESULT Nolmex_wpDrop(SOMObject *self, HWND, DRAGINFO *pdrgInfo, DRAGITEM *) {
    PelzorFileData *data = dataOf(self);
    NOLMEX_TRACE("Nolmex_wpDrop");
    // Only the box's starting values: a copying drag suggests Add, any other Move, and saving
    // directories is on. The box gets both by address, and what it leaves there decides the
    // launch.
    ULONG add = (pdrgInfo->usOperation & DO_COPY) ? 1 : 0;
    ULONG saveDirs = 1;
    // A box that could not be shown confirms nothing: it counts as Cancel.
    if (AddFilesBox(moduleOf(self), HWND_DESKTOP, &add, &saveDirs) != DID_OK)
        return RC_DROP_DROPCOMPLETE;
    std::vector<std::string> lines;
    const ULONG count = DrgQueryDragitemCount(pdrgInfo);
    // Container and name are joined without a separator, so the container must bring its own
    // trailing slash: "/tmp/" and "a.txt" give "/tmp/a.txt".
    for (ULONG i = 0; i < count; ++i) {
        DRAGITEM item;
        DrgQueryDragitem(pdrgInfo, kDragItemSize, &item, i);
        // A folder too is one line, its own full path: Pelzor adds it
        // whole, under its own name.
        lines.push_back(stringOf(item, 0) + stringOf(item, 1));
    }
    launchWithList(self, *data, add ? LaunchKind::Add : LaunchKind::Move, saveDirs != 0, lines);
    return RC_DROP_DROPCOMPLETE;
}

BOOL Nolmex_wpSetup(SOMObject *self, const char *pszSetupString) {
    PelzorFileData *data = dataOf(self);
    NOLMEX_TRACE("Nolmex_wpSetup");
    const std::string name = realNameOf(self);
    // Both steps need a path. An object whose real name cannot be had goes straight to the parent,
    // which handles the setup string in either case.
    if (!name.empty()) {
        copyField(data->szArchive, name);
        writePlaceholderIfEmpty(name);
    }
    return parent<PelzorFileCClassData, wpSetup_, BOOL (*)(SOMObject *, const char *)>()(self, pszSetupString);
}

ULONG Nolmex_wpDelete(SOMObject *self, ULONG fConfirmations) {
    NOLMEX_TRACE("Nolmex_wpDelete");
    return parent<PelzorFileCClassData, wpDelete_, ULONG (*)(SOMObject *, ULONG)>()(self, fConfirmations);
}

// Brings functions of different signatures to the one pointer type the tables hold; parent() does
// the reverse for the methods it calls.
template <typename Fn> somMethodPtr m(Fn fn) { return reinterpret_cast<somMethodPtr>(fn); }

// A row ties a parent's method token to the function that replaces it. The cast hides signature
// mistakes from the compiler, so a new function has to be checked against its method by hand. The
// length is taken by std::size, so adding a row is enough.
const somOverride kPelzorFileOverrides[] = {
    {wpInitData_, m(Nolmex_wpInitData), "Nolmex_wpInitData"},
    {wpUnInitData_, m(Nolmex_wpUnInitData), "Nolmex_wpUnInitData"},
    {wpSaveState_, m(Nolmex_wpSaveState), "Nolmex_wpSaveState"},
    {wpRestoreState_, m(Nolmex_wpRestoreState), "Nolmex_wpRestoreState"},
    {wpAddSettingsPages_, m(Nolmex_wpAddSettingsPages), "Nolmex_wpAddSettingsPages"},
    {wpFilterPopupMenu_, m(Nolmex_wpFilterPopupMenu), "Nolmex_wpFilterPopupMenu"},
    {wpModifyPopupMenu_, m(Nolmex_wpModifyPopupMenu), "Nolmex_wpModifyPopupMenu"},
    {wpMenuItemSelected_, m(Nolmex_wpMenuItemSelected), "Nolmex_wpMenuItemSelected"},
    {wpMenuItemHelpSelected_, m(Nolmex_wpMenuItemHelpSelected), "Nolmex_wpMenuItemHelpSelected"},
    {wpOpen_, m(Nolmex_wpOpen), "Nolmex_wpOpen"},
    {wpDrop_, m(Nolmex_wpDrop), "Nolmex_wpDrop"},
    {wpDragOver_, m(Nolmex_wpDragOver), "Nolmex_wpDragOver"},
    {wpSetup_, m(Nolmex_wpSetup), "Nolmex_wpSetup"},
    {wpDelete_, m(Nolmex_wpDelete), "Nolmex_wpDelete"},
};

const somOverride kMetaclassOverrides[] = {
    {wpclsInitData_, m(NolmexM_wpclsInitData), "NolmexM_wpclsInitData"},
    {wpclsUnInitData_, m(NolmexM_wpclsUnInitData), "NolmexM_wpclsUnInitData"},
    {wpclsQueryTitle_, m(NolmexM_wpclsQueryTitle), "NolmexM_wpclsQueryTitle"},
    {wpclsQueryIconData_, m(NolmexM_wpclsQueryIconData), "NolmexM_wpclsQueryIconData"},
    {wpclsQueryDefaultHelp_, m(NolmexM_wpclsQueryDefaultHelp), "NolmexM_wpclsQueryDefaultHelp"},
    {wpclsQueryDefaultView_, m(NolmexM_wpclsQueryDefaultView), "NolmexM_wpclsQueryDefaultView"},
    {wpclsQueryDetailsInfo_, m(NolmexM_wpclsQueryDetailsInfo), "NolmexM_wpclsQueryDetailsInfo"},
    {wpclsQueryDetails_, m(NolmexM_wpclsQueryDetails), "NolmexM_wpclsQueryDetails"},
    {wpclsQueryInstanceFilter_, m(NolmexM_wpclsQueryInstanceFilter), "NolmexM_wpclsQueryInstanceFilter"},
    {wpclsQueryStyle_, m(NolmexM_wpclsQueryStyle), "NolmexM_wpclsQueryStyle"},
};

// Methods the metaclass introduces rather than overrides. Their order counts, because
// queryModuleHandle uses token 0.
const somNewMethod kMetaclassNewMethods[] = {
    {"::M_PelzorFile::clsQueryModuleHandle", m(NolmexM_clsQueryModuleHandle)},
};

// The fields go by position: name, version 1.2, size of the instance data, then the parent with
// its version and the metaclass. That size reserves the record dataOf returns. The null and 0
// after the overrides say that the class introduces no methods.
somStaticClassInfo kPelzorFileInfo = {
    kClassName, 1, 2, sizeof(PelzorFileData), "WPDataFile", 1, 2, kMetaclassName,
    kPelzorFileOverrides, static_cast<int>(std::size(kPelzorFileOverrides)), nullptr, 0,
    &PelzorFileClassData, &PelzorFileCClassData, &kResources,
};

// The instance size is 0 because the metaclass keeps its state in hmodNolmex and szClassTitle, not
// in the class object.
somStaticClassInfo kMetaclassInfo = {
    kMetaclassName, 1, 2, 0, "M_WPDataFile", 1, 2, nullptr,
    kMetaclassOverrides, static_cast<int>(std::size(kMetaclassOverrides)),
    kMetaclassNewMethods, static_cast<int>(std::size(kMetaclassNewMethods)),
    &M_PelzorFileClassData, &M_PelzorFileCClassData, &kResources,
};

} // namespace
} // namespace nolmex

extern "C" {

SOMClass *M_PelzorFileNewClass(int majorVersion, int minorVersion) {
    // The parent metaclass must exist before a class can be built on it; if it does not, null
    // tells the caller that nothing was made.
    if (!M_WPDataFileNewClass(1, 2))
        return nullptr;
    return somBuildClass(1, &nolmex::kMetaclassInfo, majorVersion, minorVersion);
}

SOMClass *PelzorFileNewClass(int majorVersion, int minorVersion) {
    // The parent class comes first, then the metaclass that kPelzorFileInfo refers to by name. If
    // the parent fails, the metaclass is not attempted. Both are asked for at version 1.2, while
    // the caller's own numbers go to somBuildClass.
    if (!WPDataFileNewClass(1, 2) || !M_PelzorFileNewClass(1, 2))
        return nullptr;
    return somBuildClass(1, &nolmex::kPelzorFileInfo, majorVersion, minorVersion);
}

} // extern "C"
