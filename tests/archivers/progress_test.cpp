// The progress figures each operation's recorded output gives: how many
// entries the archiver named and which came last, whatever pieces the
// output arrives in (a line may be cut anywhere between two reads).
#include <gtest/gtest.h>

#include "archivers/progress.h"
#include "archivers_test_support.h"

namespace archivers_tests {
namespace {

class Counting : public archivers::RunControl {
public:
    bool cancelRequested() override { return false; }
    void entry(std::string_view name) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

TEST(Progress, RecordedOutputsOfEachOperation) {
    struct Case {
        const char *file;
        std::size_t entries;
        const char *last;
    };
    const Case cases[] = {
        {"progress-zip-add.txt", 6, "src/a.txt"},
        {"progress-zip-update.txt", 2, "src/a.txt"},
        {"progress-zip-delete.txt", 2, "src/a.txt"},
        {"progress-unzip-extract.txt", 6, "out/src/a.txt"},
    };
    for (const Case &c : cases) {
        const std::string output = testing_support::readFile(dataPath(c.file));
        ASSERT_FALSE(output.empty()) << c.file;
        for (std::size_t piece : {std::size_t(1), std::size_t(7), output.size()}) {
            SCOPED_TRACE(std::string(c.file) + ", pieces of " + std::to_string(piece));
            Counting counting;
            archivers::OutputWatch watch(counting, "/nonexistent/a.zip", archivers::infoZipBackend().progressPrefixes);
            for (std::size_t at = 0; at < output.size(); at += piece)
                watch.output(std::string_view(output).substr(at, piece));
            EXPECT_EQ(counting.names.size(), c.entries);
            EXPECT_EQ(watch.lastEntry(), c.last);
            EXPECT_EQ(watch.currentEntry(), c.last);
            // Names with blanks and parentheses come whole.
            for (const auto &n : counting.names)
                EXPECT_EQ(n.find("(stored"), std::string::npos) << n;
        }
    }
}

// An entry's line ends once the entry is done: the one on an unfinished
// line is the one being written.
TEST(Progress, CurrentEntryIsTheOneOnAnUnfinishedLine) {
    Counting counting;
    archivers::OutputWatch watch(counting, "/nonexistent/a.zip", archivers::infoZipBackend().progressPrefixes);
    watch.output("Archive:  a.zip\n  inflating: out/a.txt          \n  inflating: out/b.txt     ");
    EXPECT_EQ(watch.lastEntry(), "out/a.txt");
    EXPECT_EQ(watch.currentEntry(), "out/b.txt");
    EXPECT_EQ(counting.names, std::vector<std::string>{"out/a.txt"});
    watch.output("\nunzip: caught signal");
    EXPECT_EQ(watch.currentEntry(), "out/b.txt");
}

// The removal after a cancelled extract touches only a regular file written
// during the run: a finished entry has its stored (older) time back.
TEST(Progress, UnfinishedEntryIsOnlyAFileOfThisRun) {
    TempDir dir;
    const std::string finished = dir / "finished.txt", unfinished = dir / "unfinished.txt";
    testing_support::writeFile(finished, "whole");
    std::filesystem::last_write_time(finished, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    const auto runStart = std::chrono::system_clock::now() - std::chrono::seconds(1);
    testing_support::writeFile(unfinished, "hal");
    std::filesystem::create_directories(dir / "made-dir");

    EXPECT_FALSE(archivers::removeUnfinishedEntry(finished, runStart));
    EXPECT_FALSE(archivers::removeUnfinishedEntry(dir / "made-dir", runStart));
    EXPECT_FALSE(archivers::removeUnfinishedEntry(dir / "missing", runStart));
    EXPECT_FALSE(archivers::removeUnfinishedEntry("", runStart));
    EXPECT_TRUE(archivers::removeUnfinishedEntry(unfinished, runStart));
    EXPECT_TRUE(std::filesystem::exists(finished));
    EXPECT_FALSE(std::filesystem::exists(unfinished));
}

// Only the temporary files this run's zip held go, and only while each is
// still the file it held: one that merely appeared (another zip's), one put
// in its place since, and a held file of another shape all stay.
TEST(Progress, OnlyTheRunsOwnZipTemporaryFilesAreRemoved) {
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path folder = fs::canonical(dir.path());
    for (const char *name : {"ziOwn123", "ziOther1", "ziSwap12", "a.zip", "zipfile1"})
        testing_support::writeFile(folder / name, "x");
    const std::vector<std::string> held{folder / "ziOwn123", folder / "ziSwap12", folder / "a.zip",
                                        "/elsewhere/ziOwn123"};
    std::vector<archivers::FileStamp> stamps;
    for (const std::string &path : held)
        stamps.push_back(archivers::FileStamp::of(path));
    fs::remove(folder / "ziSwap12");
    testing_support::writeFile(folder / "ziSwap12", "another file under the same name");

    EXPECT_EQ(archivers::removeOwnZipTemporaryFiles(dir.path().string(), held, stamps), 1);
    EXPECT_FALSE(fs::exists(folder / "ziOwn123"));
    for (const char *name : {"ziOther1", "ziSwap12", "a.zip", "zipfile1"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;
}

} // namespace
} // namespace archivers_tests
