// pelzor_drag_bench: how long a drag of 3 entries out of a 100,000-entry
// archive takes to start, on the real main window offscreen: from the
// list's drag start to the drag being run with the extracted files (the
// worker's unzip run included).
//
//   pelzor_drag_bench [--runs K] [ARCHIVE]
//
// Without an archive it writes one of 100,000 small stored entries (kept
// under the build directory and reused, the same one pelzor_extract_bench
// uses). The figure is the median of K drags (default 5).
#include <QApplication>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_support.h"
#include "core/program.h"
#include "core/settings.h"
#include "platform/drag.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "viewer/viewer.h"
#include "window/main_window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Notes when the drag would start and what it carries; drops nowhere, so
// each drag's staging directory goes at once.
class TimingRunner : public platform::DragRunner {
public:
    bool buttonHeld() const override { return true; }
    bool run(platform::HWND, std::unique_ptr<QMimeData> data) override {
        startedAt = Clock::now();
        files = data->urls().size();
        ++runs;
        return false;
    }
    Clock::time_point startedAt;
    qsizetype files = 0;
    int runs = 0;
};

bool waitFor(const std::function<bool()> &done, int seconds = 120) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const auto [runs, archive] = bench::parseArgs(argc, argv, 5);
    // A settings directory of its own, set up (no first-start dialogs).
    const fs::path config = fs::temp_directory_path() / ("pelzor-drag-bench-" + std::to_string(::getpid()));
    fs::create_directories(config / "pelzor");
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    if (!app::registerWindowClasses() || !viewer::registerViewer())
        return 1;

    app::Program program;
    app::writeSetting(program.ini, app::settings::kOpenDir, config.string());
    platform::ConsoleMessageBoxes boxes;
    TimingRunner runner;
    program.boxes = &boxes;
    program.drag = &runner;
    app::MainWindow window = app::createMainWindow(program);
    if (!app::startUp(window, program, "/usr/bin/pelzor", {archive}))
        return 1;
    window.frame->show();
    app::INFO &info = window.info();
    const auto rows = [&] {
        return static_cast<int>(platform::WinSendMsg(info.hList, platform::LM_QUERYITEMCOUNT, 0, 0));
    };
    if (!waitFor([&] { return rows() > 0 && info.iPending == 0; })) {
        std::fprintf(stderr, "unable to list %s\n", archive.c_str());
        return 1;
    }
    const int count = rows();
    for (int row : {count / 10, count / 2, count - 1})
        platform::WinSendMsg(info.hList, platform::LM_SELECTITEM, row, 1);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const int before = runner.runs;
        const auto start = Clock::now();
        platform::WinSendMsg(info.hList, platform::WM_BEGINDRAG, 0, 0);
        if (!waitFor([&] { return runner.runs > before; })) {
            std::fprintf(stderr, "the drag did not start\n");
            return 1;
        }
        times.push_back(std::chrono::duration<double>(runner.startedAt - start).count());
        waitFor([&] { return info.iPending == 0; });
    }
    app::tearDown(window, program);
    fs::remove_all(config);
    std::sort(times.begin(), times.end());
    std::printf("archive: %s (%d entries, 3 selected)\n", archive.c_str(), count);
    std::printf("drag start: %.3f s median of %d (min %.3f, max %.3f), %lld files offered (target <= 0.5 s)\n",
                times[times.size() / 2], runs, times.front(), times.back(), static_cast<long long>(runner.files));
    return 0;
}
