/*
 * Turns a request on an archive object into a detached run of the external program. launchWithList
 * first writes the file names to a request file and then calls launch, which finds the program,
 * builds its arguments and starts it in the archive's folder. Failures on this path are shown to
 * the user where they occur, so callers only need the returned bool. Two separate helpers propose
 * a name for a new ZIP archive and fill an empty file with placeholder text.
 */
#include "shellclass/nolmex_launch.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_helpers.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/shell.h"
#include "platform/work_dir.h"
#include "platform/translation.h"

namespace nolmex {
namespace {

namespace fs = std::filesystem;

constexpr const char *kNoProgram = PELZOR_TEXT("Unable to find the path to PELZOR.EXE. Please run Pelzor and try again.");

void showError(const std::string &text) {
    wps::WinMessageBox(wps::HWND_DESKTOP, wps::HWND_DESKTOP, text.c_str(), PELZOR_TEXT("Error"), 1, wps::MB_OK_ERROR_MOVEABLE);
}

// Gives an empty string when the shell cannot supply the name.
std::string realNameOf(wps::SOMObject *self) {
    char buffer[4096];
    wps::ULONG length = sizeof buffer;
    return wps::wpQueryRealName(self, buffer, &length, wps::TRUE) ? std::string(buffer) : std::string();
}

bool holdsLineEnd(const std::string &name) { return name.find_first_of("\r\n") != std::string::npos; }

} // namespace

// The link names the executable of the current process, so code in a loaded library gets the host
// program's directory.
std::string runningProgramDirectory() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

std::string pelzorProgram(const std::string &fallbackDirectory) {
    const platform::Profile user(platform::userProfilePath());
    std::string configured = user.readString(platform::kPelzorApp, platform::kProgramPathKey, "");
    // Trimming comes before the empty test, so a setting of blanks counts as unset. A configured
    // program that is not found also falls through to the fallback directory.
    platform::trim(configured);
    if (!configured.empty() && !platform::findProgram(configured).empty())
        return platform::findProgram(configured);
    // Without this test an empty directory would make the lookup "/pelzor", in the root.
    return fallbackDirectory.empty() ? std::string() : platform::findProgram(fallbackDirectory + "/pelzor");
}

// Extract requests ignore recurse and listFile. An add with recurse for "/d/a.zip" and list "/t/l"
// gives -add, -r, /d/a.zip, @/t/l; the switch must come before the archive.
std::vector<std::string> launchArguments(LaunchKind kind, bool recurse, const std::string &archive,
                                         const std::string &extractDir, const std::string &listFile) {
    if (kind == LaunchKind::Extract)
        return {"-extract", archive, extractDir};
    if (kind == LaunchKind::ExtractHere)
        return {"-extracthere", archive};
    std::vector<std::string> args{kind == LaunchKind::Add ? "-add" : "-move"};
    if (recurse)
        args.push_back("-r");
    args.push_back(archive);
    args.push_back("@" + listFile);
    return args;
}

bool launch(wps::SOMObject *self, const PelzorFileData &data, LaunchKind kind, bool recurse,
            const std::string &listFile) {
    const std::string program = pelzorProgram();
    if (program.empty()) {
        showError(kNoProgram);
        return false;
    }
    const std::string archive = realNameOf(self);
    const std::string folder = fs::path(archive).parent_path().string();
    // An empty extract directory is the archive's own folder (Pelzor runs there).
    std::string extractDir = data.szExtractDir;
    // For "/d/a.zip" this yields "/d", so -extract is followed by a named directory.
    if (extractDir.empty())
        extractDir = folder;
    const auto args = launchArguments(kind, recurse, archive, extractDir, listFile);
    if (!platform::startDetached(program, args, folder)) {
        showError(platform::formatted(PELZOR_TEXT("Unable to start %1."), {program}));
        return false;
    }
    return true;
}

bool launchWithList(wps::SOMObject *self, const PelzorFileData &data, LaunchKind kind, bool recurse,
                    const std::vector<std::string> &names) {
    std::string text;
    // Every name is checked before the file is created, so a refused request leaves nothing on
    // disk. Names "a" and "b" become "a\nb\n".
    for (const std::string &name : names) {
        if (holdsLineEnd(name)) {
            showError(platform::formatted(PELZOR_TEXT("A file name holds a line end and cannot be added:\n%1"), {name}));
            return false;
        }
        text += name + "\n";
    }
    const std::string listFile = platform::createRequestFile(text);
    if (listFile.empty()) {
        showError(PELZOR_TEXT("Unable to write the list of files to add."));
        return false;
    }
    // After a successful start the list must stay, since the detached program may not have read it
    // yet. After a failure launch has already shown the reason, so only the file is removed, and
    // an error in removing it is ignored.
    if (launch(self, data, kind, recurse, listFile))
        return true;
    std::error_code ec;
    fs::remove(listFile, ec);
    return false;
}

std::string proposedZipArchive(const std::string &firstChosen) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path chosen = fs::absolute(firstChosen, ec).lexically_normal();
    if (!chosen.has_filename())
        chosen = chosen.parent_path(); // "dir/" is the folder itself
    const bool folder = fs::is_directory(chosen, ec);
    // A folder keeps its whole name, so "v1.2" gives "v1.2.zip". A file loses just its last
    // extension: "a.tar.gz" gives "a.tar.zip". A path that does not exist is treated as a file.
    const std::string name = (folder ? chosen.filename() : chosen.stem()).string();
    return (chosen.parent_path() / (name + ".zip")).string();
}

bool writePlaceholderIfEmpty(const std::string &path) {
    // Without O_TRUNC existing data survives the open. Write access is needed even for a file that
    // already holds data.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && st.st_size == 0) {
        const std::size_t n = std::strlen(kPlaceholderText);
        // A short write counts as failure. The terminating null is not written.
        ok = ::write(fd, kPlaceholderText, n) == static_cast<ssize_t>(n);
    }
    // close stands first so that the descriptor is released even when an earlier step failed; an
    // error from close also makes the result false.
    return ::close(fd) == 0 && ok;
}

} // namespace nolmex
