#pragma once
// What a finished run says: its end text in the status bar (what it did,
// how much, where), whether a desktop notification says it too, and the
// files an extract shows in the file manager.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/requests.h"

namespace app {

// A size in the locale's form: "1.2 GiB", "512 bytes".
std::string sizeText(std::uint64_t bytes);
// A count of files in the locale's digit grouping and the language's
// plural form: "20,000 files", "1 Datei".
std::string filesText(std::size_t count);
// A path as the user reads it: the home folder as "~".
std::string shownPath(const std::string &path);

// Each kind's end text (its doneText) in the user's language: the list's figures where the window
// counted them, else the entries the archiver named.
std::string endText(const ExtractRequest &request, std::size_t entriesNamed);
std::string endText(const AddRequest &request, std::size_t entriesNamed);
std::string endText(const DeleteRequest &request, std::size_t entriesNamed);
// A test's tally: how many entries were checked, how many of them are bad,
// and, when the program could only test the whole archive, that it did.
std::string testEndText(const TestRequest &request);
// Every entry the test found bad, by name, and the program's words when it
// ended with an error; "" when all was well.
std::string testFaultText(const TestRequest &request);

// Whether the end of a run that took this long is told by a notification:
// only when it took longer than `after` and the window is not active.
bool notifiesEnd(std::chrono::milliseconds took, bool windowActive, std::chrono::milliseconds after);

// The paths the file manager shows selected after an extract: where the
// listed entries' first parts landed in the target (those that are there);
// none for the folder itself.
std::vector<std::string> extractedItems(const ExtractRequest &request);

} // namespace app
