// The object model and the system services a class library imports.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <mutex>

#include "shellclass/shell/shell.h"

namespace wps {
namespace {

// Keeps the process-wide record of classes, the library files they came from and their resources,
// and answers the calls a class library makes to the shell. loadClass opens a library and runs its
// creation entry, which registers the class through somBuildClass. A new class starts from its
// parent's method table, then applies its overrides and adds its new slots. somResolve later picks
// a method by token from the table of the object's class; class objects take the same path through
// their metaclass. The remaining functions serve strings, menus, drag items and trace output from
// that record or from their arguments.
struct Module {
    std::string file;
    const ModuleResources *resources = nullptr;
};

struct Registry {
    std::mutex mutex;
    // Entries are not removed, and the unique_ptr keeps each class at a fixed address while the
    // map grows, so class pointers can be handed out freely.
    std::map<std::string, std::unique_ptr<SOMClass>> classes;
    std::map<std::string, std::string> classFiles; // class name -> library file
    // Only appended to, so a handle keeps its meaning: the first module has handle 1, and 0 stands
    // for none.
    std::vector<Module> modules;                   // handle = index + 1
    std::function<void(const std::string &)> traceSink;
    int classFileLookups = 0;
};

Registry &registry() {
    static Registry r;
    return r;
}

// The file of the loaded library that holds an address, "" for the program.
std::string fileHolding(const void *address) {
    Dl_info info{};
    if (!::dladdr(address, &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
}

// Keeps one entry per file, however many classes a library holds. somBuildClass calls it with the
// registry locked.
void recordModule(Registry &r, const std::string &file, const ModuleResources *resources) {
    for (Module &m : r.modules)
        if (m.file == file) {
            // A later class of the same library without resources must not wipe out those already
            // recorded.
            if (resources)
                m.resources = resources;
            return;
        }
    r.modules.push_back({file, resources});
}

// With two modules, handles 1 and 2 are valid and 3 gives nullptr. Use the pointer at once, since
// a later push_back may move the elements.
const Module *moduleOf(HMODULE handle) {
    Registry &r = registry();
    if (handle == 0 || handle > r.modules.size())
        return nullptr;
    return &r.modules[handle - 1];
}

} // namespace

int SOM_TraceLevel = 0;

namespace shell {

void setTraceSink(std::function<void(const std::string &)> sink) {
    registry().traceSink = std::move(sink);
}

int classFileLookups() { return registry().classFileLookups; }

SOMClass *loadClass(const std::string &libraryPath, const std::string &className, int major,
                    int minor, std::string &error) {
    // RTLD_NOW makes unresolved symbols fail here, not at a later call. The handle stays open
    // because the class's method table points into the library's code.
    void *handle = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Read once into a variable, because dlerror clears the message and a second call would
        // return null.
        const char *why = ::dlerror();
        error = why ? why : "cannot load " + libraryPath;
        return nullptr;
    }
    using NewClass = SOMClass *(*)(int, int);
    // The class name WPDataFile gives WPDataFileNewClass. The lookup needs this exact symbol, so
    // the entry must have C linkage.
    const std::string entry = className + "NewClass";
    auto newClass = reinterpret_cast<NewClass>(::dlsym(handle, entry.c_str()));
    if (!newClass) {
        error = libraryPath + " has no " + entry + ".";
        return nullptr;
    }
    SOMClass *cls = newClass(major, minor);
    if (!cls) {
        error = "The class " + className + " could not be built.";
        return nullptr;
    }
    // The shell initialises a class object once, before its first use.
    static std::mutex initialising;
    // Separate from the registry's mutex, so wpclsInitData may itself build or look up classes. It
    // must not call loadClass on the same thread, which would lock this mutex twice.
    std::lock_guard lock(initialising);
    if (!cls->initialised) {
        cls->initialised = true;
        // Resolved through the metaclass, so the class needs one, either named or inherited from
        // its parent.
        callClassMethod<ClsInitData>(cls, wpclsInitData_);
    }
    return cls;
}

} // namespace shell

extern "C" {

// Registers a class once per name; a second call returns the first result whatever version it asks
// for. Parent and metaclass must be registered before, otherwise the result is nullptr and nothing
// has changed.
SOMClass *somBuildClass(ULONG, const somStaticClassInfo *info, int majorVersion, int minorVersion) {
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    if (auto found = r.classes.find(info->className); found != r.classes.end())
        return found->second.get();

    SOMClass *parent = nullptr;
    if (info->parentName) {
        auto p = r.classes.find(info->parentName);
        if (p == r.classes.end())
            return nullptr;
        parent = p->second.get();
    }
    SOMClass *metaclass = nullptr;
    if (info->metaclassName) {
        auto m = r.classes.find(info->metaclassName);
        if (m == r.classes.end())
            return nullptr;
        metaclass = m->second.get();
    } else if (parent) {
        // Without a metaclass of its own a class shares its parent's, and so inherits its class
        // methods.
        metaclass = parent->cls;
    }

    auto cls = std::make_unique<SOMClass>();
    cls->cls = metaclass;
    cls->name = info->className;
    cls->majorVersion = majorVersion;
    cls->minorVersion = minorVersion;
    cls->parent = parent;
    if (parent) {
        cls->mtab = parent->mtab;
        cls->slotCount = parent->slotCount;
        cls->instanceSize = parent->instanceSize;
    }
    // The table copied from the parent still names the parent as its class object.
    cls->mtab.classObject = cls.get();
    // Own data follows the inherited data: with 16 bytes inherited and 24 added, it starts at
    // offset 16 and the instance takes 40.
    const std::size_t dataStart = cls->instanceSize;
    cls->instanceSize += info->instanceDataSize;
    for (int i = 0; i < info->overrideCount; ++i)
        cls->mtab.entries[info->overrides[i].token] = info->overrides[i].method;
    for (int i = 0; i < info->newMethodCount && cls->slotCount < kMaxMethodSlots; ++i) {
        // Continues the parent's numbering: after 30 inherited slots, two new methods get tokens
        // 30 and 31, which the library reads back from its classData.
        const somMToken token = cls->slotCount++;
        cls->mtab.entries[token] = info->newMethods[i].method;
        info->classData->tokens[i] = token;
    }
    // A class object is an instance of its metaclass, so it carries that class's data, zeroed.
    if (metaclass)
        cls->data.assign(metaclass->instanceSize, 0);

    info->classData->classObject = cls.get();
    if (info->cClassData) {
        // Lets an override reach the parent's version through somParentNumResolve; a root class
        // stores null here.
        info->cClassData->parentMtab[0] = parent ? &parent->mtab : nullptr;
        info->cClassData->instanceDataToken = dataStart;
    }
    const std::string file = fileHolding(info);
    r.classFiles[info->className] = file;
    recordModule(r, file, info->resources);
    // Taken before the move, which leaves cls empty.
    SOMClass *built = cls.get();
    r.classes.emplace(info->className, std::move(cls));
    return built;
}

// Parents are counted from 1. A missing parent or a token out of range gives nullptr.
somMethodPtr somParentNumResolve(const somMethodTab *const *parentMtabs, int parentNumber, somMToken token) {
    const somMethodTab *mtab = parentMtabs[parentNumber - 1];
    return mtab && token >= 0 && token < kMaxMethodSlots ? mtab->entries[token] : nullptr;
}

// Nothing is checked here: the object needs a class and the token must be a valid slot.
somMethodPtr somResolve(SOMObject *object, somMToken token) {
    return object->cls->mtab.entries[token];
}

// The token is the byte offset that somBuildClass stored as instanceDataToken.
void *somDataResolve(SOMObject *object, std::size_t dataToken) { return object->data.data() + dataToken; }

SOMObject *somNew(SOMClass *cls, const char *realName) {
    auto *object = new SOMObject;
    object->cls = cls;
    object->realName = realName;
    // The zeroed data must exist before wpInitData runs, since an override may reach it through
    // somDataResolve. The caller ends the object with somFree.
    object->data.assign(cls->instanceSize, 0);
    shell::callInstanceMethod<shell::InitData>(object, wpInitData_);
    return object;
}

void somFree(SOMObject *object) {
    if (!object)
        return;
    // Runs while the data still exists. The InitData alias fits because both methods have the same
    // signature.
    shell::callInstanceMethod<shell::InitData>(object, wpUnInitData_);
    delete object;
}

int somPrintf(const char *format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // Longer lines are cut to 1023 characters, while n is the full length: 2000 characters
    // formatted return 2000.
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (const auto &sink = registry().traceSink)
        sink(line);
    else
        std::fputs(line, stdout);
    return n;
}

somId somIdFromString(const char *name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<std::string>> ids;
    std::lock_guard lock(mutex);
    // Equal names share one stored string, so they yield the same pointer, valid until the program
    // ends.
    auto &id = ids[name];
    if (!id)
        id = std::make_unique<std::string>(name);
    return id->c_str();
}

const char *somLocateClassFile(somId classId, int, int) {
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // Counts failed lookups as well.
    ++r.classFileLookups;
    auto found = r.classFiles.find(classId);
    return found == r.classFiles.end() ? nullptr : found->second.c_str();
}

ULONG DosQueryModuleHandle(const char *moduleName, HMODULE *module) {
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // The name must equal the recorded path exactly. On a null or unknown name the caller's handle
    // is left untouched.
    for (std::size_t i = 0; moduleName && i < r.modules.size(); ++i)
        if (r.modules[i].file == moduleName) {
            *module = i + 1;
            return 0;
        }
    return 6; // ERROR_INVALID_HANDLE
}

ULONG WinLoadString(HAB, HMODULE module, ULONG id, long max, char *buffer) {
    const Module *m = moduleOf(module);
    if (!m || !m->resources || max <= 0)
        return 0;
    for (int i = 0; i < m->resources->stringCount; ++i) {
        const auto &[sid, text] = m->resources->strings[i];
        if (sid != id)
            continue;
        // max includes the terminator: with max 5, "Archive" becomes "Arch" and 4 is returned.
        const std::size_t n = std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(max - 1));
        std::memcpy(buffer, text, n);
        buffer[n] = '\0';
        return static_cast<ULONG>(n);
    }
    return 0;
}

HAB WinQueryAnchorBlock(HWND) { return 1; }

BOOL wpQueryRealName(SOMObject *object, char *buffer, ULONG *length, BOOL) {
    // On entry length is the buffer size, on success the name's length without terminator: a name
    // of 5 characters needs 6 and reports 5. On failure it stays unchanged.
    if (!buffer || !length || object->realName.size() + 1 > *length)
        return FALSE;
    std::memcpy(buffer, object->realName.c_str(), object->realName.size() + 1);
    *length = static_cast<ULONG>(object->realName.size());
    return TRUE;
}

BOOL wpInsertPopupMenuItems(SOMObject *, HWND menu, ULONG position, HMODULE module, ULONG menuId, ULONG) {
    const Module *m = moduleOf(module);
    auto *popup = static_cast<PopupMenu *>(menu);
    if (!m || !m->resources || !popup)
        return FALSE;
    bool found = false;
    // A position past the end appends.
    std::size_t at = std::min<std::size_t>(position, popup->items.size());
    for (int i = 0; i < m->resources->menuCount; ++i) {
        const MenuResourceItem &item = m->resources->menus[i];
        if (item.menuId != menuId)
            continue;
        // Advancing the position keeps the resource order: two items inserted at 1 land at 1 and
        // 2, and the old item 1 moves to 3.
        popup->items.insert(popup->items.begin() + static_cast<std::ptrdiff_t>(at++), {item.itemId, item.text});
        found = true;
    }
    return found ? TRUE : FALSE;
}

ULONG DrgQueryDragitemCount(DRAGINFO *info) { return info ? static_cast<ULONG>(info->items.size()) : 0; }

BOOL DrgQueryDragitem(DRAGINFO *info, std::size_t, DRAGITEM *item, ULONG index) {
    if (!info || !item || index >= info->items.size())
        return FALSE;
    *item = info->items[index];
    return TRUE;
}

BOOL DrgVerifyRMF(const DRAGITEM *item, const char *mechanism, const char *format) {
    if (!item || !mechanism)
        return FALSE;
    // "<mechanism,format>", or "<mechanism," for any format.
    std::string wanted(1, '<');
    // The opening bracket and comma keep a mechanism from matching inside a longer name. In
    // "<A,B>,<C,D>" the pair A and D is not found, though both words occur.
    wanted.append(mechanism).append(1, ',');
    if (format)
        wanted.append(format).append(1, '>');
    return item->rmf.find(wanted) != std::string::npos ? TRUE : FALSE;
}

ULONG DrgQueryStrName(const DRAGITEM *item, int which, ULONG max, char *buffer) {
    if (!item || !buffer || max == 0)
        return 0;
    // Zero selects the container name, any other value the source name.
    const std::string &text = which == 0 ? item->containerName : item->sourceName;
    const std::size_t n = std::min<std::size_t>(text.size(), max - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<ULONG>(n);
}

} // extern "C"

} // namespace wps
