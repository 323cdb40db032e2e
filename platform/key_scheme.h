#pragma once
// Which keys the menus, accelerators and tool tips show and take: each
// command table holds a column for each scheme.
namespace platform {

enum class KeyScheme {
    Classic, // the program's own keys of old (Ctrl+A adds, Ctrl+C closes)
    Desktop, // what GTK and KDE programs use (Ctrl+A selects all, Ctrl+Q quits)
};

} // namespace platform
