// Drag and drop without windows: the names a drop stands for, and what a
// drag out of the list offers once its entries are extracted (with the
// real unzip).
#include <gtest/gtest.h>

#include <filesystem>

#include "archivers/operations.h"
#include "core/dragging.h"
#include "platform/profile.h"
#include "platform/work_dir.h"
#include "tests/core/core_test_support.h"

namespace {

namespace fs = std::filesystem;
using archivers::FileName;
using testing_support::ScopedCwd;
using testing_support::TempDir;
using testing_support::writeFile;

// droppedFiles splits each path at its last '/' into a name and its folder, in the order given.
// Names with wildcard characters must come through unchanged, as must one that does not exist.
TEST(DroppedFiles, FilesAndFoldersExactlyInTheFolderTheyCameFrom) {
    TempDir dir;
    const std::string root = dir.path().string();
    fs::create_directories(root + "/[a]");
    // This folder is what "[a]" would match if it were read as a pattern, so it lies beside the
    // real "[a]" and must not turn up in the result.
    fs::create_directories(root + "/a");
    fs::create_directories(root + "/plain");
    writeFile(root + "/ blank *.txt ", "x");
    const app::DroppedFiles dropped =
        app::droppedFiles({root + "/ blank *.txt ", root + "/[a]", root + "/plain", root + "/missing?"});
    EXPECT_FALSE(dropped.overLimit);
    // "<root>/[a]" gives the name "[a]" and the folder root. "missing?" is on no disk and is kept
    // all the same: nothing is dropped for not being there.
    const std::vector<FileName> expected = {
        {" blank *.txt ", true, root}, // blanks at both ends and a '*' stay, literally
        {"[a]", true, root},           // the folder itself, by its own name
        {"plain", true, root},
        {"missing?", true, root},
    };
    EXPECT_EQ(dropped.names.names(), expected);
}

// With 120 paths the first hundred, f0 to f99, are kept and the rest are reported through
// overLimit instead of failing the whole drop.
TEST(DroppedFiles, TakesTheFirstHundredInOrder) {
    std::vector<std::string> paths;
    for (int i = 0; i < 120; ++i)
        paths.push_back("/nowhere/f" + std::to_string(i));
    const app::DroppedFiles dropped = app::droppedFiles(paths);
    EXPECT_TRUE(dropped.overLimit);
    // Fatal, because front() and back() below need a list that is not empty.
    ASSERT_EQ(dropped.names.size(), app::kMaxDroppedFiles);
    EXPECT_EQ(archivers::fullPath(dropped.names.names().front()), "/nowhere/f0");
    EXPECT_EQ(archivers::fullPath(dropped.names.names().back()), "/nowhere/f99");
    // The limit itself is still allowed: exactly 100 paths are not over it.
    EXPECT_FALSE(app::droppedFiles(std::vector<std::string>(100, "/x")).overLimit);
}

// `entries` are names as the archive lists them. `offered` must come out in this order, each path
// once.
struct OfferCase {
    const char *what;
    std::vector<std::string> entries;
    std::vector<std::string> offered; // relative to the staging directory
};

// offeredPaths works on the names alone, so "/stage" need not exist.
TEST(OfferedPaths, BareNamesUnlessTwoEntriesShareOne) {
    // In the fourth case x.txt is in both a and b, so those two go as their top folders. "a/y.txt"
    // is then inside a and gets no path of its own, while "c/z.txt" shares its name with nothing
    // and goes as a file.
    const OfferCase cases[] = {
        {"each file under its bare name", {"DIR/A.TXT", "B C.TXT", "D.TXT"}, {"DIR/A.TXT", "B C.TXT", "D.TXT"}},
        {"a shared bare name: each one's top folder", {"a/x.txt", "b/x.txt"}, {"a", "b"}},
        {"a shared name at the top stays a file", {"x.txt", "b/c/x.txt"}, {"x.txt", "b"}},
        {"a top folder goes once, with what else was picked in it",
         {"a/x.txt", "a/y.txt", "b/x.txt", "c/z.txt"},
         {"a", "b", "c/z.txt"}},
        {"two shared names in one top folder", {"a/p/x.txt", "a/q/x.txt"}, {"a"}},
        {"paths that lead out are left out; a leading '/' is dropped, as unzip does",
         {"../up.txt", "/abs.txt", "a/../../up.txt", "ok.txt"},
         {"abs.txt", "ok.txt"}},
    };
    for (const OfferCase &c : cases) {
        std::vector<std::string> expected;
        for (const std::string &path : c.offered)
            expected.push_back("/stage/" + path);
        EXPECT_EQ(app::offeredPaths("/stage", c.entries), expected) << c.what;
    }
}

// `folders` are those picked as a whole, written with their closing '/'; `entries` are the files
// to extract, including the ones inside these folders.
struct FolderOfferCase {
    const char *what;
    std::vector<std::string> entries;
    std::vector<std::string> folders;
    std::vector<std::string> offered; // relative to the staging directory
};

TEST(OfferedPaths, ASelectedFolderGoesAsTheFolderItself) {
    // The '/' at the end of a folder's name does the telling apart: "a/" is no prefix of
    // "ab/x.txt", so that file goes alone. In the case before it, the folder p/same and the file
    // q/same would both land as "same", so p and q are offered instead.
    const FolderOfferCase cases[] = {
        {"a folder's files go as the folder", {"a/b/x.txt", "a/b/c/y.txt"}, {"a/b/"}, {"a/b"}},
        {"a folder beside a file picked alone", {"d/x.txt", "top.txt", "e/z.txt"}, {"d/"}, {"d", "top.txt", "e/z.txt"}},
        {"a folder inside a selected folder goes with it", {"a/b/x.txt", "a/y.txt"}, {"a/", "a/b/"}, {"a"}},
        {"a folder sharing its bare name with a file: each one's top",
         {"p/same/x.txt", "q/same"},
         {"p/same/"},
         {"p", "q"}},
        {"a folder named like another's prefix takes only its own", {"ab/x.txt", "a/y.txt"}, {"a/"}, {"ab/x.txt", "a"}},
    };
    for (const FolderOfferCase &c : cases) {
        std::vector<std::string> expected;
        for (const std::string &path : c.offered)
            expected.push_back("/stage/" + path);
        EXPECT_EQ(app::offeredPaths("/stage", c.entries, c.folders), expected) << c.what;
    }
}

// One unzip run, paths kept, into the staging directory only.
TEST(ExtractForDrag, BothSameNamedEntriesArriveAndNothingElse) {
    TempDir dir;
    const fs::path src = dir.path() / "src";
    for (const char *name : {"a/x.txt", "b/x.txt", "b/other.txt", "top.txt"}) {
        fs::create_directories((src / name).parent_path());
        // Each file holds its own name, so two entries called x.txt that were swapped or written
        // over each other would be noticed.
        writeFile((src / name).string(), std::string("[") + name + "]");
    }
    const std::string archive = (dir.path() / "t.zip").string();
    {
        // zip stores the names as it is given them, so it runs inside src to get "a/x.txt"; the
        // archive's own path is absolute and does not depend on that.
        ScopedCwd cwd(src);
        ASSERT_EQ(std::system(("zip -q -r '" + archive + "' a b top.txt").c_str()), 0);
    }
    platform::WorkDirectory work;
    platform::Profile ini((dir.path() / "Pelzor.ini").string());
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};
    const std::string staging = (dir.path() / "stage").string();
    fs::create_directories(staging);

    // The archive, the staging directory and the picked entries go in; extracted, offered and
    // detail are read back from the same job.
    app::DragJob job{archive, staging, {"a/x.txt", "b/x.txt", "top.txt"}, false, {}, {}, {}};
    app::extractForDrag(ctx, job);
    // Fatal, since the checks below read extracted files; detail says what went wrong.
    ASSERT_TRUE(job.extracted) << job.detail;
    // Both x.txt files share a bare name, so a and b are offered whole, which is why the staging
    // directory must not hold b/other.txt: it would be dragged along.
    EXPECT_EQ(job.offered, (std::vector<std::string>{staging + "/a", staging + "/b", staging + "/top.txt"}));
    EXPECT_EQ(testing_support::readFile(staging + "/a/x.txt"), "[a/x.txt]");
    EXPECT_EQ(testing_support::readFile(staging + "/b/x.txt"), "[b/x.txt]");
    EXPECT_FALSE(fs::exists(staging + "/b/other.txt")) << "only what was picked";

    // A name the archive does not hold: the job reports failure and offers nothing. It has a
    // staging directory of its own, so the files of the first run cannot be mistaken for its
    // result.
    app::DragJob missing{archive, (dir.path() / "none").string(), {"no such entry"}, false, {}, {}, {}};
    fs::create_directories(missing.staging);
    app::extractForDrag(ctx, missing);
    EXPECT_FALSE(missing.extracted);
    EXPECT_TRUE(missing.offered.empty());
}

// A link entry is never offered, nor a folder holding one: a drop target
// would copy what the link points at. The staging directory keeps regular
// files and folders only, and the job says what was left out.
TEST(ExtractForDrag, LinksAreLeftOutAndSaidSo) {
    TempDir dir;
    const fs::path src = dir.path() / "src";
    for (const char *name : {"a/x.txt", "b/x.txt"}) {
        fs::create_directories((src / name).parent_path());
        writeFile((src / name).string(), std::string("[") + name + "]");
    }
    // One link lies inside a folder that will be offered, the other at the top, to be picked
    // alone.
    fs::create_symlink("/etc/passwd", src / "a" / "passwd");
    fs::create_symlink("/etc/passwd", src / "top-link");
    const std::string archive = (dir.path() / "links.zip").string();
    {
        ScopedCwd cwd(src);
        // With --symlinks zip stores a link as a link. Without it zip would follow the links and
        // store ordinary files, and no link entry would be left to test.
        ASSERT_EQ(std::system(("zip -q -r --symlinks '" + archive + "' a b top-link").c_str()), 0);
    }
    platform::WorkDirectory work;
    platform::Profile ini((dir.path() / "Pelzor.ini").string());
    archivers::ProcessRunner runner;
    const archivers::ArchiverContext ctx{ini, runner, work.capturePath(), work.contentsListPath()};
    // A new directory for each job, so a link found there can only come from that job.
    const auto stagingFor = [&](const char *name) {
        const std::string staging = (dir.path() / name).string();
        fs::create_directories(staging);
        return staging;
    };
    // Lists the links at any depth. is_symlink() looks at the entry itself and not at its target,
    // and the iterator does not go into linked folders.
    const auto links = [](const std::string &staging) {
        std::vector<std::string> found;
        for (const auto &e : fs::recursive_directory_iterator(staging))
            if (e.is_symlink())
                found.push_back(e.path().string());
        return found;
    };

    const std::string staging = stagingFor("stage");
    app::DragJob job{archive, staging, {"a/x.txt", "a/passwd", "b/x.txt"}, false, {}, {}, {}};
    app::extractForDrag(ctx, job);
    ASSERT_TRUE(job.extracted) << job.detail;
    // x.txt is shared, so a is offered as a folder although a link was picked from it. That works
    // because the link is gone from the staging directory by then, as the check for links below
    // shows.
    EXPECT_EQ(job.offered, (std::vector<std::string>{staging + "/a", staging + "/b"}));
    // Named as in the archive, not by its path in the staging directory.
    EXPECT_EQ(job.leftOut, std::vector<std::string>{"a/passwd"});
    EXPECT_TRUE(links(staging).empty());
    EXPECT_EQ(testing_support::readFile(staging + "/a/x.txt"), "[a/x.txt]");

    const std::string alone = stagingFor("alone");
    app::DragJob onlyLink{archive, alone, {"top-link"}, false, {}, {}, {}};
    app::extractForDrag(ctx, onlyLink);
    // Extraction counts as done even with nothing left to drag, so a caller has to look at offered
    // as well as at extracted.
    EXPECT_TRUE(onlyLink.extracted) << "the archiver did its work";
    EXPECT_TRUE(onlyLink.offered.empty());
    EXPECT_EQ(onlyLink.detail, "Links are not dragged: top-link");
    EXPECT_TRUE(links(alone).empty());
}

} // namespace
