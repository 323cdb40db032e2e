// pelzor_list_bench: times what the main window's list adds to opening an
// archive, offscreen: filling the list from a contents list file and its
// first paint; and, since users do it on big archives too, Select All,
// reading the selected names back, and sorting by each column (a click on
// its title) with the time and memory it takes.
//
//   pelzor_list_bench [--rows N] [CONTENTS_LIST_FILE]
//
// Without a file it writes a contents list of N rows (default 100000) in
// the format the listing parser writes.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>
#include <sys/resource.h>

#include "archivers/contents_list.h"
#include "window/contents_view.h"
#include "core/info.h"
#include "core/program.h"
#include "platform/listbox.h"
#include "platform/message_box.h"

// Heap taken through operator new, now and at its peak: the sort's keys
// and order live there (Qt's own containers use malloc, seen by mallinfo2).
static std::size_t heapNow = 0, heapPeak = 0;

void *operator new(std::size_t size) {
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    heapNow += malloc_usable_size(p);
    heapPeak = std::max(heapPeak, heapNow);
    return p;
}
void operator delete(void *p) noexcept {
    if (!p)
        return;
    heapNow -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept { operator delete(p); }

namespace {

double mallocMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string writeSyntheticList(long rows) {
    const std::string path = "/tmp/pelzor-list-bench-" + std::to_string(rows) + ".lst";
    std::ofstream out(path, std::ios::trunc);
    for (long i = 0; i < rows; ++i)
        out << "dir" << i / 1000 << "/file " << i << ".txt*2026-12-15*" << 100 + i % 900 << '*' << 400 + i % 3000
            << '*' << i % 100 << "%\n";
    return path;
}

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    long rows = 100000;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc)
            rows = std::strtol(argv[++i], nullptr, 10);
        else
            file = arg;
    }
    const bool synthetic = file.empty();
    if (synthetic)
        file = writeSyntheticList(rows);

    app::Program program;
    platform::ConsoleMessageBoxes boxes;
    program.boxes = &boxes;
    app::INFO info;
    info.program = &program;
    QWidget client;
    client.resize(640, 480);
    info.hWndClient = &client;
    app::createContentsList(info);
    app::placeContentsList(info, 640, 480);
    client.show();
    QApplication::processEvents();

    // The entries as an open's report brings them, then into the list.
    auto entries = std::make_shared<archivers::Listing>();
    for (const std::string &line : archivers::readContentsList(file))
        entries->add(*archivers::splitContentsFields(line));
    auto start = Clock::now();
    app::fillContentsList(info, std::move(entries));
    const double fill = millisecondsSince(start);

    auto *list = dynamic_cast<platform::ListBox *>(info.hList);
    start = Clock::now();
    list->viewport()->repaint();
    const double paint = millisecondsSince(start);

    start = Clock::now();
    app::selectAllEntries(info, true);
    QApplication::processEvents(); // the view shows the new selection
    const double selectAll = millisecondsSince(start);

    start = Clock::now();
    const auto selected = app::selectedEntries(info);
    const double readSelected = millisecondsSince(start);

    std::printf("rows: %ld\n", static_cast<long>(list->rows()->rowCount()));
    std::printf("fill: %.1f ms\n", fill);
    std::printf("first paint: %.1f ms\n", paint);
    std::printf("fill + first paint: %.1f ms (target: at most 300 ms for 100000 rows)\n", fill + paint);
    std::printf("select all: %.1f ms\n", selectAll);
    std::printf("selected names read back: %zu in %.1f ms\n", selected ? selected->names().size() : 0, readSelected);

    // Sorting: each column once ascending (all rows still selected), then
    // the last one descending and back to the archive's order.
    const char *titles[] = {"Name", "Date", "Size", "Orig. size", "Ratio", "Ratio, descending",
                            "archive order"};
    const int clicks[] = {0, 1, 2, 3, 4, 4, 4};
    double worst = 0, worstExtra = 0;
    for (int i = 0; i < 7; ++i) {
        const double keptBefore = mallocMiB();
        heapPeak = heapNow;
        const std::size_t heapBefore = heapNow;
        start = Clock::now();
        list->clickColumn(clicks[i]);
        const double sort = millisecondsSince(start);
        const double extra = static_cast<double>(heapPeak - heapBefore) / (1024.0 * 1024.0);
        start = Clock::now();
        list->viewport()->repaint();
        const double repaint = millisecondsSince(start);
        const double kept = mallocMiB() - keptBefore;
        std::printf("sort by %s: %.1f ms, then paint %.1f ms; heap at peak +%.1f MiB, kept %+.1f MiB\n", titles[i],
                    sort, repaint, extra, kept);
        worst = std::max(worst, sort + repaint);
        worstExtra = std::max(worstExtra, extra);
    }
    std::printf("sort worst: %.1f ms, +%.1f MiB (target: at most 200 ms and 10 MiB for 100000 rows)\n", worst,
                worstExtra);
    std::printf("peak memory: %.1f MiB\n", static_cast<double>(peakKiB()) / 1024.0);
    if (synthetic)
        std::remove(file.c_str());
    return 0;
}
