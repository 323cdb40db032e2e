// pelzor_bench: times the open path of the main window on one archive:
//   1. the archiver's listing (unzip -qv into the capture file),
//   2. the listing parsed into the contents list file,
//   3. the contents list read back into memory, each line split into its fields;
// and the second step the window takes after the rows are shown: the
// encrypted entries marked (unzip -Z, the contents list written again).
//
//   pelzor_bench [--print] [--runs K] ARCHIVE
//   pelzor_bench [--print] [--runs K] [--generate N] [--fresh]
//
// Without an archive it generates one of N entries (default 100000): N small
// files zipped by the real zip, kept under the build directory and reused
// by later runs for the same N (--fresh makes it anew). The open path runs
// K times (default 3); the figures are the medians, so that one run
// disturbed by other work on the machine does not decide them.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "archivers/contents_list.h"
#include "archivers/operations.h"
#include "platform/profile.h"
#include "platform/work_dir.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kHeadlineEntries = 100000;
constexpr int kFilesPerDirectory = 1000;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int usage() {
    std::fprintf(stderr, "usage: pelzor_bench [--print] [--runs K] ARCHIVE\n"
                         "       pelzor_bench [--print] [--runs K] [--generate N] [--fresh]\n");
    return 2;
}

bool parseCount(const char *text, long *count) {
    char *end = nullptr;
    errno = 0;
    *count = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && *count > 0;
}

// Runs a program in a directory, output discarded; its exit status, or -1.
int runIn(const std::string &dir, const std::vector<std::string> &argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool writeSmallFile(const std::string &path, long n) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    char text[64];
    const int len = std::snprintf(text, sizeof text, "entry %ld of the bench archive\n", n);
    const bool ok = ::write(fd, text, static_cast<std::size_t>(len)) == len;
    return ::close(fd) == 0 && ok;
}

// N files in directories of a thousand, zipped by the real zip from inside
// their directory (no directory entries: exactly N entries). The files are
// removed afterwards; the archive is put in place only when complete.
bool generateArchive(long entries, const std::string &archive) {
    std::string pattern = (fs::temp_directory_path() / "pelzor-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return false;
    }
    const fs::path files(pattern);
    std::fprintf(stderr, "generating %ld files in %s...\n", entries, files.c_str());
    const auto start = Clock::now();
    bool ok = true;
    for (long i = 0; ok && i < entries; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "dir%04ld", i / kFilesPerDirectory);
        const fs::path dir = files / name;
        if (i % kFilesPerDirectory == 0)
            ok = fs::create_directory(dir);
        std::snprintf(name, sizeof name, "file%07ld.txt", i);
        ok = ok && writeSmallFile((dir / name).string(), i);
    }
    // zip appends ".zip" to a name without it, so the partial name keeps it.
    const std::string partial = archive + ".part.zip";
    std::error_code ec;
    fs::remove(partial, ec);
    if (ok) {
        std::fprintf(stderr, "zipping them (%.1f s so far)...\n", secondsSince(start));
        ok = runIn(files.string(), {"zip", "-q", "-r", "-D", "-X", partial, "."}) == 0;
        if (!ok)
            std::fprintf(stderr, "zip failed\n");
    }
    if (ok)
        fs::rename(partial, archive, ec);
    ok = ok && !ec;
    fs::remove(partial, ec);
    fs::remove_all(files, ec);
    std::fprintf(stderr, "generated in %.1f s\n", secondsSince(start));
    return ok;
}

struct Timings {
    double list = 0;  // the archiver's run
    double parse = 0; // its listing into the contents list file
    double read = 0;  // the contents list back into rows
    double mark = 0;  // the second step: encrypted entries marked
    std::size_t rows = 0;
};

// One open: list, parse, read back. False (with a message) when it failed.
bool openOnce(const archivers::ArchiverContext &ctx, const std::string &archive, Timings &t,
              std::optional<archivers::ContentsListText> &contents) {
    auto start = Clock::now();
    const archivers::OpResult listed = archivers::listArchive(ctx, archive);
    t.list = secondsSince(start);
    if (!listed.ok()) {
        std::fprintf(stderr, "listing failed (%d): %s\n", listed.rc, listed.detail.c_str());
        return false;
    }

    start = Clock::now();
    if (!archivers::parseArchiveListing(ctx, archive)) {
        std::fprintf(stderr, "the contents list could not be written\n");
        return false;
    }
    t.parse = secondsSince(start);

    start = Clock::now();
    // The lines stay in one text, as views; each must split into its fields.
    contents.emplace(ctx.contentsListPath);
    std::size_t rows = 0;
    for (std::size_t i = 0; i < contents->lineCount(); ++i)
        rows += archivers::splitContentsFields(contents->line(i)).has_value();
    t.read = secondsSince(start);
    t.rows = rows;

    start = Clock::now();
    if (const archivers::OpResult marked = archivers::markEncryptedEntries(ctx, archive); !marked.ok()) {
        std::fprintf(stderr, "marking the encrypted entries failed (%d): %s\n", marked.rc, marked.detail.c_str());
        return false;
    }
    t.mark = secondsSince(start);
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long peakKiB() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

} // namespace

int main(int argc, char **argv) {
    bool print = false;
    bool fresh = false;
    long generate = 0;
    long runs = 3;
    std::string archive;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--print") {
            print = true;
        } else if (arg == "--fresh") {
            fresh = true;
        } else if (arg == "--generate" && i + 1 < argc) {
            if (!parseCount(argv[++i], &generate))
                return usage();
        } else if (arg == "--runs" && i + 1 < argc) {
            if (!parseCount(argv[++i], &runs))
                return usage();
        } else if (!arg.empty() && arg[0] != '-' && archive.empty()) {
            archive = arg;
        } else {
            return usage();
        }
    }
    if (!archive.empty() && (generate > 0 || fresh))
        return usage();
    if (archive.empty()) {
        if (generate == 0)
            generate = kHeadlineEntries;
        std::error_code ec;
        fs::create_directories(PELZOR_BENCH_CACHE, ec);
        archive = std::string(PELZOR_BENCH_CACHE) + "/generated-" + std::to_string(generate) + ".zip";
        if ((fresh || !fs::exists(archive)) && !generateArchive(generate, archive))
            return 1;
    }
    archive = fs::absolute(archive).lexically_normal().string();

    platform::WorkDirectory work;
    if (!work.ok()) {
        std::fprintf(stderr, "cannot create a private work directory\n");
        return 1;
    }
    // Settings of our own: the user's archiver choices must not change the figures.
    const platform::Profile ini(work.path() + "/Pelzor.ini");
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};

    std::vector<double> list, parse, read, own, ratio, mark;
    std::optional<archivers::ContentsListText> contents;
    std::size_t rows = 0;
    std::printf("run   archiver      parse  read-back  parse+read-back   ratio\n");
    for (long run = 1; run <= runs; ++run) {
        Timings t;
        if (!openOnce(ctx, archive, t, contents))
            return 1;
        rows = t.rows;
        list.push_back(t.list);
        parse.push_back(t.parse);
        read.push_back(t.read);
        own.push_back(t.parse + t.read);
        ratio.push_back(t.list > 0 ? (t.parse + t.read) / t.list : 0);
        mark.push_back(t.mark);
        std::printf("%3ld  %6.1f ms  %6.1f ms  %6.1f ms        %6.1f ms  %5.1f %%\n", run, t.list * 1e3,
                    t.parse * 1e3, t.read * 1e3, (t.parse + t.read) * 1e3, ratio.back() * 100);
    }

    if (print)
        for (std::size_t i = 0; i < contents->lineCount(); ++i) {
            const std::string_view line = contents->line(i);
            std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
        }

    const double medianRatio = median(ratio);
    std::printf("archive                      %s\n", archive.c_str());
    std::printf("rows                         %zu\n", rows);
    std::printf("archiver run (unzip -v)      %.1f ms\n", median(list) * 1e3);
    std::printf("parse                        %.1f ms\n", median(parse) * 1e3);
    std::printf("read-back into rows          %.1f ms\n", median(read) * 1e3);
    std::printf("parse + read-back            %.1f ms\n", median(own) * 1e3);
    std::printf("parse + read-back / archiver %.1f %%%s\n", medianRatio * 100,
                medianRatio <= 0.10 ? "" : "  (over the 10 % target)");
    // This process only: a spawned child shares its memory until it starts
    // the archiver, so the children's figure would not be the archiver's.
    std::printf("encrypted marked (2nd step)  %.1f ms, after the rows are shown\n", median(mark) * 1e3);
    std::printf("peak memory                  %.1f MiB\n", static_cast<double>(peakKiB()) / 1024);
    std::printf("(medians of %ld runs)\n", runs);
    if (generate > 0 && static_cast<long>(rows) != generate) {
        std::fprintf(stderr, "expected %ld rows\n", generate);
        return 1;
    }
    return 0;
}
