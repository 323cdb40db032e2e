// pelzor_terminal_bench: what running the archiver on a pseudo-terminal
// (so that it can ask for a password) costs when it asks nothing: the
// listing and a whole extract of a plain archive, each with and without a
// password source, as the worker runs them (with progress and cancel).
//
//   pelzor_terminal_bench [--runs K] [ARCHIVE]
//
// Without an archive: one of 2,000 small entries, written into the bench
// cache. Medians of K runs (default 9).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "archivers/operations.h"
#include "archivers/password.h"
#include "platform/profile.h"
#include "platform/work_dir.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Never asked: the archive holds nothing encrypted.
struct NoAnswer : archivers::PasswordSource {
    std::optional<platform::Secret> password(const archivers::PasswordQuestion &) override {
        std::fprintf(stderr, "unexpected password question\n");
        return std::nullopt;
    }
};

struct Watched : archivers::RunControl {
    bool cancelRequested() override { return false; }
    void entry(std::string_view) override { ++entries; }
    std::size_t entries = 0;
};

std::string smallArchive() {
    const std::string archive = std::string(PELZOR_BENCH_CACHE) + "/terminal-2000.zip";
    if (fs::exists(archive))
        return archive;
    fs::create_directories(PELZOR_BENCH_CACHE);
    std::vector<testing_support::ZipEntry> entries;
    for (int i = 0; i < 2000; ++i)
        entries.push_back({"dir" + std::to_string(i / 100) + "/file " + std::to_string(i) + ".txt",
                           std::string(200, static_cast<char>('a' + i % 26))});
    testing_support::writeZip(archive, entries);
    return archive;
}

} // namespace

int main(int argc, char **argv) {
    int runs = 9;
    std::string archive;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            archive = fs::absolute(arg).string();
    }
    if (archive.empty())
        archive = smallArchive();

    const fs::path scratch = fs::temp_directory_path() / ("pelzor-terminal-bench-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    platform::WorkDirectory work;
    platform::Profile ini((scratch / "Pelzor.ini").string());
    archivers::ProcessRunner runner;
    NoAnswer source;
    Watched control;

    for (const bool onTerminal : {false, true}) {
        archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};
        ctx.control = &control;
        ctx.passwords = onTerminal ? &source : nullptr;
        std::vector<double> list, extract;
        for (int r = 0; r < runs; ++r) {
            auto start = Clock::now();
            if (!archivers::listContents(ctx, archive).result.ok())
                return 1;
            list.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            const fs::path target = scratch / "out";
            fs::remove_all(target);
            fs::create_directories(target);
            start = Clock::now();
            if (!archivers::extractFiles(ctx, archive, {}, target.string(), {}).ok())
                return 1;
            extract.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        std::printf("%-22s list %7.1f ms   extract all %7.1f ms\n", onTerminal ? "on a terminal:" : "plain run:",
                    median(list) * 1000, median(extract) * 1000);
    }
    fs::remove_all(scratch);
    return 0;
}
