#include "core/command_line.h"
#include "platform/translation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "archivers/archive_type.h"
#include "archivers/registry.h"

#include "platform/file_helpers.h"
#include "platform/message_box.h"

namespace app {
namespace {

// The forms `--help` lists, in order; the man page's OPTIONS follow them.
constexpr CommandLineForm kForms[] = {
    {"ARCHIVE", "open the archive"},
    {"-add [-r] ARCHIVE @LISTFILE", "add the files the list file names, one per line (-r: with their paths)"},
    {"-move [-r] ARCHIVE @LISTFILE", "the same, moving the files into the archive"},
    {"-extract ARCHIVE DIRECTORY", "extract every entry into the directory"},
    {"-extracthere ARCHIVE...", "extract each archive into its folder, or into a new folder named after it when it "
                                "holds more than one top-level entry"},
    {kVersionSwitch, "print the version and end"},
    {kHelpSwitch, "print this help and end"},
};

// A switch is a word that starts with it: a path such as
// /home/u/my-reports/a.zip or /srv/x@y/a.zip holds "-r" or "@" and is no switch.
bool isSwitch(const std::string &word, std::string_view name) { return word.starts_with(name); }

// The program changes to the archive's directory at start, so relative
// names are made absolute while they still mean what the user meant.
std::string absolute(const std::string &path) {
    if (path.empty() || path.front() == '/')
        return path;
    std::error_code ec;
    const auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

void interpretArchiveForm(const std::string &word, INFO &info) {
    std::string path = word;
    platform::trim(path);
    path = absolute(path);
    info.szArchive = platform::quotedIfBlank(path);
    if (isEmptyArchivePlaceholder(path)) {
        info.fAutoClose = true;
        info.iAction = ACTION_NONE;
    }
}

void examineSwitchWord(const std::string &word, bool isLast, INFO &info) {
    if (isSwitch(word, "-move")) {
        info.iAction = ACTION_MOVE;
        info.startOptions.move = true;
    } else if (isSwitch(word, "-extract")) {
        info.iAction = ACTION_EXTRACT;
    } else if (isSwitch(word, "-add")) {
        info.iAction = ACTION_ADD;
        info.startOptions.move = false;
    } else {
        info.iAction = ACTION_NONE;
    }
    if (isSwitch(word, "-r"))
        info.startOptions.collect = info.startOptions.storePaths = true;
    if (isSwitch(word, "@"))
        info.szListFile = absolute(word.substr(1));
    if (platform::fileExists(word))
        info.szArchive = absolute(word);
    if (isLast)
        info.szExtractDir = absolute(word);
}

// An add or a move may make its archive: the word before the list file
// names it while it does not exist yet, when it is of a kind Pelzor adds to
// (no placeholder file is needed, and none is left when nothing is added).
std::string newArchiveBeforeListFile(const std::vector<std::string> &words) {
    const auto list = std::find_if(words.begin(), words.end(), [](const std::string &w) { return isSwitch(w, "@"); });
    if (list == words.begin() || list == words.end())
        return {};
    std::string word = *(list - 1);
    platform::trim(word);
    if (word.empty() || isSwitch(word, "-") || platform::fileExists(word) ||
        !archivers::kindServes(archivers::ArchiveKindOf(word), archivers::DesktopUse::Add))
        return {};
    return absolute(word);
}

// Every word after the switch names an archive, each extracted in turn; one
// that cannot be listed is told about and the next goes on.
bool interpretExtractHereForm(const std::vector<std::string> &words, INFO &info, platform::MessageBoxes &boxes) {
    info.fAutoClose = true;
    info.iAction = ACTION_EXTRACT_HERE;
    info.szExtractDir.clear(); // decided for each archive from its listing
    info.extractHereQueue.clear();
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        std::string path = *word;
        platform::trim(path);
        if (!path.empty())
            info.extractHereQueue.push_back(absolute(path));
    }
    if (info.extractHereQueue.empty()) {
        boxes.error("No archive file specified.");
        return false;
    }
    info.szArchive = info.extractHereQueue.front();
    info.extractHereQueue.erase(info.extractHereQueue.begin());
    return true;
}

bool interpretSwitchForm(const std::vector<std::string> &words, INFO &info,
                         platform::MessageBoxes &boxes) {
    if (words.front() == kExtractHereSwitch)
        return interpretExtractHereForm(words, info, boxes);
    info.fAutoClose = true;
    info.iAction = ACTION_NONE;
    // From the last word back to the first: the first word that matches a
    // test has the last say.
    for (std::size_t i = words.size(); i-- > 0;)
        examineSwitchWord(words[i], i + 1 == words.size(), info);

    if (info.szArchive.empty() && (info.iAction == ACTION_ADD || info.iAction == ACTION_MOVE))
        info.szArchive = newArchiveBeforeListFile(words);
    bool usable = true;
    if (info.szArchive.empty()) {
        boxes.error(PELZOR_TEXT("No archive file specified."));
        usable = false;
    }
    if ((info.iAction == ACTION_ADD || info.iAction == ACTION_MOVE) && info.szListFile.empty()) {
        boxes.error(PELZOR_TEXT("No list file specified."));
        usable = false;
    }
    if (info.iAction == ACTION_EXTRACT) {
        std::error_code ec; // an existing directory is fine
        std::filesystem::create_directories(info.szExtractDir, ec);
        // Every listed entry: the archiver is given no names at all, so each
        // back-end extracts the whole archive (7z would read "*" literally,
        // unar takes only listed names).
        info.Files = archivers::FileList::typed("*");
        info.Files->setEveryListedEntry(true);
        info.startOptions.restoreDirs = true;
    } else {
        info.szExtractDir.clear();
    }
    return usable;
}

} // namespace

std::string helpText() {
    std::size_t width = 0;
    for (const CommandLineForm &f : kForms)
        width = std::max(width, f.usage.size());
    std::string out = "Usage: pelzor [ARCHIVE | SWITCHES]\n"
                      "A desktop front end for command-line archivers.\n\n";
    for (const CommandLineForm &f : kForms)
        out.append("  pelzor ").append(f.usage).append(width + 3 - f.usage.size(), ' ').append(f.meaning).append("\n");
    return out;
}

bool isEmptyArchivePlaceholder(const std::string &path) {
    std::ifstream in(platform::unquoted(path), std::ios::binary);
    std::string first;
    if (!in || !std::getline(in, first))
        return false;
    const bool zip = first.rfind("PK", 0) == 0;
    // An LHA header holds its method, such as "-lh5-", from its third byte.
    const bool lha = first.size() >= 7 && first.compare(2, 2, "-l") == 0 && first[6] == '-';
    if (zip || lha)
        return false;
    return first.find("Empty") != std::string::npos;
}

bool interpretCommandLine(const std::vector<std::string> &words, INFO &info,
                          platform::MessageBoxes &boxes) {
    if (words.empty()) {
        info.szArchive.clear();
        return true;
    }
    if (words.size() == 1 && words.front() != kExtractHereSwitch) {
        interpretArchiveForm(words.front(), info);
        return true;
    }
    return interpretSwitchForm(words, info, boxes);
}

} // namespace app
