// Adding what a list file names: neighbouring existing files share one
// archiver run, other lines keep their typed meaning and order, and a
// request file of the file-manager integration is removed once read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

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

// A list file that is not a regular file, or too large, is refused at
// once, before a byte is read: /dev/zero would never end and a FIFO
// without a writer would wait for good.
TEST_F(AddListedFilesTest, OnlyARegularFileOfBoundedSizeIsRead) {
    const std::string fifo = dir / "list.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir / "huge.lst";
    writeFile(huge, dir / "one.txt" + "\n");
    fs::resize_file(huge, archivers::kMaxListFileBytes + 1); // sparse: no disk taken
    struct Case {
        const char *what;
        std::string list;
        const char *says;
    } cases[] = {
        {"a FIFO", fifo, "is not a regular file"},
        {"a device that never ends", "/dev/zero", "is not a regular file"},
        {"a directory", dir.path().string(), "is not a regular file"},
        {"a file over the limit", huge, "is larger than 16 MiB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto add = std::async(std::launch::async,
                              [&] { return archivers::addListedFiles(context(), dir / "a.zip", c.list, {}); });
        const bool ended = add.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        // A reader still waiting on the FIFO gets its end, so the test itself ends.
        if (const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
            ::close(writer);
        ASSERT_TRUE(ended) << "the read did not end";
        const archivers::OpResult r = add.get();
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find(c.list), std::string::npos) << r.detail;
        EXPECT_NE(r.detail.find(c.says), std::string::npos) << r.detail;
    }
    EXPECT_FALSE(fs::exists(dir / "a.zip"));
}

} // namespace
