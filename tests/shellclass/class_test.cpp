// The archive class as the shell sees it: loaded from the real library, its
// class methods, its menu, help, set-up and the method trace.
#include <gtest/gtest.h>

#include <cstring>
#include <fnmatch.h>

#include "tests/shellclass/shellclass_test_support.h"

namespace {

using namespace shellclass_testing;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

// Every test works on the one class object from pelzorFileClass(), while the trace level, trace
// sink and help display are process-wide settings. TearDown puts those three back, since the sinks
// and displays the tests install capture locals by reference and would otherwise be called after
// those locals are gone.
class ClassTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests may use cls without
    // checking it.
    void SetUp() override { ASSERT_NE(cls, nullptr); }
    void TearDown() override {
        SOM_TraceLevel = 0;
        setTraceSink({});
        setHelpDisplay({});
    }
    SOMClass *cls = pelzorFileClass();
};

TEST_F(ClassTest, ClassMethodsAnswerAsTheClassTableSays) {
    EXPECT_EQ(cls->name, "PelzorFile");
    EXPECT_EQ(cls->parent->name, "WPDataFile");
    EXPECT_EQ(cls->cls->name, "M_PelzorFile");
    EXPECT_EQ(cls->cls->parent->name, "M_WPDataFile");
    // The class adds 512 bytes of its own data behind its parent's. The set-up test relies on this
    // layout when it looks for the archive path at the parent's instance size.
    EXPECT_EQ(cls->instanceSize - cls->parent->instanceSize, 512u);

    EXPECT_STREQ(callClassMethod<ClsQueryTitle>(cls, wpclsQueryTitle_), "Archive.ZIP");
    EXPECT_STREQ(callClassMethod<ClsQueryText>(cls, wpclsQueryInstanceFilter_), "*.ZIP");
    EXPECT_EQ(callClassMethod<ClsQueryULong>(cls, wpclsQueryDefaultView_), 0x1000u);
    // The data file's style, with "never print" added.
    EXPECT_EQ(callClassMethod<ClsQueryULong>(cls, wpclsQueryStyle_), 0x80u);
}

TEST_F(ClassTest, IconDataNamesIcon101OfTheLibraryAndLeavesTheRest) {
    ICONINFO info;
    // Marks two fields the method must not touch, so that filling or clearing the whole structure
    // would show up below.
    info.pszFileName = "kept";
    info.cbIconData = 7;
    EXPECT_EQ(callClassMethod<ClsQueryIconData>(cls, wpclsQueryIconData_, &info), 28u);
    EXPECT_EQ(info.fFormat, ICON_RESOURCE);
    EXPECT_NE(info.hmod, 0u);
    EXPECT_EQ(info.resid, 101u);
    EXPECT_STREQ(info.pszFileName, "kept");
    EXPECT_EQ(info.cbIconData, 7u);
    // The size comes back even with no structure to fill, so a caller can ask for it first.
    EXPECT_EQ(callClassMethod<ClsQueryIconData>(cls, wpclsQueryIconData_, static_cast<ICONINFO *>(nullptr)), 28u);
}

// Each of the two outputs may be left out without affecting the other or the TRUE result. Panel
// and library are reset before they are checked again, otherwise a value left by the first call
// would satisfy the later checks.
TEST_F(ClassTest, DefaultHelpFillsWhatItIsGiven) {
    ULONG panel = 0;
    char library[64] = "untouched";
    EXPECT_EQ(callClassMethod<ClsQueryDefaultHelp>(cls, wpclsQueryDefaultHelp_, &panel, library), TRUE);
    EXPECT_EQ(panel, 256u);
    EXPECT_STREQ(library, "Nolmex.hlp");

    panel = 0;
    EXPECT_EQ(callClassMethod<ClsQueryDefaultHelp>(cls, wpclsQueryDefaultHelp_, &panel, static_cast<char *>(nullptr)),
              TRUE);
    EXPECT_EQ(panel, 256u);
    std::strcpy(library, "untouched");
    EXPECT_EQ(callClassMethod<ClsQueryDefaultHelp>(cls, wpclsQueryDefaultHelp_, static_cast<ULONG *>(nullptr), library),
              TRUE);
    EXPECT_STREQ(library, "Nolmex.hlp");
}

// Compares a lookup counter rather than the handles, which would be equal even if the library were
// looked up each time.
TEST_F(ClassTest, ModuleHandleIsFoundOnceAndKept) {
    ICONINFO info;
    callClassMethod<ClsQueryIconData>(cls, wpclsQueryIconData_, &info); // finds it, if not yet
    // Read after the first call, because whether that call does a lookup depends on which tests
    // ran before in this process. The final check for at least 1 rules out a counter that never
    // moves.
    const int lookups = classFileLookups();
    callClassMethod<ClsQueryIconData>(cls, wpclsQueryIconData_, &info);
    callClassMethod<ClsQueryIconData>(cls, wpclsQueryIconData_, &info);
    EXPECT_EQ(classFileLookups(), lookups);
    EXPECT_GE(lookups, 1);
}

TEST_F(ClassTest, OnlyZipFilesAreObjectsOfTheClass) {
    const char *filter = callClassMethod<ClsQueryText>(cls, wpclsQueryInstanceFilter_);
    // The filter is upper case, so only the case-folding flag lets "a.zip" match. fnmatch compares
    // the whole name, which is why "a.zip.txt" fails although it contains ".zip".
    const auto matches = [filter](const char *name) { return ::fnmatch(filter, name, FNM_CASEFOLD) == 0; };
    EXPECT_TRUE(matches("a.zip"));
    EXPECT_TRUE(matches("B.ZIP"));
    EXPECT_FALSE(matches("a.lzh"));
    EXPECT_FALSE(matches("a.zip.txt"));
}

TEST_F(ClassTest, PopupMenuHasNoPrintItemAndStartsWithExtract) {
    TempDir dir;
    Object o = makeObject(dir / "a.zip");
    // Sixteen bits go in and only 0x20 may be cleared, so the expected result is 0xFFDF. Every
    // other bit has to pass through unchanged.
    const ULONG flags = callInstanceMethod<FilterPopupMenu>(o.get(), wpFilterPopupMenu_, 0xFFFFul, nullptr, FALSE);
    EXPECT_EQ(flags, 0xFFFFul & ~0x20ul);

    // Three items play the menu that is there before the class changes it. The two extract items
    // must land at positions 0 and 1 and the add item at position 4, between Properties and
    // Delete, while the existing items keep their order.
    PopupMenu menu{{{1, "Open"}, {2, "Properties"}, {3, "Delete"}}};
    EXPECT_EQ(callInstanceMethod<ModifyPopupMenu>(o.get(), wpModifyPopupMenu_, static_cast<HWND>(&menu), nullptr, 2ul),
              TRUE);
    std::vector<std::pair<ULONG, std::string>> items;
    for (const auto &i : menu.items)
        items.emplace_back(i.id, i.text);
    const std::vector<std::pair<ULONG, std::string>> expected = {
        {25859, "~Extract files..."}, {25861, "Extract ~here"}, {1, "Open"}, {2, "Properties"}, {25860, "~Add files..."}, {3, "Delete"}};
    EXPECT_EQ(items, expected);
}

TEST_F(ClassTest, HelpOnMenuItems) {
    std::vector<std::pair<ULONG, std::string>> shown;
    // Records each request and answers TRUE as if help had been shown. Item 1 is not one of the
    // class's own, so it must give FALSE and add nothing to the list. The panels run against the
    // item order: 25859 leads to 260 and 25860 to 259.
    setHelpDisplay([&](SOMObject *, ULONG panel, const std::string &library) {
        shown.emplace_back(panel, library);
        return TRUE;
    });
    TempDir dir;
    Object o = makeObject(dir / "a.zip");
    EXPECT_EQ(callInstanceMethod<MenuItemHelpSelected>(o.get(), wpMenuItemHelpSelected_, 25859ul), TRUE);
    EXPECT_EQ(callInstanceMethod<MenuItemHelpSelected>(o.get(), wpMenuItemHelpSelected_, 25860ul), TRUE);
    EXPECT_EQ(callInstanceMethod<MenuItemHelpSelected>(o.get(), wpMenuItemHelpSelected_, 1ul), FALSE);
    const std::vector<std::pair<ULONG, std::string>> expected = {{260, "Nolmex.hlp"}, {259, "Nolmex.hlp"}};
    EXPECT_EQ(shown, expected);
}

// "new.zip" is deliberately not written beforehand, so its case covers creating the file.
// "full.zip" must come through byte for byte.
TEST_F(ClassTest, SetupWritesThePlaceholderIntoNewAndEmptyFilesOnly) {
    TempDir dir;
    writeFile(dir / "empty.zip", "");
    writeFile(dir / "full.zip", "PK\x03\x04 data");
    const struct {
        std::string name;
        std::string after;
    } cases[] = {
        {"new.zip", "Empty archive file"},
        {"empty.zip", "Empty archive file"},
        {"full.zip", "PK\x03\x04 data"},
    };
    for (const auto &c : cases) {
        Object o = makeObject(dir / c.name);
        EXPECT_EQ(callInstanceMethod<wps::shell::Setup>(o.get(), wpSetup_, ""), TRUE) << c.name;
        EXPECT_EQ(readFile(dir / c.name), c.after) << c.name;
        // Steps over the parent's share of the instance data to the first byte of the class's own,
        // where the path is stored as a null-terminated string.
        const auto *data = reinterpret_cast<const char *>(somDataResolve(o.get(), 0) ) + cls->parent->instanceSize;
        EXPECT_EQ(std::string(data), dir / c.name) << "the archive path field";
    }
}

// The folder does not exist, so the archive cannot be created. Set-up must still report TRUE and
// leave no file behind.
TEST_F(ClassTest, SetupOnAFileThatCannotBeOpenedStillCallsTheParent) {
    Object o = makeObject("/nonexistent-directory/a.zip");
    EXPECT_EQ(callInstanceMethod<wps::shell::Setup>(o.get(), wpSetup_, ""), TRUE);
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-directory/a.zip"));
}

// Runs each method twice, first at level 0 and then at level 1, with one object made beforehand.
// Exactly one line is allowed at level 1, so a traced method must not set off a second trace line
// on its way.
TEST_F(ClassTest, TraceOneLinePerMethodAtLevelOneNoneAtZero) {
    std::vector<std::string> lines;
    setTraceSink([&](const std::string &line) { lines.push_back(line); });
    TempDir dir;
    Object o = makeObject(dir / "a.zip");
    PopupMenu menu;
    const struct {
        std::string function;
        std::string className;
        std::function<void()> call;
    } cases[] = {
        {"NolmexM_wpclsQueryTitle", "M_PelzorFile", [&] { callClassMethod<ClsQueryTitle>(cls, wpclsQueryTitle_); }},
        {"NolmexM_wpclsQueryDefaultView", "M_PelzorFile",
         [&] { callClassMethod<ClsQueryULong>(cls, wpclsQueryDefaultView_); }},
        {"NolmexM_wpclsQueryStyle", "M_PelzorFile", [&] { callClassMethod<ClsQueryULong>(cls, wpclsQueryStyle_); }},
        {"Nolmex_wpFilterPopupMenu", "PelzorFile",
         [&] { callInstanceMethod<FilterPopupMenu>(o.get(), wpFilterPopupMenu_, 0ul, nullptr, FALSE); }},
        {"Nolmex_wpSaveState", "PelzorFile", [&] { callInstanceMethod<SaveState>(o.get(), wpSaveState_); }},
        {"Nolmex_wpRestoreState", "PelzorFile", [&] { callInstanceMethod<RestoreState>(o.get(), wpRestoreState_, 0ul); }},
        {"Nolmex_wpMenuItemSelected", "PelzorFile",
         [&] { callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 7ul); }},
    };
    for (const auto &c : cases) {
        SOM_TraceLevel = 0;
        lines.clear();
        c.call();
        EXPECT_TRUE(lines.empty()) << c.function;

        SOM_TraceLevel = 1;
        c.call();
        ASSERT_EQ(lines.size(), 1u) << c.function;
        // A line is cut into prefix, number and suffix. For a line such as "NOLMEX": 42:, then a
        // tab and In PelzorFile:Nolmex_wpSaveState, the middle part is 42. It only has to be
        // positive, so the test does not depend on its exact value.
        const std::string prefix = "\"NOLMEX\": ";
        const std::string suffix = ":\tIn " + c.className + ":" + c.function + " \n";
        EXPECT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(suffix)) << lines[0];
        const std::string number = lines[0].substr(prefix.size(), lines[0].size() - prefix.size() - suffix.size());
        EXPECT_GT(std::stoi(number), 0) << lines[0];
    }
}

} // namespace
