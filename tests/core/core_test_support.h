#pragma once
// Helpers of the application core's tests: environment variables set for
// one test, real archives made and read with Info-ZIP, and the main thread's
// events handled while a worker runs.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

#include "platform/process.h"
#include "tests/support/test_support.h"

namespace app_testing {

using testing_support::ScopedEnv;

// Handles the main thread's events until done() holds; false after 20 s,
// so that a worker that hangs fails the test instead of blocking it.
inline bool pumpUntil(const std::function<bool()> &done) {
    QTimer tick; // wakes the wait below now and then
    tick.start(20);
    const QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs zip or unzip; the exit status, its output in `output` when given.
inline int runArchiver(const std::vector<std::string> &argv, const std::string &output = {}) {
    const auto r = platform::runProcess(argv, output);
    return r.status == platform::ProcessResult::Status::Exited ? r.code : -1;
}

// Zips the files under their base names.
inline void makeFlatZip(const std::string &archive, const std::vector<std::string> &files) {
    std::vector<std::string> argv{"zip", "-q", "-j", archive, "--"};
    argv.insert(argv.end(), files.begin(), files.end());
    ASSERT_EQ(runArchiver(argv), 0) << "zip could not make " << archive;
}

// The entry names the archive holds, sorted; none when it cannot be read.
inline std::vector<std::string> zipEntries(const std::string &archive) {
    const std::string out = archive + ".names";
    std::vector<std::string> names;
    if (runArchiver({"unzip", "-Z1", archive}, out) == 0)
        names = testing_support::readLines(out);
    std::error_code ec;
    std::filesystem::remove(out, ec);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace app_testing
