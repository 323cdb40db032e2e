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
using testing_support::readFile;
using testing_support::writeFile;

TEST(ListFileRuns, LiteralNeighboursShareARunOtherLinesStandAlone) {
    TempDir dir;
    const std::string a = dir / "a.txt", b = dir / "b [1].txt", c = dir / "c d.txt";
    for (const auto &f : {a, b, c})
        writeFile(f, "x");
    const std::string text = a + "\n" + b + "\r\n\n" + "*.log \"e f.txt\"\n" + c + "\n" + dir / "gone.txt";
    const auto runs = archivers::listFileRuns(text);
    ASSERT_EQ(runs.size(), 4u);
    // Full paths of files: their own names, in their folder.
    const std::string in = dir.path().string();
    EXPECT_EQ(runs[0].names(), (std::vector<FileName>{{"a.txt", true, in}, {"b [1].txt", true, in}}));
    EXPECT_EQ(runs[1].names(), (std::vector<FileName>{{"*.log", false}, {"e f.txt", false}}));
    EXPECT_EQ(runs[2].names(), (std::vector<FileName>{{"c d.txt", true, in}}));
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

// What a file manager's "Add to ZIP archive..." writes: one full path per
// line. Each chosen file is stored by its name and each chosen folder under
// its own name with everything in it, hidden files too, whatever its name
// holds; without "-r" (no collect, no paths) everything in the folder is
// stored by its bare name.
TEST_F(AddListedFilesTest, ChosenFilesAndFoldersAreStoredFromTheFolderTheyWereChosenIn) {
    const fs::path picked = dir.path() / "picked from";
    const struct {
        const char *folder;
        bool recurse;
        std::vector<std::string> entries;
    } cases[] = {
        {"Holiday Photos", true,
         {"Holiday Photos/", "Holiday Photos/.hidden", "Holiday Photos/Day 1/", "Holiday Photos/Day 1/notes.txt",
          "Holiday Photos/IMG_0001.jpg", "new note.txt"}},
        {"photos [2024]", true,
         {"new note.txt", "photos [2024]/", "photos [2024]/.hidden", "photos [2024]/Day 1/",
          "photos [2024]/Day 1/notes.txt", "photos [2024]/IMG_0001.jpg"}},
        {"-dash", true,
         {"-dash/", "-dash/.hidden", "-dash/Day 1/", "-dash/Day 1/notes.txt", "-dash/IMG_0001.jpg", "new note.txt"}},
        {"@list", true,
         {"@list/", "@list/.hidden", "@list/Day 1/", "@list/Day 1/notes.txt", "@list/IMG_0001.jpg", "new note.txt"}},
        {"star*", true,
         {"new note.txt", "star*/", "star*/.hidden", "star*/Day 1/", "star*/Day 1/notes.txt", "star*/IMG_0001.jpg"}},
        {"Holiday Photos", false, {".hidden", "IMG_0001.jpg", "new note.txt", "notes.txt"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.folder) + (c.recurse ? " -r" : ""));
        fs::remove_all(picked);
        const fs::path folder = picked / "docs" / c.folder;
        writeFile((folder / ".hidden").string(), "h");
        writeFile((folder / "IMG_0001.jpg").string(), "i");
        writeFile((folder / "Day 1" / "notes.txt").string(), "n");
        writeFile((picked / "new note.txt").string(), "t");
        // A decoy that the folder's name would match as a pattern.
        writeFile((picked / "docs" / "starX" / "decoy.txt").string(), "d");
        const std::string archive = dir / "out.zip";
        fs::remove(archive);
        const std::string request =
            platform::createRequestFile((picked / "new note.txt").string() + "\n" + folder.string() + "\n");
        archivers::Options options;
        options.collect = options.storePaths = c.recurse;
        const auto r = archivers::addListedFiles(context(), archive, request, options);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(sorted(entriesOf(archive)), c.entries);
        EXPECT_EQ(readFile((folder / ".hidden").string()), "h") << "nothing moved";
    }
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
