// Adding what a list file names: neighbouring existing files share one
// archiver run, other lines keep their typed meaning and order, and a
// request file of the file-manager integration is removed once read.
#include <gtest/gtest.h>

#include "archivers/list_file.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace archivers_tests;
using archivers::FileList;
using archivers::FileName;
using testing_support::writeFile;

TEST(ListFileRuns, LiteralNeighboursShareARunOtherLinesStandAlone) {
    TempDir dir;
    const std::string a = dir / "a.txt", b = dir / "b [1].txt", c = dir / "c d.txt";
    for (const auto &f : {a, b, c})
        writeFile(f, "x");
    const std::string text = a + "\n" + b + "\r\n\n" + "*.log \"e f.txt\"\n" + c + "\n" + dir / "gone.txt";
    const auto runs = archivers::listFileRuns(text);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].names(), (std::vector<FileName>{{a, true}, {b, true}}));
    EXPECT_EQ(runs[1].names(), (std::vector<FileName>{{"*.log", false}, {"e f.txt", false}}));
    EXPECT_EQ(runs[2].names(), (std::vector<FileName>{{c, true}}));
    EXPECT_EQ(runs[3].names(), (std::vector<FileName>{{dir / "gone.txt", false}}));
}

TEST(ListFileRuns, ARunStaysFarBelowTheArgumentLimit) {
    TempDir dir;
    const std::string name = dir / (std::string(200, 'n') + ".txt");
    writeFile(name, "x");
    std::string text;
    const std::size_t lines = 2 * archivers::kMaxNamesBytesPerRun / name.size() + 10;
    for (std::size_t i = 0; i < lines; ++i)
        text += name + "\n";
    const auto runs = archivers::listFileRuns(text);
    ASSERT_GE(runs.size(), 3u);
    std::size_t total = 0;
    for (const auto &run : runs) {
        std::size_t bytes = 0;
        for (const auto &n : run.names())
            bytes += n.name.size() + 1;
        EXPECT_LE(bytes, archivers::kMaxNamesBytesPerRun);
        total += run.names().size();
    }
    EXPECT_EQ(total, lines);
}

class AddListedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        for (const char *n : {"one.txt", "two three.txt", "-four.txt", "five*.txt"})
            writeFile(dir / n, n);
    }
    archivers::ArchiverContext context() { return {profile.ini(), runner, dir / "fv.cap", dir / "fv.lst"}; }

    TempDir dir;
    fs::path runtime = dir.path() / "runtime";
    ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.string()};
    TestProfile profile;
    archivers::ProcessRunner runner;
};

TEST_F(AddListedFilesTest, AddsEveryListedFileAndRemovesTheRequestFile) {
    std::string list;
    for (const char *n : {"one.txt", "two three.txt", "-four.txt", "five*.txt"})
        list += dir / n + "\n";
    const std::string request = platform::createRequestFile(list);
    ASSERT_TRUE(platform::isRequestFile(request)) << request;
    const std::string archive = dir / "a.zip";
    archivers::Options options;
    options.addMode = 0;
    const auto r = archivers::addListedFiles(context(), archive, request, options);
    ASSERT_TRUE(r.ok()) << r.detail;
    // Stored without their directories (no "store paths").
    EXPECT_EQ(sorted(entriesOf(archive)), sorted({"one.txt", "two three.txt", "-four.txt", "five*.txt"}));
    EXPECT_FALSE(fs::exists(request));
}

TEST_F(AddListedFilesTest, TheUsersOwnListFileStays) {
    const std::string list = dir / "mine.lst";
    writeFile(list, dir / "one.txt" + "\n");
    const auto r = archivers::addListedFiles(context(), dir / "a.zip", list, {});
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_TRUE(fs::exists(list));
}

TEST_F(AddListedFilesTest, AListThatCannotBeReadOrNamesNothingFails) {
    writeFile(dir / "empty.lst", "\n\r\n");
    for (const std::string &list : {dir / "missing.lst", dir / "empty.lst"}) {
        const auto r = archivers::addListedFiles(context(), dir / "a.zip", list, {});
        EXPECT_FALSE(r.ok()) << list;
        EXPECT_NE(r.detail.find(list), std::string::npos) << r.detail;
    }
    EXPECT_FALSE(fs::exists(dir / "a.zip"));
}

} // namespace
