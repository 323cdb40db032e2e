// pelzor_extract_bench: extracting every entry of a big archive with all
// rows selected, through Pelzor's extract operation, against `unzip -o -q`
// on the same archive into a fresh directory each time.
//
//   pelzor_extract_bench [--runs K] [ARCHIVE]
//
// Without an archive it writes one of 100,000 small stored entries (kept
// under the build directory and reused). The selection is every name of
// the listing, as Select All gives it; the figures are medians of K runs
// (default 3).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bench_support.h"
#include "archivers/contents_list.h"
#include "archivers/operations.h"
#include "platform/profile.h"
#include "platform/work_dir.h"

namespace {

namespace fs = std::filesystem;
using bench::median;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv) {
    const auto [runs, archive] = bench::parseArgs(argc, argv, 3);

    const fs::path scratch = fs::temp_directory_path() / ("pelzor-extract-bench-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    platform::WorkDirectory work;
    platform::Profile ini((scratch / "Pelzor.ini").string());
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};

    // The selection, as the window reads it back after Select All.
    if (!archivers::listArchive(ctx, archive).ok() || !archivers::parseArchiveListing(ctx, archive)) {
        std::fprintf(stderr, "unable to list %s\n", archive.c_str());
        return 1;
    }
    std::vector<std::string> names;
    for (const auto &line : archivers::readContentsList(ctx.contentsListPath))
        names.push_back(archivers::entryNameOf(line));
    archivers::FileList selected = archivers::FileList::literal(names);
    selected.setEveryListedEntry(true);

    const std::string a = (scratch / "pelzor").string(), b = (scratch / "unzip").string();
    const auto viaPelzor = [&] {
        archivers::Options o;
        o.restoreDirs = true;
        return archivers::extractFiles(ctx, archive, selected, a, o).ok();
    };
    const auto viaUnzip = [&] {
        const platform::ProcessResult u =
            platform::runProcess({"unzip", "-o", "-q", archive, "-d", b}, (scratch / "unzip.out").string());
        return u.status == platform::ProcessResult::Status::Exited && u.code <= 1;
    };
    // Each into a fresh directory, the disk settled first; who goes first
    // alternates, so that neither always meets the other's write-back.
    const auto timed = [](const std::string &dir, const auto &extract, std::vector<double> &times) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        ::sync();
        const auto start = Clock::now();
        const bool ok = extract();
        times.push_back(secondsSince(start));
        return ok;
    };
    std::vector<double> pelzor, unzip;
    for (int run = 0; run < runs; ++run) {
        const bool pelzorFirst = run % 2 == 0;
        const bool ok = pelzorFirst ? timed(a, viaPelzor, pelzor) && timed(b, viaUnzip, unzip)
                                    : timed(b, viaUnzip, unzip) && timed(a, viaPelzor, pelzor);
        if (!ok) {
            std::fprintf(stderr, "an extract failed\n");
            return 1;
        }
    }
    fs::remove_all(scratch);
    const double p = median(pelzor), u = median(unzip);
    std::printf("archive: %s (%zu entries, all selected)\n", archive.c_str(), names.size());
    std::printf("extract via Pelzor: %.3f s   unzip -o -q: %.3f s   ratio: %.3f (target <= 1.10)\n", p, u,
                p / u);
    return 0;
}
