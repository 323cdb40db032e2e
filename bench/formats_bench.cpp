// pelzor_formats_bench: extract of a big .tar.zst through Pelzor next to
// `tar -xf` alone on the same archive.
//
//   pelzor_formats_bench [--size-mb N] [--runs K] [--keep]
//
// Makes N MiB (default 1024) of files (half random bytes, half text, so zstd
// has work both ways) in 1 MiB files, packs them with `tar --zstd`, then
// extracts every entry K times (default 3) each way: through the archiver
// layer with its progress watched (as the window's worker runs it), and by
// tar alone. The figures are the medians. Everything lives in a temporary
// directory under the build directory, removed at the end unless --keep.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "archivers/operations.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/work_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Counts the entries tar names, as the worker's control would.
class Counting : public archivers::RunControl {
public:
    bool cancelRequested() override { return false; }
    void entry(std::string_view) override { ++entries; }
    std::size_t entries = 0;
};

bool makeFiles(const fs::path &src, long mebibytes) {
    std::mt19937_64 random(1);
    std::string chunk(1 << 20, '\0');
    for (long i = 0; i < mebibytes; ++i) {
        for (std::size_t b = 0; b < chunk.size() / 2; ++b)
            chunk[b] = static_cast<char>(random());
        for (std::size_t b = chunk.size() / 2; b < chunk.size(); ++b)
            chunk[b] = "the same words again and again\n"[b % 31];
        // Appended, not "d" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
        const fs::path file =
            src / std::string("d").append(std::to_string(i / 64)) / std::string("f").append(std::to_string(i));
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (!out)
            return false;
    }
    return true;
}

bool ran(const std::vector<std::string> &argv, const std::string &capture) {
    const platform::ProcessResult r = platform::runProcess(argv, capture);
    return r.status == platform::ProcessResult::Status::Exited && r.code == 0;
}

} // namespace

int main(int argc, char **argv) {
    long mebibytes = 1024;
    int runs = 3;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size-mb") && i + 1 < argc)
            mebibytes = std::strtol(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keep"))
            keep = true;
        else {
            std::fprintf(stderr, "usage: pelzor_formats_bench [--size-mb N] [--runs K] [--keep]\n");
            return 2;
        }
    }
    const fs::path base = fs::path(PELZOR_BENCH_DIR) / ("formats-bench-" + std::to_string(mebibytes));
    const fs::path archive = base / "big.tar.zst";
    const fs::path out = base / "out";
    platform::WorkDirectory work;
    if (!work.ok())
        return 1;
    if (!fs::exists(archive)) {
        std::printf("making %ld MiB of files and %s...\n", mebibytes, archive.c_str());
        if (!makeFiles(base / "src", mebibytes) ||
            !ran({"tar", "--zstd", "-cf", archive.string(), "-C", (base / "src").string(), "."},
                 work.capturePath())) {
            std::fprintf(stderr, "could not make the archive\n");
            return 1;
        }
        fs::remove_all(base / "src");
    }
    platform::Profile ini(base / "Pelzor.ini");
    archivers::ProcessRunner runner;

    std::vector<double> pelzor, alone;
    std::size_t entries = 0;
    for (int run = 0; run < runs; ++run) {
        fs::remove_all(out);
        Counting control;
        archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath(), &control};
        archivers::FileList every;
        every.setEveryListedEntry(true);
        archivers::Options o;
        o.restoreDirs = true;
        auto start = Clock::now();
        const archivers::OpResult r = archivers::extractFiles(ctx, archive.string(), every, out.string(), o);
        pelzor.push_back(secondsSince(start));
        if (!r.ok()) {
            std::fprintf(stderr, "extract failed: %s\n", r.detail.c_str());
            return 1;
        }
        entries = control.entries;

        fs::remove_all(out);
        fs::create_directories(out);
        start = Clock::now();
        if (!ran({"tar", "-xf", archive.string(), "-C", out.string()}, work.capturePath()))
            return 1;
        alone.push_back(secondsSince(start));
    }
    fs::remove_all(out);
    std::printf("archive                      %s (%.0f MiB packed, %ld MiB of files)\n", archive.c_str(),
                static_cast<double>(fs::file_size(archive)) / (1 << 20), mebibytes);
    std::printf("entries named (progress)     %zu\n", entries);
    std::printf("extract through Pelzor       %.3f s\n", median(pelzor));
    std::printf("tar -xf alone                %.3f s\n", median(alone));
    std::printf("Pelzor / tar                 %.3f (target 1.1)\n", median(pelzor) / median(alone));
    std::printf("(medians of %d runs)\n", runs);
    if (!keep)
        fs::remove_all(base);
    return 0;
}
