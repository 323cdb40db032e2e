#pragma once
// Before an extract writes over files that already exist, the user is asked
// file by file: Replace, Skip, Replace all, Skip all or Cancel. The answers
// decide how the extract runs; the "AskBeforeReplace" setting (0) turns
// the question off.
namespace app {

struct INFO;
struct ExtractRequest;

// Asks about the extract request and sets it up to honour the answers
// (keep existing files, replace these first, or only these names). False
// when nothing is to run: cancelled, or every file skipped.
bool askBeforeReplacing(INFO &info, ExtractRequest &request);

} // namespace app
