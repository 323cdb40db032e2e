// pelzor_window_bench: the whole open path in the real program. Starts the
// real main window offscreen (a fresh process each time, settings in a
// scratch directory) on a 100,000-entry archive and takes the time from the
// process start to the first paint of the list with rows in it; next to it
// `unzip -v` alone on the same archive, and the program's own start with no
// archive (to its first painted window). Peak memory of the process with
// the rows shown.
//
//   pelzor_window_bench [--runs K] [ARCHIVE]
//
// Without an archive it uses the one pelzor_extract_bench writes (100,000
// small stored entries, under the build directory). Medians of K runs
// (default 3).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "archivers/backend.h"
#include "archivers/operations.h"
#include "bench/bench_support.h"
#include "core/program.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/time_zone.h"
#include "viewer/viewer.h"
#include "window/client.h"
#include "window/main_window.h"

namespace {

namespace fs = std::filesystem;
using bench::median;

std::int64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Notes the first paint of the watched widget once `ready` holds, then ends
// the loop.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool()> ready) : ready_(std::move(ready)) {}
    std::int64_t paintedAt = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint && paintedAt == 0 && ready_()) {
            // Once the paint itself is done.
            QTimer::singleShot(0, [this] {
                paintedAt = monotonicNs();
                QApplication::quit();
            });
        }
        return false;
    }

private:
    std::function<bool()> ready_;
};

// The program as app/pelzor.cpp starts it, with boxes on the console.
int child(int argc, char **argv, const std::string &archive) {
    platform::nameTheTimeZoneFile();
    QApplication application(argc, argv);
    if (!app::registerWindowClasses() || !viewer::registerViewer())
        return 1;
    app::Program program;
    platform::ConsoleMessageBoxes boxes;
    program.boxes = &boxes;
    app::MainWindow window = app::createMainWindow(program);
    std::vector<std::string> words;
    if (!archive.empty())
        words.push_back(archive);
    if (!app::startUp(window, program, "/proc/self/exe", words))
        return 1;
    auto *list = dynamic_cast<platform::ListBox *>(window.info().hList);
    FirstPaint watch([&] { return archive.empty() || (list && list->rows()->rowCount() > 0); });
    QWidget *watched = archive.empty() ? static_cast<QWidget *>(window.frame.get()) : list->viewport();
    watched->installEventFilter(&watch);
    window.frame->show();
    application.exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld %d\n", static_cast<long long>(watch.paintedAt), usage.ru_maxrss,
                list ? list->rows()->rowCount() : 0);
    std::fflush(stdout);
    app::tearDown(window, program);
    return 0;
}

struct ChildRun {
    double seconds = 0;
    long peakKiB = 0;
    int rows = 0;
};

// Runs this program as the child; the time is from just before the start
// to the child's first paint.
bool runChild(const std::string &self, const std::string &archive, const fs::path &scratch, ChildRun &run) {
    const std::string out = (scratch / "child.out").string();
    std::vector<std::string> argv{self, "--child"};
    if (!archive.empty())
        argv.push_back(archive);
    const std::int64_t start = monotonicNs();
    const platform::ProcessResult r = platform::runProcess(argv, out);
    if (r.status != platform::ProcessResult::Status::Exited || r.code != 0)
        return false;
    // Qt's own notes share the output: the figures are the line of three numbers.
    std::ifstream in(out);
    long long paintedAt = 0;
    for (std::string line; std::getline(in, line);) {
        long long at = 0;
        long peak = 0;
        int rows = 0;
        if (std::sscanf(line.c_str(), "%lld %ld %d", &at, &peak, &rows) == 3) {
            paintedAt = at;
            run.peakKiB = peak;
            run.rows = rows;
        }
    }
    if (paintedAt == 0)
        return false;
    run.seconds = static_cast<double>(paintedAt - start) / 1e9;
    return true;
}

// GCC 12 at -O2 and above takes the context's write limits for
// uninitialised once make_shared is inlined into its brace initialisation;
// they are not (a false warning, seen only here).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The program's own listing of the archive, as Pelzor runs it (unzip -v
// for a ZIP archive, as before).
std::vector<std::string> ownListing(const std::string &archive, const fs::path &scratch) {
    const platform::Profile ini((scratch / "config/pelzor/Pelzor.ini").string());
    const archivers::Backend *b = archivers::backendFor(ini, archive);
    if (!b || b->format->kind == archivers::ARCHIVE_ZIP)
        return {"unzip", "-v", archive};
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, (scratch / "own.out").string(), (scratch / "own.lst").string()};
    return archivers::operationCommand(*b, b->list, ctx, archive).argv;
}
#pragma GCC diagnostic pop

std::string shown(const std::vector<std::string> &argv) {
    std::string text;
    for (const std::string &a : argv)
        text += (text.empty() ? "" : " ") + (a.find(' ') == std::string::npos ? a : "'" + a + "'");
    return text;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::string(argv[1]) == "--child")
        return child(argc, argv, argc >= 3 ? argv[2] : "");

    const auto [runs, archive] = bench::parseArgs(argc, argv, 3);
    // Settings of its own, so no first-start dialog comes up.
    const fs::path scratch = fs::temp_directory_path() / ("pelzor-window-bench-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "config/pelzor");
    fs::create_directories(scratch / "runtime");
    fs::permissions(scratch / "runtime", fs::perms::owner_all);
    std::ofstream(scratch / "config/pelzor/Pelzor.ini") << "[Pelzor]\nOpenDir=" << scratch.string() << "\n";
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
    const std::string self = fs::canonical("/proc/self/exe").string();

    std::vector<double> window, bare, unzip, named;
    const bool tzUnset = std::getenv("TZ") == nullptr;
    const std::vector<std::string> own = ownListing(archive, scratch);
    ChildRun last;
    for (int run = 0; run < runs; ++run) {
        ChildRun withArchive, without;
        if (!runChild(self, archive, scratch, withArchive) || !runChild(self, "", scratch, without)) {
            std::fprintf(stderr, "the window did not come up\n");
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        platform::runProcess(own, (scratch / "unzip.out").string());
        unzip.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The same, started as Pelzor starts it: the zone file named in TZ.
        if (tzUnset) {
            platform::nameTheTimeZoneFile();
            const auto again = std::chrono::steady_clock::now();
            platform::runProcess(own, (scratch / "unzip.out").string());
            named.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count());
            ::unsetenv("TZ");
        }
        window.push_back(withArchive.seconds);
        bare.push_back(without.seconds);
        last = withArchive;
    }
    fs::remove_all(scratch);
    const double w = median(window), b = median(bare), u = median(unzip);
    std::printf("archive: %s (%d rows shown)\n", archive.c_str(), last.rows);
    std::printf("program start, no archive, to first paint: %.3f s (target <= 0.2 s)\n", b);
    std::printf("%s alone: %.3f s\n", shown(own).c_str(), u);
    if (!named.empty())
        std::printf("the same with TZ=:/etc/localtime, as Pelzor starts it: %.3f s\n", median(named));
    std::printf("start to first painted rows: %.3f s (target <= 1.3 x the listing alone + start = %.3f s)\n", w,
                1.3 * u + b);
    // The window waits before its first listing by design; that wait is
    // part of its start with an archive, not of the listing.
    const double pause = app::kPauseMs / 1000.0;
    std::printf("  the same with the %.3f s pause before the first listing counted as start: target %.3f s\n", pause,
                1.3 * u + b + pause);
    std::printf("peak memory with the rows shown: %.1f MiB (target <= 70 MiB)\n",
                static_cast<double>(last.peakKiB) / 1024.0);
    return 0;
}
