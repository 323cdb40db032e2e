/*
 * Turns the figures of a finished extract, add, delete or test into text for the user, and finds
 * the paths an extract left on the disk. Each endText fills its request type's doneText with an
 * amount and a place; the place goes through shownPath, and counts and sizes are written in the
 * user's locale. The amount comes from the request's listed scope where an extract or a delete has
 * one, otherwise from the number of entries the archiver named. A test has two texts, and both go
 * by the same two signs: its list of bad entries and its fault.
 */
#include "window/run_summary.h"

#include <QDir>
#include <QLocale>
#include <filesystem>

#include "core/folder_tree.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"

namespace app {
namespace {

std::string counting(std::size_t count) { return QLocale().toString(static_cast<qulonglong>(count)).toStdString(); }

std::string entriesCounted(std::size_t count) { return entriesText(static_cast<long long>(count), counting(count)); }

// What the archiver named, counted; a run whose archiver names nothing as
// it goes is told without a figure.
std::string namedText(std::size_t entriesNamed, const char *none) {
    // Zero means that nothing was named, not that nothing was done, so the wording in none
    // replaces a figure of 0.
    return entriesNamed > 0 ? entriesCounted(entriesNamed) : platform::translated(none);
}

} // namespace

std::string sizeText(std::uint64_t bytes) {
    // One decimal and steps of 1024: 1536 bytes read "1.5 KiB" in an English locale.
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeIecFormat).toStdString();
}

std::string filesText(std::size_t count) {
    return platform::counted(PELZOR_COUNT_TEXT("%n files"), "%n file", static_cast<long long>(count), counting(count));
}

std::string shownPath(const std::string &path) {
    std::error_code ec;
    // An empty path stands for the current directory. Normalizing resolves "." and ".." as text
    // only and keeps a trailing slash, which is dropped next, except for the root "/", which is
    // nothing but that slash.
    std::string full = std::filesystem::absolute(path.empty() ? "." : path, ec).lexically_normal().string();
    if (full.size() > 1 && full.back() == '/')
        full.pop_back();
    const std::string home = QDir::homePath().toStdString();
    if (home.empty() || home == "/")
        return full;
    if (full == home)
        return "~";
    // The slash test keeps a sibling out: with the home "/home/ann", "/home/ann/docs" becomes
    // "~/docs" but "/home/anna" stays whole. Full is longer than home here, as the equal case has
    // returned, so the index is in range.
    if (full.starts_with(home) && full[home.size()] == '/')
        return "~" + full.substr(home.size());
    return full;
}

std::string endText(const ExtractRequest &request, std::size_t entriesNamed) {
    const std::string where = shownPath(platform::unquoted(request.targetDir));
    if (!request.listed)
        return platform::formatted(ExtractRequest::doneText, {namedText(entriesNamed, PELZOR_TEXT("the files")), where});
    const ListedScope &s = *request.listed;
    const std::string what =
        platform::formatted(PELZOR_TEXT("%1 (%2)"), {filesText(s.files), sizeText(s.bytes)}); // "2 files (715 bytes)"
    return platform::formatted(ExtractRequest::doneText, {what, where});
}

std::string endText(const AddRequest &request, std::size_t entriesNamed) {
    return platform::formatted(AddRequest::doneText, {namedText(entriesNamed, PELZOR_TEXT("the files")),
                                                      shownPath(platform::unquoted(request.archive))});
}

std::string endText(const DeleteRequest &request, std::size_t entriesNamed) {
    // Entries are counted here, not files as for an extract, so folder entries are part of the
    // figure.
    const std::string what =
        request.listed ? entriesCounted(request.listed->entries) : namedText(entriesNamed, PELZOR_TEXT("the entries"));
    return platform::formatted(DeleteRequest::doneText, {what, shownPath(platform::unquoted(request.archive))});
}

// A test's texts; the English singular forms beside them.
constexpr const char *kTestedWell = PELZOR_COUNT_TEXT("Tested %n entries: no errors.");
// %n is the number of entries checked and %1 the number of bad ones, as in "Tested 12 entries: 3
// bad."
constexpr const char *kTestedBad = PELZOR_COUNT_TEXT("Tested %n entries: %1 bad.");
constexpr const char *kTestedWhole = PELZOR_TEXT("The program tests whole archives only: the whole archive was tested.");
constexpr const char *kBadEntries = PELZOR_TEXT("The test found these entries damaged, or could not read them:");
constexpr const char *kMoreNames = PELZOR_COUNT_TEXT("and %n more");
// The rest stand in the archiver's words under the details.
constexpr std::size_t kBadNamesShown = 50;

std::string shownCount(std::size_t n) { return QLocale().toString(static_cast<qulonglong>(n)).toStdString(); }

std::string testEndText(const TestRequest &request) {
    const archivers::TestTally &tally = request.tally;
    const auto checked = static_cast<long long>(tally.checked);
    // A fault alone is enough to rule out "no errors", even when no entry is named as bad.
    std::string text = tally.bad.empty() && request.fault.empty()
                           ? platform::counted(kTestedWell, "Tested %n entry: no errors.", checked, shownCount(tally.checked))
                           : platform::counted(kTestedBad, "Tested %n entry: %1 bad.", checked, shownCount(tally.checked),
                                               {shownCount(tally.bad.size())});
    if (request.wholeForSelection)
        text += " " + platform::translated(kTestedWhole);
    return text;
}

std::string testFaultText(const TestRequest &request) {
    const archivers::TestTally &tally = request.tally;
    if (tally.bad.empty() && request.fault.empty())
        return {};
    std::string text;
    if (!tally.bad.empty()) {
        text = platform::translated(kBadEntries);
        for (std::size_t i = 0; i < tally.bad.size() && i < kBadNamesShown; ++i)
            text.append("\n    ").append(tally.bad[i]);
        // With 53 bad entries the loop above lists 50 and this adds "and 3 more"; with 50 or
        // fewer, more is 0 and no line is added.
        if (const std::size_t more = tally.bad.size() > kBadNamesShown ? tally.bad.size() - kBadNamesShown : 0)
            text.append("\n    ").append(
                platform::counted(kMoreNames, "and %n more", static_cast<long long>(more), shownCount(more)));
    }
    if (!request.fault.empty())
        text.append(text.empty() ? "" : "\n\n").append(request.fault);
    return text;
}

bool notifiesEnd(std::chrono::milliseconds took, bool windowActive, std::chrono::milliseconds after) {
    return took > after && !windowActive;
}

std::vector<std::string> extractedItems(const ExtractRequest &request) {
    std::vector<std::string> items;
    if (!request.listed)
        return items;
    const std::filesystem::path target(platform::unquoted(request.targetDir));
    for (const std::string &top : request.listed->tops) {
        std::error_code ec;
        const std::filesystem::path item = std::filesystem::absolute(target / top, ec);
        // symlink_status looks at the link itself, so an extracted link whose target does not
        // exist is still found.
        if (std::filesystem::exists(std::filesystem::symlink_status(item, ec)))
            items.push_back(item.lexically_normal().string());
    }
    return items;
}

} // namespace app
