#pragma once
// Shared by the archiver-layer suites: a profile on a temporary INI file, a
// runner that records instead of running, environment variables for one
// test, and a way to ask the real unzip what an archive holds.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archivers/backend.h"
#include "archivers/contents_list.h"
#include "archivers/operations.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "support/test_support.h"

namespace archivers_tests {

using testing_support::TempDir;

inline std::string dataPath(const std::string &name) {
    return std::string(PELZOR_TEST_DATA) + "/" + name;
}

// A private profile of its own, empty until a test sets keys.
class TestProfile {
public:
    platform::Profile &ini() { return ini_; }
    void set(std::string_view key, const std::string &value) {
        ini_.write(platform::kPelzorApp, key, value);
    }
    void remove(std::string_view key) { ini_.write(platform::kPelzorApp, key, std::nullopt); }

private:
    TempDir dir_;
    platform::Profile ini_{dir_ / "Pelzor.ini"};
};

// Records every command it is given and runs none of them.
class RecordingRunner : public archivers::CommandRunner {
public:
    struct Call {
        std::vector<std::string> argv;
        std::string capturePath;
        std::string workingDir = {}; // "" for the caller's own
    };

    platform::ProcessResult run(const std::vector<std::string> &argv,
                                const std::string &capturePath) override {
        calls.push_back({argv, capturePath});
        if (!output.empty())
            std::ofstream(capturePath, std::ios::binary | std::ios::trunc) << output;
        return result;
    }
    platform::ProcessResult runIn(const std::string &workingDir, const std::vector<std::string> &argv,
                                  const std::string &capturePath, platform::RunWatch *) override {
        calls.push_back({argv, capturePath, workingDir});
        if (!output.empty())
            std::ofstream(capturePath, std::ios::binary | std::ios::trunc) << output;
        return result;
    }

    std::vector<Call> calls;
    std::string output; // what the program would print, when set
    platform::ProcessResult result{platform::ProcessResult::Status::Exited, 0};
};

using testing_support::ScopedEnv;

// Runs a helper program (not through the code under test) and returns its
// exit status and output lines.
struct ToolRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string text;
};

inline ToolRun runTool(const std::vector<std::string> &argv) {
    TempDir out;
    const std::string capture = out / "out.txt";
    const platform::ProcessResult r = platform::runProcess(argv, capture);
    ToolRun run;
    run.status = r.status == platform::ProcessResult::Status::Exited ? r.code : -1;
    run.lines = testing_support::readLines(capture);
    run.text = testing_support::readFile(capture);
    return run;
}

// The entry names an archive really holds, in archive order, as the real
// unzip reports them.
inline std::vector<std::string> entriesOf(const std::string &archive) {
    ToolRun run = runTool({"unzip", "-Z1", archive});
    if (run.status != 0)
        return {};
    return run.lines;
}

// Opens as the window's worker does (the listing run watched, and parsed as
// it comes where the back-end can) and reads the names back from the
// contents list, as the window's rows hand them back.
inline std::vector<std::string> listedNames(const archivers::ArchiverContext &ctx, const std::string &archive) {
    struct Watching : archivers::RunControl {
        bool cancelRequested() override { return false; }
        void entry(std::string_view) override {}
    } watching;
    archivers::ArchiverContext watched = ctx;
    if (!watched.control)
        watched.control = &watching;
    const archivers::ListingRun l = archivers::listContents(watched, archive);
    EXPECT_TRUE(l.result.ok()) << l.result.detail;
    EXPECT_TRUE(l.built);
    std::vector<std::string> names;
    for (const auto &line : archivers::readContentsList(ctx.contentsListPath))
        names.push_back(archivers::entryNameOf(line));
    // The window gets the same entries as the file holds.
    std::vector<std::string> shown;
    if (l.entries)
        for (const archivers::Entry &e : *l.entries)
            shown.emplace_back(e.name);
    EXPECT_EQ(shown, names);
    return names;
}

// A back-end parser's entries as the contents list file holds them, added
// to contents; the number of entries.
inline std::size_t parseToText(archivers::ListingParser parse, std::string_view listing, std::string &contents) {
    archivers::Listing entries;
    const std::size_t count = parse(listing, entries);
    contents += archivers::contentsText(entries);
    return count;
}

// The entries' contents lines.
inline std::vector<std::string> linesOf(const archivers::Listing &entries) {
    std::vector<std::string> lines;
    for (const archivers::Entry &e : entries)
        archivers::appendContentsLine(lines.emplace_back(), e);
    return lines;
}

// Gives the context these entries (contents lines) as the last listed, as
// a listing of an archive would.
inline void setListed(const archivers::ArchiverContext &ctx, std::string_view contentsLines) {
    auto entries = std::make_shared<archivers::Listing>();
    std::size_t from = 0;
    while (from < contentsLines.size()) {
        const std::size_t lf = std::min(contentsLines.find('\n', from), contentsLines.size());
        if (const auto e = archivers::splitContentsFields(contentsLines.substr(from, lf - from)))
            entries->add(*e);
        from = lf + 1;
    }
    ctx.listed->entries = std::move(entries);
}

inline std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Every file and directory under dir, as relative paths ("sub/" for a
// directory), sorted.
inline std::vector<std::string> treeOf(const std::filesystem::path &dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::string rel = std::filesystem::relative(it->path(), dir).string();
        if (it->is_directory())
            rel += '/';
        names.push_back(rel);
    }
    return sorted(names);
}

} // namespace archivers_tests

namespace archivers {
// Readable rows in failure messages.
inline void PrintTo(const ContentsRow &row, std::ostream *os) { *os << contentsLine(row); }
} // namespace archivers
