#pragma once
// What the benches share: their command line, the archive they time when
// none is named, and the median of their runs.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/zip_writer.h"

namespace bench {

inline constexpr int kEntries = 100000;

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// kEntries small stored entries in folders of 1,000, made once into the
// build's bench cache.
inline std::string storedArchive() {
    const std::string archive = std::string(PELZOR_BENCH_CACHE) + "/stored-" + std::to_string(kEntries) + ".zip";
    if (std::filesystem::exists(archive))
        return archive;
    std::filesystem::create_directories(PELZOR_BENCH_CACHE);
    std::vector<testing_support::ZipEntry> entries;
    entries.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i)
        entries.push_back({"dir" + std::to_string(i / 1000) + "/file " + std::to_string(i) + ".txt",
                           "entry " + std::to_string(i) + "\n"});
    testing_support::writeZip(archive, entries);
    return archive;
}

struct Args {
    int runs;
    std::string archive; // absolute
};

// [--runs N] [ARCHIVE]; the stored archive when none is named.
inline Args parseArgs(int argc, char **argv, int runs) {
    Args args{runs, {}};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            args.runs = std::max(1, std::atoi(argv[++i]));
        else
            args.archive = std::filesystem::absolute(arg).string();
    }
    if (args.archive.empty())
        args.archive = storedArchive();
    return args;
}

} // namespace bench
