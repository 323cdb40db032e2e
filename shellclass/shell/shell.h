#pragma once
// What the shell side of the object model offers its own program (the
// `nolmex` host, tests): where the method trace goes, how help and message
// boxes are shown, loading a class library, and what the class manager was
// asked.
#include <functional>
#include <string>

#include "shellclass/object_model.h"

namespace wps::shell {

// The trace lines of somPrintf; standard output unless set.
void setTraceSink(std::function<void(const std::string &)> sink);

// Help panels of a help library, and message boxes; both have Qt defaults
// (the help window, a modal box) and tests record them instead.
using HelpDisplay = std::function<BOOL(SOMObject *, ULONG panel, const std::string &library)>;
void setHelpDisplay(HelpDisplay display);
using MessageBoxDisplay = std::function<ULONG(const std::string &text, const std::string &title, ULONG style)>;
void setMessageBoxDisplay(MessageBoxDisplay display);

// Loads a class library (its file path) and returns the class its
// creation entry builds, or nullptr with the reason in `error`.
SOMClass *loadClass(const std::string &libraryPath, const std::string &className, int major,
                    int minor, std::string &error);

// How often the class manager was asked for a class's file.
int classFileLookups();

// The class of a class object (its metaclass's methods are the class methods).
template <typename Fn, typename... Args>
auto callClassMethod(SOMClass *cls, somMToken token, Args... args) {
    return callMethod<Fn>(somResolve(cls, token), cls, args...);
}
template <typename Fn, typename... Args>
auto callInstanceMethod(SOMObject *object, somMToken token, Args... args) {
    return callMethod<Fn>(somResolve(object, token), object, args...);
}

// The typed forms of the data-file methods, for the shell's calls.
using InitData = void (*)(SOMObject *);
using FilterPopupMenu = ULONG (*)(SOMObject *, ULONG, HWND, BOOL);
using ModifyPopupMenu = BOOL (*)(SOMObject *, HWND, HWND, ULONG);
using MenuItemSelected = BOOL (*)(SOMObject *, HWND, ULONG);
using MenuItemHelpSelected = BOOL (*)(SOMObject *, ULONG);
using DragOver = MRESULT (*)(SOMObject *, HWND, DRAGINFO *);
using Drop = MRESULT (*)(SOMObject *, HWND, DRAGINFO *, DRAGITEM *);
using Setup = BOOL (*)(SOMObject *, const char *);
using SaveState = BOOL (*)(SOMObject *);
using RestoreState = BOOL (*)(SOMObject *, ULONG);
using AddSettingsPages = BOOL (*)(SOMObject *, HWND);
using Open = HWND (*)(SOMObject *, HWND, ULONG, ULONG);
using Delete = ULONG (*)(SOMObject *, ULONG);
using ClsInitData = void (*)(SOMClass *);
using ClsQueryTitle = const char *(*)(SOMClass *);
using ClsQueryIconData = ULONG (*)(SOMClass *, ICONINFO *);
using ClsQueryDefaultHelp = BOOL (*)(SOMClass *, ULONG *, char *);
using ClsQueryULong = ULONG (*)(SOMClass *);
using ClsQueryDetailsInfo = ULONG (*)(SOMClass *, void **, ULONG *);
using ClsQueryDetails = void *(*)(SOMClass *);
using ClsQueryText = const char *(*)(SOMClass *);
using ClsQueryModuleHandle = HMODULE (*)(SOMClass *);

} // namespace wps::shell
