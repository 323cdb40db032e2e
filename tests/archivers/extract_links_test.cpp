// Links and extracts on the real zip and unzip: an archive holding `linkdir`
// (a link to a folder outside) and `linkdir/x.txt`, extracted in two runs,
// never writes outside the chosen folder; link entries become links only
// when the user allows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "archivers/extract_links.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"
#include "support/zip_writer.h"

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::OpResult;
using testing_support::readFile;
using testing_support::ScopedCwd;
using testing_support::writeFile;
using V = std::vector<std::string>;

class ExtractLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        fs::create_directories(outside);
        fs::create_directories(out);
        const fs::path links = dir.path() / "links", files = dir.path() / "files";
        fs::create_directories(links);
        fs::create_directories(files / "linkdir");
        fs::create_directory_symlink(outside, links / "linkdir");
        writeFile((files / "linkdir" / "x.txt").string(), "x");
        {
            ScopedCwd cwd(links);
            ASSERT_EQ(runTool({"zip", "-q", "--symlinks", archive, "linkdir"}).status, 0);
        }
        {
            ScopedCwd cwd(files);
            ASSERT_EQ(runTool({"zip", "-q", archive, "linkdir/x.txt"}).status, 0);
        }
        ASSERT_EQ(listedNames(ctx, archive), (V{"linkdir", "linkdir/x.txt"}));
    }

    OpResult extract(const FileList &files, bool restoreDirs = true) {
        archivers::Options o;
        o.restoreDirs = restoreDirs;
        return archivers::extractFiles(ctx, archive, files, out, o);
    }

    bool isLink(const std::string &path) { return fs::is_symlink(fs::symlink_status(path)); }

    TempDir dir;
    const std::string archive = dir / "links.zip";
    const std::string out = dir / "out";
    const std::string outside = dir / "outside";
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
};

// Allowed, the first run makes the link; every later extract that would
// pass it is refused, naming the entry, and nothing lands outside.
TEST_F(ExtractLinksTest, AnExtractThroughALinkLeadingOutIsRefused) {
    profile.set(archivers::kExtractLinksKey, "1");
    const OpResult first = extract(FileList::literal({"linkdir"}));
    ASSERT_TRUE(first.ok()) << first.detail;
    EXPECT_TRUE(first.notice.empty()) << first.notice;
    ASSERT_TRUE(isLink(out + "/linkdir"));

    FileList every = FileList::literal({"linkdir", "linkdir/x.txt"});
    every.setEveryListedEntry(true);
    struct Case {
        const char *what;
        FileList names;
    } cases[] = {
        {"the entry picked", FileList::literal({"linkdir/x.txt"})},
        {"every listed entry", every},
        {"the whole archive", FileList()},
        {"a typed pattern", FileList::typed("linkdir/*")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const OpResult r = extract(c.names);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find("\"linkdir/x.txt\""), std::string::npos) << r.detail;
        EXPECT_NE(r.detail.find("\"linkdir\""), std::string::npos) << r.detail;
        EXPECT_TRUE(fs::is_empty(outside)) << "nothing written outside";
    }
    // Without paths the entry goes straight into the target: no link on the way.
    const OpResult flat = extract(FileList::literal({"linkdir/x.txt"}), false);
    EXPECT_TRUE(flat.ok()) << flat.detail;
    EXPECT_EQ(readFile(out + "/x.txt"), "x");
    EXPECT_TRUE(fs::is_empty(outside));
}

// Not allowed (the default), the link entry is not made and the user is
// told; the next run then writes a real folder in the target.
TEST_F(ExtractLinksTest, LinkEntriesAreNotMadeUnlessAllowed) {
    const OpResult first = extract(FileList::literal({"linkdir"}));
    ASSERT_TRUE(first.ok()) << first.detail;
    EXPECT_NE(first.notice.find("linkdir"), std::string::npos) << first.notice;
    EXPECT_NE(first.notice.find(archivers::kExtractLinksKey), std::string::npos) << first.notice;
    EXPECT_FALSE(fs::exists(fs::symlink_status(out + "/linkdir")));

    const OpResult second = extract(FileList::literal({"linkdir/x.txt"}));
    ASSERT_TRUE(second.ok()) << second.detail;
    EXPECT_TRUE(second.notice.empty()) << second.notice;
    EXPECT_FALSE(isLink(out + "/linkdir"));
    EXPECT_EQ(readFile(out + "/linkdir/x.txt"), "x");
    EXPECT_TRUE(fs::is_empty(outside));

    // The whole archive in one run: unzip holds the link's place and then
    // cannot make the folder (its own failure); the link does not stay.
    fs::remove_all(out);
    const OpResult whole = extract(FileList());
    EXPECT_NE((whole.ok() ? whole.notice : whole.detail).find("not extracted as links"), std::string::npos)
        << whole.detail;
    EXPECT_FALSE(isLink(out + "/linkdir"));
    EXPECT_TRUE(fs::is_empty(outside));
}

// Links already in the target: one that stays inside it is followed as
// the archiver would; one that leads nowhere refuses, as one leading out.
TEST_F(ExtractLinksTest, LinksInTheTargetAreJudgedByWhereTheyLead) {
    const std::string inner = dir / "inner.zip";
    testing_support::writeZip(inner, {{"inside/y.txt", "y"}, {"broken/z.txt", "z"}});
    ASSERT_EQ(listedNames(ctx, inner), (V{"inside/y.txt", "broken/z.txt"}));
    fs::create_directories(out + "/real");
    fs::create_directory_symlink("real", out + "/inside");
    fs::create_directory_symlink(dir / "gone", out + "/broken");
    archivers::Options o;
    o.restoreDirs = true;
    const OpResult kept = archivers::extractFiles(ctx, inner, FileList::literal({"inside/y.txt"}), out, o);
    ASSERT_TRUE(kept.ok()) << kept.detail;
    EXPECT_EQ(readFile(out + "/real/y.txt"), "y");
    const OpResult nowhere = archivers::extractFiles(ctx, inner, FileList::literal({"broken/z.txt"}), out, o);
    EXPECT_FALSE(nowhere.ok());
    EXPECT_NE(nowhere.detail.find("\"broken/z.txt\""), std::string::npos) << nowhere.detail;
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

// How names become places: unzip drops a leading '/', "." and "..".
TEST(ExtractedPaths, AsTheArchiverPlacesThem) {
    const V entries{"/abs/a.txt", "d/./../e.txt", "plain.txt", "dir/"};
    std::vector<archivers::ExtractedPath> withPaths = archivers::extractedPaths(entries, true);
    std::vector<archivers::ExtractedPath> flat = archivers::extractedPaths(entries, false);
    V placed, placedFlat;
    for (const auto &p : withPaths)
        placed.push_back(p.path);
    for (const auto &p : flat)
        placedFlat.push_back(p.path);
    EXPECT_EQ(placed, (V{"abs/a.txt", "d/e.txt", "plain.txt", "dir"}));
    EXPECT_EQ(placedFlat, (V{"a.txt", "e.txt", "plain.txt", "dir"}));
}

} // namespace
} // namespace archivers_tests
