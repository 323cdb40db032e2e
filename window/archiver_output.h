#pragma once
// The archiver's own words: the last command in its shown form and all it
// printed, in a read-only window whose text can be selected and copied.
#include <string>

#include "core/info.h"
#include "platform/translation.h"

namespace app {

inline constexpr const char *kArchiverOutputTitle = PELZOR_TEXT("Archiver output");
inline constexpr const char *kNoCommandYet = PELZOR_TEXT("No archiver has run yet.");

// The text the window shows: the command, a blank line, the output.
std::string archiverOutputText(const std::string &command, const std::string &output);

// Opens the window (one at a time; a second call brings it up to date).
void showArchiverOutput(INFO &info);

} // namespace app
