#pragma once
// The program's command line:
//   pelzor                                  nothing opened
//   pelzor ARCHIVE                          open the archive
//   pelzor -add|-move [-r] ARCHIVE @LIST    add (or move) the files the list names
//   pelzor -extract ARCHIVE DIRECTORY       extract every entry into the directory
//   pelzor -extracthere ARCHIVE...          extract each archive beside itself
// The switch form is what the file-manager integration starts.
#include <string>
#include <string_view>
#include <vector>

#include "core/info.h"

namespace platform {
class MessageBoxes;
}

namespace app {

// One form of the command line, as `--help` and the man page show it.
struct CommandLineForm {
    std::string_view usage;   // "-extract ARCHIVE DIRECTORY"
    std::string_view meaning; // one line
};

inline constexpr std::string_view kHelpSwitch = "--help";
inline constexpr std::string_view kVersionSwitch = "--version";
inline constexpr std::string_view kExtractHereSwitch = "-extracthere";

// What `pelzor --help` prints: a usage line and each form with its meaning.
std::string helpText();

// Fills the record from the words after the program name. Returns false
// when the words are unusable; the reason has been shown as an error box.
bool interpretCommandLine(const std::vector<std::string> &words, INFO &info,
                          platform::MessageBoxes &boxes);

// True for the placeholder a new archive object of the file manager holds:
// a file that is not an archive and whose first line says "Empty". A real
// archive never counts, whatever its bytes spell.
bool isEmptyArchivePlaceholder(const std::string &path);

} // namespace app
