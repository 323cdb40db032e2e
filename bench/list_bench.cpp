// pelzor_list_bench: times what the main window's list adds to opening an
// archive, offscreen: filling the list from a contents list file and its
// first paint; and, since users do it on big archives too, Select All and
// reading the selected names back.
//
//   pelzor_list_bench [--rows N] [CONTENTS_LIST_FILE]
//
// Without a file it writes a contents list of N rows (default 100000) in
// the format the listing parser writes.
#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

#include "window/contents_view.h"
#include "core/info.h"
#include "core/program.h"
#include "platform/listbox.h"
#include "platform/message_box.h"

namespace {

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

    auto start = Clock::now();
    app::fillContentsList(info, file);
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
    std::printf("peak memory: %.1f MiB\n", static_cast<double>(peakKiB()) / 1024.0);
    if (synthetic)
        std::remove(file.c_str());
    return 0;
}
