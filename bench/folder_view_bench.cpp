// pelzor_folder_view_bench: the folder view in the main window's list,
// offscreen, on the generated archive of 100,000 entries in 100 folders of
// 1,000: entering a folder and painting it, each keystroke of the filter
// (matching and painting), and extracting and deleting 50 whole folders
// (half the archive) selected as folder rows, next to the same archiver's
// run on the whole archive.
//
//   pelzor_folder_view_bench [--runs K] [--views-only | --deletes-only] [ARCHIVE]
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_support.h"
#include "window/contents_view.h"
#include "window/folder_view.h"
#include "core/folder_tree.h"
#include "core/info.h"
#include "core/program.h"
#include "core/settings.h"
#include "archivers/contents_list.h"
#include "archivers/operations.h"
#include "platform/listbox.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace {

namespace fs = std::filesystem;
using bench::median;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

platform::ListBox *folderList(QWidget &client) {
    QWidget *pane = client.findChild<QWidget *>("pelzorFolderView");
    return pane ? pane->findChild<platform::ListBox *>() : nullptr;
}

// What the user sees after a change: the list painted now.
void paint(platform::ListBox &list) {
    QApplication::processEvents();
    list.viewport()->repaint();
}

bool ran(const std::vector<std::string> &argv, const std::string &out) {
    const platform::ProcessResult r = platform::runProcess(argv, out);
    return r.status == platform::ProcessResult::Status::Exited && r.code <= 1;
}

// The generated archive's entries written by zip itself (zip reads only
// what it could have written, and the delete needs zip), made once into
// the bench cache.
std::string zippedArchive() {
    const fs::path archive = fs::path(PELZOR_BENCH_CACHE) / ("zipped-" + std::to_string(bench::kEntries) + ".zip");
    if (fs::exists(archive))
        return archive.string();
    const fs::path source = fs::path(PELZOR_BENCH_CACHE) / "zipped-source";
    fs::remove_all(source);
    for (int i = 0; i < bench::kEntries; ++i) {
        const fs::path file = source / ("dir" + std::to_string(i / 1000)) / ("file " + std::to_string(i) + ".txt");
        if (i % 1000 == 0)
            fs::create_directories(file.parent_path());
        std::FILE *f = std::fopen(file.c_str(), "w");
        if (!f)
            return {};
        std::fprintf(f, "entry %d\n", i);
        std::fclose(f);
    }
    const fs::path was = fs::current_path();
    fs::current_path(source);
    std::vector<std::string> argv{"zip", "-q", "-r", "-D", archive.string()};
    for (int d = 0; d < bench::kEntries / 1000; ++d)
        argv.push_back("dir" + std::to_string(d));
    const bool ok = ran(argv, (fs::path(PELZOR_BENCH_CACHE) / "zip.out").string());
    fs::current_path(was);
    fs::remove_all(source);
    return ok ? archive.string() : std::string();
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int runs = 3;
    bool viewsOnly = false;   // no extract or delete
    bool deletesOnly = false; // no extract
    std::string archive;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--views-only")
            viewsOnly = true;
        else if (arg == "--deletes-only")
            deletesOnly = true;
        else
            archive = fs::absolute(arg).string();
    }
    if (archive.empty())
        archive = zippedArchive();
    const fs::path scratch = fs::temp_directory_path() / ("pelzor-folder-view-bench-" + std::to_string(::getpid()));
    fs::create_directories(scratch);

    app::Program program;
    platform::ConsoleMessageBoxes boxes;
    program.boxes = &boxes;
    app::writeSetting(program.ini, app::settings::kFolderView, 1);
    const archivers::ArchiverContext ctx = program.archiverContext();
    if (!archivers::listArchive(ctx, archive).ok() || !archivers::parseArchiveListing(ctx, archive)) {
        std::fprintf(stderr, "unable to list %s\n", archive.c_str());
        return 1;
    }
    app::INFO info;
    info.program = &program;
    info.szArchive = archive;
    QWidget client;
    client.resize(720, 480);
    info.hWndClient = &client;
    app::createContentsList(info);
    app::placeContentsList(info, 720, 480);
    client.show();
    app::fillContentsList(info, ctx.listed->entries);
    platform::ListBox *list = folderList(client);
    if (!list || list->rows()->rowCount() == 0) {
        std::fprintf(stderr, "no folder view\n");
        return 1;
    }
    paint(*list);

    // Into a folder of 1,000 entries and painted, out again, the next one.
    std::vector<double> enter;
    for (int run = 0; run < std::max(runs, 5); ++run) {
        const auto start = Clock::now();
        if (!app::showFolder(info, "dir" + std::to_string(10 + run) + "/"))
            break;
        list->viewport()->repaint();
        enter.push_back(msSince(start));
        app::showFolder(info, "");
        paint(*list);
    }
    if (enter.empty()) {
        std::fprintf(stderr, "the archive has no folder dir10/\n");
        return 1;
    }
    const int shownInFolder = [&] {
        app::showFolder(info, "dir10/");
        return list->rows()->rowCount();
    }();
    app::showFolder(info, "");

    // "file 4242" typed a key at a time, then taken back: each keystroke's
    // match over every row and its paint.
    const std::string typed = "file 4242";
    std::vector<double> keys;
    double worstKey = 0;
    std::string worstText;
    int worstRows = 0;
    double worstMatch = 0, worstQueued = 0, worstPaint = 0; // the worst key's parts
    for (int run = 0; run < runs; ++run) {
        std::vector<std::string> texts;
        for (std::size_t n = 1; n <= typed.size(); ++n)
            texts.push_back(typed.substr(0, n));
        for (std::size_t n = typed.size() - 1; n >= 1; --n)
            texts.push_back(typed.substr(0, n));
        for (const std::string &text : texts) {
            // The match and the fill, what they left for the event loop
            // (the selection shown, the columns fitted), and the paint.
            const auto start = Clock::now();
            app::setFilterText(info, text);
            const double matched = msSince(start);
            QApplication::processEvents();
            const double queued = msSince(start);
            list->viewport()->repaint();
            const double ms = msSince(start);
            keys.push_back(ms);
            if (ms > worstKey) {
                worstKey = ms;
                worstText = text;
                worstRows = list->rows()->rowCount();
                worstMatch = matched;
                worstQueued = queued - matched;
                worstPaint = ms - queued;
            }
        }
        app::setFilterText(info, "");
        paint(*list);
    }

    std::printf("archive: %s (%d entries; medians of %d runs)\n", archive.c_str(),
                static_cast<int>(dynamic_cast<platform::ListBox *>(info.hList)->rows()->rowCount()), runs);
    std::printf("  entering a folder of %d rows and painting: %8.2f ms   (target 30 ms)\n", shownInFolder,
                median(enter));
    std::printf("  filter keystroke, median:                 %8.2f ms\n", median(keys));
    std::printf("  filter keystroke, worst (\"%s\", %d rows): %8.2f ms   (target 50 ms)\n", worstText.c_str(),
                worstRows, worstKey);
    std::printf("    of it: match and fill %.2f ms, queued work %.2f ms, paint %.2f ms\n", worstMatch, worstQueued,
                worstPaint);
    std::fflush(stdout);
    if (viewsOnly) {
        fs::remove_all(scratch);
        return 0;
    }

    // 50 of the top folder's 100 folder rows selected: what the commands get.
    app::showFolder(info, "");
    paint(*list);
    for (int row = 0; row < 50; ++row)
        list->selectRow(row, true);
    QApplication::processEvents(); // the view shows it, the flat list follows
    const auto selected = app::selectedEntries(info);
    if (!selected || selected->empty() || selected->names().size() > 50 ||
        std::any_of(selected->names().begin(), selected->names().end(), [](const auto &n) { return n.literal; })) {
        std::fprintf(stderr, "the selection gave %zu names, not folder patterns\n", selected ? selected->names().size() : 0);
        return 1;
    }
    // What zip is given, and the 50 folders' own patterns for comparison.
    std::vector<std::string> givenPatterns, ownPatterns;
    for (const auto &n : selected->names())
        givenPatterns.push_back(n.name);
    for (int d = 0; d < 50; ++d)
        ownPatterns.push_back(app::folderPattern("dir" + std::to_string(d) + "/"));
    const std::string out = (scratch / "run.out").string();
    const std::string a = (scratch / "pelzor").string(), b = (scratch / "unzip").string();
    const auto timed = [](const auto &step, std::vector<double> &times) {
        ::sync();
        const auto start = Clock::now();
        const bool ok = step();
        times.push_back(msSince(start) / 1000.0);
        return ok;
    };
    std::vector<double> extractHalf, extractWhole, deleteHalf, deleteWhole, deleteGiven, deleteOwn;
    const auto zipDelete = [&](const std::string &archiveCopy, const std::vector<std::string> &patterns) {
        // As Pelzor runs it: printing a line per entry deleted (its
        // progress and its proof), which costs zip two writes a line.
        std::vector<std::string> argv{"zip", "-d", archiveCopy, "--"};
        argv.insert(argv.end(), patterns.begin(), patterns.end());
        return ran(argv, out);
    };
    const std::string copy = (scratch / "copy.zip").string();
    for (int run = 0; run < runs; ++run) {
        fs::remove_all(a);
        fs::remove_all(b);
        fs::create_directories(a);
        fs::create_directories(b);
        archivers::Options o;
        o.restoreDirs = true;
        const bool extracted =
            deletesOnly ||
            (timed([&] { return archivers::extractFiles(ctx, archive, *selected, a, o).ok(); }, extractHalf) &&
             timed([&] { return ran({"unzip", "-o", "-q", archive, "-d", b}, out); }, extractWhole));
        // Delete: the 50 folders from a copy, and zip -d of one entry from
        // another, which rewrites the whole archive (zip -d of every entry
        // would write next to nothing).
        fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
        const bool deletedHalf = timed([&] { return archivers::deleteFiles(ctx, copy, *selected).ok(); }, deleteHalf);
        fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
        const std::string first = archivers::entryNameOf(dynamic_cast<platform::ListBox *>(info.hList)->rows()->text(0));
        const bool deletedWhole = timed([&] { return ran({"zip", "-q", "-d", "-nw", copy, first}, out); }, deleteWhole);
        // zip alone with what Pelzor gave it, and with a pattern per folder.
        fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
        const bool deletedGiven = timed([&] { return zipDelete(copy, givenPatterns); }, deleteGiven);
        fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
        const bool deletedOwn = timed([&] { return zipDelete(copy, ownPatterns); }, deleteOwn);
        if (!extracted || !deletedHalf || !deletedWhole || !deletedGiven || !deletedOwn) {
            std::fprintf(stderr, "a run failed (extract %d, delete %d, zip -d %d, %d, %d)\n", extracted, deletedHalf,
                         deletedWhole, deletedGiven, deletedOwn);
            return 1;
        }
    }
    fs::remove_all(scratch);

    const double eh = deletesOnly ? 0 : median(extractHalf), ew = deletesOnly ? 1 : median(extractWhole);
    const double dh = median(deleteHalf), dw = median(deleteWhole);
    if (!deletesOnly)
        std::printf("  extract of 50 folders via Pelzor: %.3f s   unzip -o -q of all: %.3f s   ratio %.2f (target 1.3)\n",
                    eh, ew, eh / ew);
    std::printf("  delete of 50 folders via Pelzor:  %.3f s   zip -d rewriting all: %.3f s  ratio %.2f (target 1.3)\n",
                dh, dw, dh / dw);
    std::string given;
    for (const std::string &p : givenPatterns) {
        if (!given.empty())
            given += ' ';
        given += p;
    }
    std::printf("  zip -d alone (printing, as Pelzor runs it) with Pelzor's %zu pattern(s) (%s): %.3f s   ratio %.2f\n",
                givenPatterns.size(),
                given.c_str(), median(deleteGiven), median(deleteGiven) / dw);
    std::printf("  zip -d alone (printing) with one pattern per folder (50):  %.3f s   ratio %.2f\n", median(deleteOwn),
                median(deleteOwn) / dw);
    return 0;
}
