// pelzor_progress_bench: what watching an archiver costs. Extracts every
// entry of a 100,000-entry archive through Pelzor's extract operation, once
// watched (output read as it is written, each entry counted, a progress
// value made at most every 50 ms, as the worker does) and once not.
//
//   pelzor_progress_bench [--runs K] [ARCHIVE]
//
// Without an archive it uses the one pelzor_extract_bench writes (100,000
// small stored entries, kept under the build directory). Medians of K runs
// (default 3), the two kinds alternating.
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

// As the worker's: counts and makes a value now and then.
class Counting : public archivers::RunControl {
public:
    bool cancelRequested() override { return false; }
    void entry(std::string_view name) override {
        ++done;
        const auto now = Clock::now();
        if (now < next_)
            return;
        next_ = now + std::chrono::milliseconds(50);
        last = std::string(name);
        ++values;
    }
    std::size_t done = 0, values = 0;
    std::string last;

private:
    Clock::time_point next_{};
};

} // namespace

int main(int argc, char **argv) {
    const auto [runs, archive] = bench::parseArgs(argc, argv, 3);
    const fs::path scratch = fs::temp_directory_path() / ("pelzor-progress-bench-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    platform::WorkDirectory work;
    platform::Profile ini((scratch / "Pelzor.ini").string());
    archivers::ProcessRunner runner;
    archivers::FileList every = archivers::FileList::literal({"(every entry)"});
    every.setEveryListedEntry(true);

    Counting counting;
    const auto extract = [&](bool watched, std::vector<double> &times) {
        const std::string dir = (scratch / "out").string();
        fs::remove_all(dir);
        fs::create_directories(dir);
        ::sync();
        archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath(),
                                       watched ? &counting : nullptr};
        archivers::Options o;
        o.restoreDirs = true;
        const auto start = Clock::now();
        const bool ok = archivers::extractFiles(ctx, archive, every, dir, o).ok();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        return ok;
    };
    std::vector<double> with, without;
    for (int run = 0; run < runs; ++run) {
        counting = Counting();
        const bool ok = run % 2 == 0 ? extract(true, with) && extract(false, without)
                                     : extract(false, without) && extract(true, with);
        if (!ok) {
            std::fprintf(stderr, "an extract failed\n");
            return 1;
        }
    }
    fs::remove_all(scratch);
    const double w = median(with), wo = median(without);
    std::printf("archive: %s\n", archive.c_str());
    std::printf("entries counted: %zu, progress values: %zu\n", counting.done, counting.values);
    std::printf("extract with progress: %.3f s   without: %.3f s   cost: %+.1f%% (target <= 2%%)\n", w, wo,
                (w / wo - 1) * 100);
    return 0;
}
