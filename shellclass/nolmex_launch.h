#pragma once
// Handing a request to Pelzor: the archive object's instance data, the
// private list file of one request, and starting the program.
#include <string>
#include <vector>

#include "shellclass/object_model.h"

namespace nolmex {

// The instance data of an archive object; it lives only in memory.
struct PelzorFileData {
    char szArchive[256];    // the archive's full name, from set-up and drags
    char szExtractDir[256]; // the directory last confirmed for Extract
};

// Copies the text into a field, cut to fit, always terminated.
template <std::size_t N> void copyField(char (&field)[N], const std::string &text) {
    const std::size_t n = text.size() < N ? text.size() : N - 1;
    text.copy(field, n);
    field[n] = '\0';
}

// The directory of the running program ("" when unknown).
std::string runningProgramDirectory();

enum class LaunchKind { Add = 1, Move = 2, Extract = 3, ExtractHere = 4 };

// The program to start: `ProgramPath` of the user profile when it names a
// program, else the `pelzor` in the fallback directory (by default the
// running program's, where `nolmex` is installed beside `pelzor`); ""
// when neither exists.
std::string pelzorProgram(const std::string &fallbackDirectory = runningProgramDirectory());

// The arguments Pelzor gets for a request, after the program name.
std::vector<std::string> launchArguments(LaunchKind kind, bool recurse, const std::string &archive,
                                         const std::string &extractDir, const std::string &listFile);

// Starts Pelzor for the object's archive, detached, in the archive's folder.
// False when it was not started; the user has been told why.
bool launch(wps::SOMObject *self, const PelzorFileData &data, LaunchKind kind, bool recurse,
            const std::string &listFile);

// Writes the names to a private list file, one per line, and launches an add
// or move with it. A name holding a line end would read back as other names:
// such a request is refused with a message. The list file is removed again
// when Pelzor could not be started (Pelzor removes it once it has read it).
bool launchWithList(wps::SOMObject *self, const PelzorFileData &data, LaunchKind kind, bool recurse,
                    const std::vector<std::string> &names);

// The archive "Add to ZIP archive..." proposes for the chosen files: the
// first one's name, a file's without its extension, with ".zip", in its
// folder ("/d/Holiday note.txt" -> "/d/Holiday note.zip", "/d/new folder" ->
// "/d/new folder.zip").
std::string proposedZipArchive(const std::string &firstChosen);

// Puts "Empty archive file" into a new or empty file; a file holding data
// stays as it is. False when the file could not be opened.
bool writePlaceholderIfEmpty(const std::string &path);

inline constexpr const char *kPlaceholderText = "Empty archive file";

} // namespace nolmex
