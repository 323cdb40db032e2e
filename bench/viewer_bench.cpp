// pelzor_viewer_bench: the viewer's four figures, offscreen.
//
//   pelzor_viewer_bench            all four, each in a process of its own
//   pelzor_viewer_bench SCENARIO   one: lines, huge, oneline or again
//
// lines    a 16 MiB text of 300,000 lines: time from opening the viewer to
//          its first paint, and the memory it adds
// huge     a 500 MB file (sparse after its first 17 MiB of text): the same;
//          only the first 16 MiB are read
// oneline  a 4 MiB text that is one single line: the longest time the
//          window does not answer, from opening to a scroll to its end
// again    100,000 successive Agains through a 16 MiB text, the window's
//          events handled after each
//
// Memory is the process's peak less what it used before the viewer opened.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/viewing.h"
#include "controls/status_bar.h"
#include "controls/toolbar.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/text_view.h"
#include "viewer/viewer.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long currentKiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class Scratch {
public:
    Scratch() {
        char pattern[] = "/tmp/pelzor-viewer-bench-XXXXXX";
        dir_ = ::mkdtemp(pattern);
    }
    ~Scratch() { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string file(const std::string &name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

// Lines of the given length (with the line end) until the size is reached.
void writeLines(const std::string &path, std::size_t size, std::size_t lineLength, const std::string &word = "") {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string line(lineLength - 1, 'x');
    if (!word.empty())
        line.replace(lineLength / 2, word.size(), word);
    line += '\n';
    for (std::size_t written = 0; written < size; written += line.size())
        out << line;
}

class Bench {
public:
    Bench() : profile(scratch.file("user.ini")) {}

    FrameWindow *open(const std::string &path) {
        app::ViewerStart start{path, &profile, nullptr, &boxes};
        FrameWindow *frame = WinCreateStdWindow(app::kViewerClass, app::kViewerTitle, app::kViewerResources, &start);
        frame->show();
        return frame;
    }
    // Until every event is handled, the paints included.
    static void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    static HWND text(FrameWindow *frame) { return viewer::recordOf(frame->client())->hwndMLE; }

    Scratch scratch;
    Profile profile;
    ConsoleMessageBoxes boxes;
};

void report(const char *what, double ms, long baseKiB, const char *target) {
    std::printf("%-58s %8.0f ms %6ld MiB added   (target: %s)\n", what, ms, (peakKiB() - baseKiB) / 1024, target);
}

int linesScenario() {
    Bench b;
    const std::string path = b.scratch.file("lines.txt");
    writeLines(path, 16u * 1024 * 1024, 16u * 1024 * 1024 / 300000);
    const long base = currentKiB();
    const auto start = Clock::now();
    FrameWindow *frame = b.open(path);
    Bench::settle();
    report("16 MiB, 300,000 lines: opened, loaded and painted in", msSince(start), base, "1 s, 120 MiB");
    delete frame;
    return 0;
}

int hugeScenario() {
    Bench b;
    const std::string path = b.scratch.file("huge.log");
    writeLines(path, 17u * 1024 * 1024, 80);
    if (::truncate(path.c_str(), 500l * 1000 * 1000) != 0)
        return 1;
    const long base = currentKiB();
    const auto start = Clock::now();
    FrameWindow *frame = b.open(path);
    Bench::settle();
    char what[80];
    std::snprintf(what, sizeof what, "500 MB file, %.1f MiB shown, in", static_cast<double>(viewTextLength(Bench::text(frame))) / (1024 * 1024));
    report(what, msSince(start), base, "first 16 MiB only, 80 MiB");
    std::printf("  status line: %s\n", WinQueryWindowText(viewer::recordOf(frame->client())->hwndStatus).c_str());
    delete frame;
    return 0;
}

int onelineScenario() {
    Bench b;
    const std::string path = b.scratch.file("oneline.txt");
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 4 * 1024 * 1024 / 8; ++i)
            out << "word" << (i % 10) << "ab ";
    }
    const long base = currentKiB();
    // The longest stretch between two ticks of a 10 ms timer: how long the
    // window could not answer.
    double longest = 0;
    auto last = Clock::now();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, msSince(last));
        last = Clock::now();
    });
    tick.start(10);
    const auto start = Clock::now();
    last = start;
    FrameWindow *frame = b.open(path);
    Bench::settle();
    auto *area = dynamic_cast<QAbstractScrollArea *>(Bench::text(frame));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    Bench::settle();
    longest = std::max(longest, msSince(last));
    char what[96];
    std::snprintf(what, sizeof what, "4 MiB single line: longest freeze (all took %.0f ms)", msSince(start));
    report(what, longest, base, "1 s");
    delete frame;
    return 0;
}

// Agains sent one after the other, the window's queued work (its repaint
// among it) handled after every `batch` of them. As typed, the batch is 1;
// a window that never gets to repaint piles up scrolled regions. The text
// view shows a burst of changes once a frame (16 ms), not once a change.
double timeAgains(FrameWindow *frame, int count, int batch, int &found) {
    viewer::WINDATA &w = *viewer::recordOf(frame->client());
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        WinSendMsg(frame->client(), WM_COMMAND, MPFROMLONG(103), 0);
        found += viewSelection(w.hwndMLE).anchor != viewSelection(w.hwndMLE).cursor;
        if ((i + 1) % batch == 0)
            QApplication::processEvents();
    }
    Bench::settle();
    return msSince(start);
}

int againScenario() {
    Bench b;
    const std::string path = b.scratch.file("again.txt");
    // One match per line: 100,000 lines of about 168 bytes are 16 MiB.
    writeLines(path, 16u * 1024 * 1024, 16u * 1024 * 1024 / 100000, "needle");
    FrameWindow *frame = b.open(path);
    Bench::settle();
    viewer::recordOf(frame->client())->szLastSearchText = "needle";
    const long base = currentKiB();
    int found = 0;
    const double ms = timeAgains(frame, 100000, 1, found);
    char what[96];
    std::snprintf(what, sizeof what, "100,000 Agains through 16 MiB (%d found), events handled after each:", found);
    report(what, ms, base, "5 s in all");
    delete frame;
    return 0;
}

int runScenario(const std::string &name) {
    if (name == "lines") return linesScenario();
    if (name == "huge") return hugeScenario();
    if (name == "oneline") return onelineScenario();
    if (name == "again") return againScenario();
    std::fprintf(stderr, "unknown scenario %s\n", name.c_str());
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 1) {
        int failed = 0;
        for (const char *scenario : {"lines", "huge", "oneline", "again"}) {
            std::fflush(stdout);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::execl("/proc/self/exe", argv[0], scenario, static_cast<char *>(nullptr));
                ::_exit(127);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        return failed;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!viewer::registerViewer() || !controls::WinRegisterToolbar(0) || !controls::WinRegisterStatusbar(0))
        return 1;
    return runScenario(argv[1]);
}
