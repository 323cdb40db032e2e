// pelzor_lha_bench: what opening a big LHA archive through Pelzor costs
// next to the lister alone. Times, K times each (medians):
//   1. `lhasa v ARCHIVE` alone, its output into a file, as Pelzor runs it;
//   2. Pelzor's open path: the same listing through the LHA table, parsed
//      into the contents list file and read back into rows.
//
//   pelzor_lha_bench [--runs K] [ARCHIVE]
//
// Without an archive it makes one of 10,000 files with the real jlha (in
// directories of a thousand, so 10 directory entries besides), kept under
// the build directory for later runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archivers/contents_list.h"
#include "archivers/operations.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/work_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 10000;
constexpr double kTarget = 1.3;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool ran(const std::vector<std::string> &argv, const std::string &capture) {
    const platform::ProcessResult r = platform::runProcess(argv, capture);
    return r.status == platform::ProcessResult::Status::Exited && r.code == 0;
}

// jlha adds a directory with everything under it; run from the parent so
// the stored names are relative. The archive appears only when complete.
bool generate(const std::string &archive, const std::string &capture) {
    const fs::path files = fs::path(archive).parent_path() / "lha-bench-files";
    std::error_code ec;
    fs::remove_all(files, ec);
    for (int i = 0; i < kFiles; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "d%02d/file %05d.txt", i / 1000, i);
        fs::create_directories((files / name).parent_path());
        std::ofstream(files / name) << "entry " << i << " of the bench archive\n";
    }
    std::fprintf(stderr, "packing %d files with jlha...\n", kFiles);
    const std::string partial = archive + ".part.lzh";
    fs::remove(partial, ec);
    const fs::path old = fs::current_path();
    fs::current_path(files);
    std::vector<std::string> argv{"jlha", "a", partial};
    for (int d = 0; d * 1000 < kFiles; ++d) {
        char dir[8];
        std::snprintf(dir, sizeof dir, "d%02d", d);
        argv.push_back(dir);
    }
    const bool ok = ran(argv, capture);
    fs::current_path(old);
    fs::remove_all(files, ec);
    if (ok)
        fs::rename(partial, archive, ec);
    return ok && !ec;
}

} // namespace

int main(int argc, char **argv) {
    long runs = 5;
    std::string archive;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1L, std::strtol(argv[++i], nullptr, 10));
        } else if (!arg.empty() && arg[0] != '-' && archive.empty()) {
            archive = arg;
        } else {
            std::fprintf(stderr, "usage: pelzor_lha_bench [--runs K] [ARCHIVE]\n");
            return 2;
        }
    }
    platform::WorkDirectory work;
    if (!work.ok()) {
        std::fprintf(stderr, "cannot create a private work directory\n");
        return 1;
    }
    if (archive.empty()) {
        fs::create_directories(PELZOR_BENCH_CACHE);
        archive = std::string(PELZOR_BENCH_CACHE) + "/generated-10000.lzh";
        if (!fs::exists(archive) && !generate(archive, work.capturePath())) {
            std::fprintf(stderr, "jlha could not make the archive\n");
            return 1;
        }
    }
    archive = fs::absolute(archive).lexically_normal().string();

    // Settings of our own: the defaults, lhasa lists.
    const platform::Profile ini(work.path() + "/Pelzor.ini");
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};

    std::vector<double> alone, pelzor, ratio;
    std::size_t rows = 0;
    std::printf("run   lhasa v alone   through Pelzor   ratio\n");
    for (long run = 1; run <= runs; ++run) {
        auto start = Clock::now();
        if (!ran({"lhasa", "v", archive}, work.capturePath())) {
            std::fprintf(stderr, "lhasa v failed\n");
            return 1;
        }
        alone.push_back(secondsSince(start));

        start = Clock::now();
        const archivers::OpResult listed = archivers::listArchive(ctx, archive);
        if (!listed.ok() || !archivers::parseArchiveListing(ctx, archive)) {
            std::fprintf(stderr, "listing through Pelzor failed: %s\n", listed.detail.c_str());
            return 1;
        }
        const archivers::ContentsListText contents(ctx.contentsListPath);
        rows = 0;
        for (std::size_t i = 0; i < contents.lineCount(); ++i)
            rows += archivers::splitContentsFields(contents.line(i)).has_value();
        pelzor.push_back(secondsSince(start));
        ratio.push_back(pelzor.back() / alone.back());
        std::printf("%3ld  %9.1f ms    %9.1f ms   %5.2fx\n", run, alone.back() * 1e3, pelzor.back() * 1e3,
                    ratio.back());
    }
    const double r = median(ratio);
    std::printf("archive                %s\n", archive.c_str());
    std::printf("rows                   %zu\n", rows);
    std::printf("lhasa v alone          %.1f ms\n", median(alone) * 1e3);
    std::printf("through Pelzor         %.1f ms\n", median(pelzor) * 1e3);
    std::printf("Pelzor / lhasa v       %.2fx%s\n", r, r <= kTarget ? "" : "  (over the 1.3x target)");
    std::printf("(medians of %ld runs)\n", runs);
    return 0;
}
