/*
 * Settles, before an extraction is sent off, what happens to files that already exist at the
 * target. It plans the extraction from the listed entries, asks about each existing file in turn,
 * and writes the answers into the request. Skipped files are kept either by the back-end's own
 * switch or, where it has none, by cutting them from the list of names. A false result means the
 * extraction is not to go on.
 */
#include "window/replace_question.h"

#include <ctime>
#include <set>

#include "archivers/contents_list.h"
#include "archivers/extract_plan.h"
#include "archivers/operations.h"
#include "core/info.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "platform/file_helpers.h"
#include "platform/message_box.h"
#include "window/contents_view.h"
#include "window/window_state.h"
#include "platform/translation.h"

namespace app {
namespace {

using archivers::ExistingTarget;
using archivers::FileList;

// The values are compared with what the message box returns for kAnswers, so both must keep the
// same order.
enum Answer { REPLACE, SKIP, REPLACE_ALL, SKIP_ALL, CANCEL };
const std::vector<std::string> kAnswers = {PELZOR_TEXT("Replace"), PELZOR_TEXT("Skip"), PELZOR_TEXT("Replace all"),
                                            PELZOR_TEXT("Skip all"), PELZOR_TEXT("Cancel")};

constexpr const char *kTitle = PELZOR_TEXT("File exists");
constexpr const char *kAllSkipped = PELZOR_TEXT("Nothing was extracted: every file was skipped.");

std::string localTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
    return text;
}

// The last argument counts the existing files still to come after this one: with three of them the
// first question gets 2, and the last gets 0 and leaves the extra paragraph out.
std::string question(const ExistingTarget &e, std::size_t more) {
    std::string text = platform::formatted(PELZOR_TEXT("The file\n%1\nalready exists (%2 bytes, modified %3).\n\n"
                                                       "Replace it with\n%4\nfrom the archive (%5 bytes, dated %6)?"),
                                           {e.target, std::to_string(e.size), localTime(e.modified), e.entry,
                                            e.entrySize, e.entryDate});
    if (more > 0)
        text += "\n\n" + platform::counted(PELZOR_COUNT_TEXT("%n more files to be extracted already exist."),
                                           "%n more file to be extracted already exists.", static_cast<long long>(more),
                                           std::to_string(more));
    return text;
}

// After a cancel the lists may hold the answers given up to then, so cancelled has to be looked at
// first.
struct Answers {
    bool cancelled = false;
    std::vector<std::string> replaced; // entries
    std::set<std::string> skipped;     // entries
};

Answers ask(platform::MessageBoxes &boxes, const std::vector<ExistingTarget> &existing) {
    Answers a;
    for (std::size_t i = 0; i < existing.size(); ++i) {
        const int answer = boxes.choose(kTitle, question(existing[i], existing.size() - i - 1), kAnswers);
        switch (answer) {
        case REPLACE: a.replaced.push_back(existing[i].entry); break;
        case SKIP: a.skipped.insert(existing[i].entry); break;
        case REPLACE_ALL:
        case SKIP_ALL:
            // Starts at the current file, so earlier single answers stand: with four files, Skip
            // and then Replace all leaves one skipped and three replaced.
            for (std::size_t j = i; j < existing.size(); ++j)
                if (answer == REPLACE_ALL)
                    a.replaced.push_back(existing[j].entry);
                else
                    a.skipped.insert(existing[j].entry);
            return a;
        // Cancel and any value outside the list both end the questions as a cancel.
        default: a.cancelled = true; return a;
        }
    }
    return a;
}

} // namespace

bool askBeforeReplacing(INFO &info, ExtractRequest &request) {
    // Answers left in the request by an earlier call are cleared first, since the early returns
    // below send it on without setting them.
    request.options.keepExisting = false;
    request.replaceFirst.reset();
    // Newer-only replaces existing files by its very meaning.
    if (readSetting(info.program->ini, settings::kAskBeforeReplacing) == 0 || request.options.newerOnly)
        return true;
    const archivers::Backend *backend = archivers::backendFor(info.program->ini, info.szArchive);
    if (!backend)
        return true; // the worker says what is wrong
    // A request without a list of its own is planned with an empty one.
    const FileList files = request.files ? *request.files : FileList();
    const archivers::ExtractPlan plan =
        archivers::planExtract(listedEntries(info), files, platform::unquoted(request.targetDir),
                               request.options.restoreDirs, backend->extract.names);
    if (plan.existing.empty())
        return true;
    const Answers answers = ask(*info.program->boxes, plan.existing);
    if (answers.cancelled)
        return false;
    // With nothing to skip the request goes on as it came, keepExisting still being false.
    if (answers.skipped.empty())
        return true;
    // The switch spares every existing file, so those the user agreed to replace are named
    // separately in replaceFirst; it stays unset when all were skipped.
    if (backend->keepExisting == archivers::KeepExisting::BySwitch) {
        request.options.keepExisting = true;
        if (!answers.replaced.empty())
            request.replaceFirst = FileList::literal(answers.replaced);
        return true;
    }
    // No switch for it: the skipped ones are left out by name.
    std::vector<std::string> rest;
    // The names come from the whole plan, not only from the existing files, so entries that are
    // new at the target stay in: ten planned, three existing and one skipped leaves nine.
    for (const std::string &entry : plan.entries)
        if (!answers.skipped.count(entry))
            rest.push_back(entry);
    // Reached when every planned entry existed and was skipped; the status bar says so, and no
    // request with an empty list is sent on.
    if (rest.empty()) {
        setStatus(info, kAllSkipped);
        return false;
    }
    request.files = FileList::literal(rest);
    request.listed.reset(); // counted again from the names that are left
    return true;
}

} // namespace app
