// pelzor_list_add_bench: what adding dropped files to a large archive costs
// through a list file (the file-manager integration's road), against one
// zip run of the same files.
//
//   pelzor_list_add_bench [--size MB] [--files N] [--runs R] [--per-line K]
//
// It generates an archive of MB megabytes (default 500) of incompressible
// data, stored (zip -0) so that making it is quick, and N small files
// (default 100). Each measurement starts from a fresh copy of the archive,
// written out to disk first so that its write-back does not land in the
// next timing; the two ways alternate R times (default 3) and the figures
// are the medians; the order alternates too.
// With --per-line K it also times K runs of one file each, the cost the
// list file had when every line was a run of its own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "archivers/archiver_runner.h"
#include "archivers/list_file.h"
#include "archivers/operations.h"
#include "platform/process.h"
#include "platform/profile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void writeRandom(const fs::path &path, std::size_t bytes, std::mt19937_64 &random) {
    std::ofstream out(path, std::ios::binary);
    std::vector<std::uint64_t> block(1 << 16);
    while (bytes > 0) {
        for (auto &word : block)
            word = random();
        const std::size_t n = std::min(bytes, block.size() * sizeof(std::uint64_t));
        out.write(reinterpret_cast<const char *>(block.data()), static_cast<std::streamsize>(n));
        bytes -= n;
    }
}

bool run(const std::vector<std::string> &argv) {
    const auto r = platform::runProcess(argv, "");
    return r.status == platform::ProcessResult::Status::Exited && r.code == 0;
}

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

} // namespace

int main(int argc, char **argv) {
    std::size_t megabytes = 500, files = 100, perLine = 0, runs = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::size_t value = std::strtoul(argv[i + 1], nullptr, 10);
        if (flag == "--size")
            megabytes = value;
        else if (flag == "--files")
            files = value;
        else if (flag == "--per-line")
            perLine = value;
        else if (flag == "--runs")
            runs = std::max<std::size_t>(value, 1);
    }
    const fs::path dir = fs::temp_directory_path() / ("pelzor-list-add-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "big");
    fs::create_directories(dir / "drop");
    std::mt19937_64 random(42);

    std::printf("generating a %zu MB archive and %zu files to add...\n", megabytes, files);
    std::vector<std::string> bigFiles = {"zip", "-q", "-0", (dir / "base.zip").string()};
    const std::size_t chunk = 10;
    for (std::size_t mb = 0, i = 0; mb < megabytes; mb += chunk, ++i) {
        const fs::path p = dir / "big" / ("part" + std::to_string(i) + ".bin");
        writeRandom(p, std::min(chunk, megabytes - mb) << 20, random);
        bigFiles.push_back(p.string());
    }
    if (!run(bigFiles)) {
        std::fprintf(stderr, "zip could not make the archive\n");
        return 1;
    }
    fs::remove_all(dir / "big");
    std::vector<std::string> dropped;
    std::string list;
    for (std::size_t i = 0; i < files; ++i) {
        const fs::path p = dir / "drop" / ("file " + std::to_string(i) + ".txt");
        writeRandom(p, 16 << 10, random);
        dropped.push_back(p.string());
        list += p.string() + "\n";
    }
    const std::string listFile = (dir / "files.lst").string();

    platform::Profile ini((dir / "Pelzor.ini").string());
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, (dir / "fv.cap").string(), (dir / "fv.lst").string()};
    const std::string archive = (dir / "a.zip").string();
    const archivers::Options options{};
    const auto freshCopy = [&] {
        fs::copy_file(dir / "base.zip", archive, fs::copy_options::overwrite_existing);
        ::sync();
    };
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };

    std::vector<double> oneRuns, listRuns;
    const auto timeOneRun = [&] {
        freshCopy();
        const auto start = Clock::now();
        const auto r = archivers::addFiles(ctx, archive, archivers::FileList::literal(dropped), options);
        oneRuns.push_back(seconds(start));
        return r;
    };
    const auto timeListFile = [&] {
        freshCopy();
        std::ofstream(listFile) << list;
        const auto start = Clock::now();
        const auto r = archivers::addListedFiles(ctx, archive, listFile, options);
        listRuns.push_back(seconds(start));
        return r;
    };
    for (std::size_t r = 0; r < runs; ++r) {
        // Alternating which goes first, so neither always follows the other.
        const auto first = r % 2 ? timeListFile() : timeOneRun();
        const auto second = r % 2 ? timeOneRun() : timeListFile();
        if (!first.ok() || !second.ok()) {
            std::fprintf(stderr, "an add failed: %s%s\n", first.detail.c_str(), second.detail.c_str());
            return 1;
        }
    }
    const double oneRun = median(oneRuns), listRun = median(listRuns);
    std::printf("one zip run of %zu files:          %7.2f s (median of %zu)\n", files, oneRun, runs);
    std::printf("the same files from a list file:    %7.2f s (median of %zu)  ratio %.2fx\n", listRun, runs,
                listRun / oneRun);

    if (perLine > 0) {
        freshCopy();
        const auto start = Clock::now();
        for (std::size_t i = 0; i < perLine && i < dropped.size(); ++i)
            archivers::addFiles(ctx, archive, archivers::FileList::literal({dropped[i]}), options);
        const double each = seconds(start) / static_cast<double>(perLine);
        std::printf("one run per line (%zu measured):     %7.2f s a line, about %.0f s for %zu lines\n", perLine, each,
                    each * static_cast<double>(files), files);
    }
    fs::remove_all(dir);
    return 0;
}
