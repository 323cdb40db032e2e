// The folder tree made from the flat list: folders known only as prefixes,
// folder entries ending in '/', counts and sizes beneath each folder, the
// lines of one folder and their order.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

#include "archivers/contents_list.h"
#include "archivers/contents_order.h"
#include "core/folder_tree.h"

namespace {

using app::FolderRows;
using app::FolderTree;

// Builds one line with the fields joined by '*', as in "z.txt*2024-05-06*10*20*50%". The ratio is
// a fixed text that ignores the sizes given, so a folder's ratio that comes out right must have
// been worked out from the sizes.
std::string line(const std::string &name, int size = 10, int origSize = 20) {
    return archivers::contentsLine({name, "2024-05-06", std::to_string(size), std::to_string(origSize), "50%"});
}

// Line n is made from names[n], so the row numbers expected in the tests are positions in their
// lists of names.
std::vector<std::string> linesOf(const std::vector<std::string> &names) {
    std::vector<std::string> lines;
    for (const std::string &n : names)
        lines.push_back(line(n));
    return lines;
}

// The entries of contents lines, as a listing gives them.
archivers::Listing listingOf(const std::vector<std::string> &lines) {
    archivers::Listing entries;
    // Each line has to split into its fields, for the result is dereferenced as it stands.
    for (const std::string &l : lines)
        entries.add(*archivers::splitContentsFields(l));
    return entries;
}

FolderTree treeOf(const std::vector<std::string> &lines) { return FolderTree::fromListing(listingOf(lines)); }

// What a folder holds, by name, as a test reads it.
struct Holds {
    // Full paths of the direct sub-folders, in the order in which the archive first mentions them.
    std::vector<std::string> folders;
    // Rows of the files directly in the folder, not of those deeper down.
    std::vector<int> files;
    // Rows of the folder's own entry, the one ending in '/'; empty when the folder is known from
    // the paths of other entries alone.
    std::vector<int> ownRows;
    // Counts the rows at any depth beneath the folder without its own: for "d/", "d/e/" and
    // "d/e/f", folder d has 2. A folder without a row adds nothing.
    std::size_t entries;
};

// Turns the indexes of the sub-folders into paths, so that a test does not depend on how the tree
// numbers its folders.
Holds holdsOf(const FolderTree &tree, int index) {
    const FolderTree::Folder &f = tree.folder(index);
    Holds h{{}, f.files, f.ownRows, f.entries};
    for (const int sub : f.folders)
        h.folders.emplace_back(tree.folder(sub).path);
    return h;
}

TEST(FolderTreeTest, FoldersComeFromPrefixesAndFromEntriesEndingInSlash) {
    const struct {
        const char *what;
        std::vector<std::string> names;
        const char *folder;
        Holds expected;
    } cases[] = {
        {"top of a flat archive", {"a.txt", "b.txt"}, "", {{}, {0, 1}, {}, 2}},
        {"a folder known only as a prefix", {"x/y/f.txt", "g.txt"}, "", {{"x/"}, {1}, {}, 2}},
        {"... and its own sub-folder", {"x/y/f.txt", "g.txt"}, "x/", {{"x/y/"}, {}, {}, 1}},
        {"a folder entry is the folder's own row", {"d/", "d/f.txt"}, "d/", {{}, {1}, {0}, 1}},
        {"a folder entry after its files", {"d/f.txt", "d/"}, "d/", {{}, {0}, {1}, 1}},
        {"the entry of a sub-folder counts in its parent", {"d/", "d/e/", "d/e/f"}, "d",
         {{"d/e/"}, {}, {0}, 2}},
        {"an empty folder entry", {"empty/"}, "", {{"empty/"}, {}, {}, 1}},
        {"sub-folders in the order they appear", {"b/1", "a/1", "b/2", "c/"}, "",
         {{"b/", "a/", "c/"}, {}, {}, 4}},
        {"a name with wildcard characters", {"w[1]*?/f", "w[1]*?/"}, "w[1]*?/", {{}, {0}, {1}, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const FolderTree tree = treeOf(linesOf(c.names));
        // The closing '/' may be left out, as one case does with "d", and the empty name finds the
        // top.
        const int index = tree.find(c.folder);
        // Fatal, because an unknown folder gives -1, which is no index for folder().
        ASSERT_GE(index, 0);
        const Holds h = holdsOf(tree, index);
        EXPECT_EQ(h.folders, c.expected.folders);
        EXPECT_EQ(h.files, c.expected.files);
        EXPECT_EQ(h.ownRows, c.expected.ownRows);
        EXPECT_EQ(h.entries, c.expected.entries);
    }
}

TEST(FolderTreeTest, RowsBeneathAFolderAreEveryRowUnderItInTheArchivesOrder) {
    // The rows are 0 "a/x", 1 "b/y", 2 "a/", 3 "a/s/z", 4 "ab", 5 "a/s/" and 6 "b/a/w". Unlike the
    // count in `entries`, rowsBeneath includes the folder's own row, so "a/" gives 2 besides 0, 3
    // and 5.
    const FolderTree tree = treeOf(linesOf({"a/x", "b/y", "a/", "a/s/z", "ab", "a/s/", "b/a/w"}));
    EXPECT_EQ(tree.rowsBeneath(tree.find("a/")), (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(tree.rowsBeneath(tree.find("a/s")), (std::vector<int>{3, 5}));
    // "ab" and "b/a/w" only look like they are in "a".
    EXPECT_EQ(tree.rowsBeneath(tree.find("b/")), (std::vector<int>{1, 6}));
    EXPECT_EQ(tree.rowsBeneath(FolderTree::kTop).size(), 7u);
    EXPECT_EQ(tree.find("c/"), -1);
    EXPECT_EQ(tree.find("a/x"), -1); // a file is no folder
}

TEST(FolderTreeTest, NameAndChainOfAFolder) {
    const FolderTree tree = treeOf(linesOf({"one/two/three/f"}));
    const int three = tree.find("one/two/three/");
    ASSERT_GE(three, 0);
    EXPECT_EQ(tree.name(three), "three");
    std::vector<std::string> paths;
    // The chain runs from the top, whose path is empty, down to the folder itself, both ends
    // included.
    for (const int f : tree.chain(three))
        paths.push_back(tree.folder(f).path);
    EXPECT_EQ(paths, (std::vector<std::string>{"", "one/", "one/two/", "one/two/three/"}));
}

TEST(FolderTreeTest, AFoldersSizesAreThoseOfEverythingBeneathIt) {
    // Folder d adds up 30 and 20 to 50, and 100 and 100 to 200; 50 of 200 is a saving of 75%. Its
    // own row is not among the 2 entries, and d/e, which has no row, is not counted either. The
    // top adds the 5 of "top" and comes to 205.
    const std::vector<std::string> lines{line("d/", 0, 0), line("d/a", 30, 100), line("d/e/b", 20, 100),
                                         line("top", 5, 5)};
    const FolderTree tree = treeOf(lines);
    const FolderTree::Folder &d = tree.folder(tree.find("d"));
    EXPECT_EQ(d.sizes.size, 50u);
    EXPECT_EQ(d.sizes.origSize, 200u);
    EXPECT_EQ(tree.folder(FolderTree::kTop).sizes.origSize, 205u);
    EXPECT_EQ(app::folderLine(tree, tree.find("d")), "d/*2 entries*50*200*75%");
    EXPECT_EQ(app::folderLine(tree, tree.find("d/e")), "e/*1 entry*20*100*80%");
}

// A size a row leaves empty (a solid 7z block's files, bzip2's file) is
// unknown: it adds nothing, the ratio is made of the rows that list both,
// and a column no row beneath lists stays empty.
TEST(FolderTreeTest, AFoldersSumsUseOnlyTheSizesListed) {
    // Takes the sizes as text so that one can be left empty, which line() with its numbers cannot
    // do.
    const auto row = [](const std::string &name, const char *size, const char *origSize) {
        return archivers::contentsLine({name, "2024-05-06", size, origSize, ""});
    };
    // In s, three rows list an original size, 900 in all, but s/one alone lists both sizes, so the
    // ratio is made of 40 against 100, which is 60%. n and m each lack one of the two sizes and
    // get no ratio.
    const std::vector<std::string> lines{row("s/one", "40", "100"), row("s/two", "", "300"),
                                         row("s/three", "", "500"), row("n/x", "", "7"),
                                         row("b/y", "", ""), row("m/z", "30", "")};
    const FolderTree tree = treeOf(lines);
    const struct {
        const char *folder;
        const char *line;
    } cases[] = {
        {"s", "s/*3 entries*40*900*60%"}, // not 40 against 900
        {"n", "n/*1 entry**7*"},
        {"b", "b/*1 entry***"},
        {"m", "m/*1 entry*30**"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::folderLine(tree, tree.find(c.folder)), c.line) << c.folder;
    // The sizes listed are 40 and 30, giving 70; the original sizes are 100, 300, 500 and 7,
    // giving 907. pairs counts the rows that list both, here s/one alone.
    const FolderTree::Sizes &top = tree.folder(FolderTree::kTop).sizes;
    EXPECT_EQ(top.size, 70u);
    EXPECT_EQ(top.origSize, 907u);
    EXPECT_EQ(top.pairs, 1u);
}

TEST(FolderTreeTest, AFoldersLinesAreItsSubFoldersThenItsFilesUnderTheirOwnNames) {
    const std::vector<std::string> lines = linesOf({"d/z.txt", "d/", "d/sub/f", "d/a.txt", "other"});
    const FolderTree tree = treeOf(lines);
    // lines and rows run side by side: for each line shown, rows says which row of the listing it
    // stands for, or carries a mark made from the folder's index when it is a sub-folder.
    const FolderRows shown = app::folderRows(tree, tree.find("d/"), listingOf(lines));
    std::vector<std::string> names;
    for (const std::string &l : shown.lines)
        names.push_back(archivers::entryNameOf(l));
    EXPECT_EQ(names, (std::vector<std::string>{"sub/", "z.txt", "a.txt"}));
    // The folder's own row 1 is not shown inside it, and row 4 lies outside. The files keep the
    // archive's order, z.txt before a.txt, because sorting is a separate step.
    EXPECT_EQ(shown.rows, (std::vector<int>{FolderRows::folderMark(tree.find("d/sub/")), 0, 3}));
    // Only the name is cut down to what follows the folder; the other fields are those of the
    // listing.
    EXPECT_EQ(shown.lines[1], "z.txt*2024-05-06*10*20*50%");
}

TEST(FolderTreeTest, FoldersStayFirstWhicheverWayTheLinesAreSorted) {
    // A folder is known by the '/' that ends its name. The orders below are indexes into this
    // list, so the lines themselves stay where they are.
    const std::vector<std::string> lines{"b.txt*2024-01-01*1*1*0%", "zdir/*3 entries*9*9*0%",
                                         "a.txt*2024-01-01*5*5*0%", "adir/*1 entry*1*1*0%"};
    const int name = static_cast<int>(archivers::ContentsColumn::Name);
    const int size = static_cast<int>(archivers::ContentsColumn::OrigSize);
    EXPECT_EQ(app::foldersFirstOrder(lines, name, false), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(app::foldersFirstOrder(lines, name, true), (std::vector<int>{1, 3, 0, 2}));
    // By size downwards, a.txt with 5 comes before b.txt with 1, yet both stay behind adir, which
    // has just 1: the sizes are compared among folders and among files, not across the two.
    EXPECT_EQ(app::foldersFirstOrder(lines, size, true), (std::vector<int>{1, 3, 2, 0}));
}

// Wildcard characters and backslashes in the path are escaped, then '*' is added for everything
// beneath. A '-' or '/' is escaped only at the start; unescaped, a leading '-' could be read as an
// option.
TEST(FolderTreeTest, AFolderPatternMatchesOnlyThatFolder) {
    const struct {
        const char *path;
        const char *pattern;
    } cases[] = {
        {"docs/", "docs/*"},
        {"w[1]*?/", "w\\[1\\]\\*\\?/*"},
        {"back\\slash/", "back\\\\slash/*"},
        {"-opt/", "\\-opt/*"},
        {"/abs/", "\\/abs/*"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::folderPattern(c.path), c.pattern) << c.path;
}

// Several folders in few patterns, each matching (as fnmatch, which reads
// the Info-ZIP programs' wildcards alike) exactly what the folders' own
// patterns match, among names beneath them and beside them.
TEST(FolderTreeTest, SiblingFoldersShareAPatternThatMatchesExactlyTheirEntries) {
    // The loop puts 0 to 9 into the first list and 10 to 49 into the second; the insertion after
    // it puts the first ten in front, which makes the second list the full fifty.
    std::vector<std::string> dir0to9, dir0to49;
    for (int i = 0; i < 50; ++i)
        (i < 10 ? dir0to9 : dir0to49).push_back("dir" + std::to_string(i) + "/");
    dir0to49.insert(dir0to49.begin(), dir0to9.begin(), dir0to9.end());
    const struct {
        const char *what;
        std::vector<std::string> paths;
        std::vector<std::string> patterns;
    } cases[] = {
        {"one folder", {"docs/"}, {"docs/*"}},
        {"ten siblings", dir0to9, {"dir[0123456789]/*"}},
        {"fifty siblings", dir0to49, {"dir[0123456789]/*", "dir[1234][0123456789]/*"}},
        {"beneath a folder", {"a/b c/", "a/b_c/", "a/b.c/"}, {"a/b[ ._]c/*"}},
        {"two places apart", {"ab/", "cd/"}, {"ab/*", "cd/*"}},
        {"lengths apart", {"a/", "ab/"}, {"a/*", "ab/*"}},
        {"wildcard characters stay escaped", {"w[1]/", "w[2]/"}, {"w\\[[12]\\]/*"}},
        {"no class of wildcard characters", {"w*/", "w?/"}, {"w\\*/*", "w\\?/*"}},
        {"no class of '-' or '!'", {"a-/", "a!/", "ab/"}, {"a-/*", "a!/*", "ab/*"}},
        {"a leading '-' stays escaped", {"-a/", "-b/"}, {"\\-[ab]/*"}},
        {"no class of a character's bytes", {"\xc3\xa9/", "\xc3\xa8/"}, {"\xc3\xa9/*", "\xc3\xa8/*"}},
        {"a folder named twice", {"x/", "x/"}, {"x/*"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> patterns = app::folderPatterns(c.paths);
        EXPECT_EQ(patterns, c.patterns);
        // Entries beneath each folder, and beside them: a name one
        // character off, a prefix, a longer sibling.
        std::vector<std::string> names;
        for (const std::string &path : c.paths) {
            const std::string bare = path.substr(0, path.size() - 1);
            // For "dir1/" this gives, among others, "dir1/sub/g", which must match, and "dir1x/f",
            // "dirZ/f" and "qdir1/f", which lie just beside it.
            for (const std::string &n : {path, path + "f.txt", path + "sub/g", bare + "x/f", bare + "/", bare,
                                         bare.substr(0, bare.size() - 1) + "Z/f", "q" + path + "f"})
                names.push_back(n);
        }
        for (const std::string &name : names) {
            const auto matchedBy = [&name](const std::vector<std::string> &list) {
                return std::any_of(list.begin(), list.end(),
                                   [&](const std::string &p) { return ::fnmatch(p.c_str(), name.c_str(), 0) == 0; });
            };
            std::vector<std::string> own;
            for (const std::string &path : c.paths)
                own.push_back(app::folderPattern(path));
            // The two answers are compared with each other, since some names are beneath a folder
            // and others are not. A class that is too wide fails here even if the expected
            // patterns above were written with the same mistake.
            EXPECT_EQ(matchedBy(patterns), matchedBy(own)) << name;
        }
    }
}

TEST(FolderTreeTest, TheRecordedInfoZipListingHasItsOneFolder) {
    const auto lines = archivers::readContentsList(std::string(PELZOR_TEST_DATA) + "/infozip-names.lst");
    // Fatal, because with no lines the row counts below would agree without showing anything.
    ASSERT_FALSE(lines.empty());
    const FolderTree tree = treeOf(lines);
    EXPECT_EQ(tree.rowCount(), lines.size());
    // The top is asked for its direct sub-folders, so a second folder made by mistake from one of
    // the recorded names would show up here.
    ASSERT_EQ(tree.folder(FolderTree::kTop).folders.size(), 1u);
    const int dir = tree.find("dir/");
    EXPECT_EQ(tree.rowsBeneath(dir), (std::vector<int>{2, 3}));
    // Every row is in exactly one place.
    EXPECT_EQ(tree.rowsBeneath(FolderTree::kTop).size(), lines.size());
}

} // namespace
