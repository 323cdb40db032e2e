#pragma once
// The program's version, from the build (the project's version in
// CMakeLists.txt): the About box and `pelzor --version` show it.
namespace app {

inline constexpr const char *kVersion = PELZOR_VERSION;

} // namespace app
