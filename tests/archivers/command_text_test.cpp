// The commands each back-end builds: the shown text in the command
// processor's form, compared with the known command lines of each archiver,
// and the argument vector that really runs (program first, no shell, names
// protected from being read as options or patterns).
#include <gtest/gtest.h>

#include "archivers_test_support.h"

namespace archivers_tests {
namespace {

using archivers::FileList;
using archivers::Options;
using testing_support::ScopedCwd;

// Checks what each back-end makes of an operation, in two forms: the command text shown to the
// user and the argument vector handed to the runner. Both tables follow one path: configure writes
// the program settings for a family, perform calls the matching operation, and the recording
// runner keeps the arguments without starting anything. The text tests then read
// OpResult::command, the argument tests the recorded call. The single tests at the end cover
// pattern expansion, files chosen in several folders, the program setting and the notice shown for
// making a self-extracting file.
enum class Family { InfoZip, Pkzip, Lha };
enum class Op { List, Add, Delete, Extract, MakeExe };

// The program settings under the names the DOS-era command lines used, so
// the shown text can be compared with them letter for letter.
void configure(TestProfile &profile, Family family) {
    profile.set("Zipper", "ZIP.EXE");
    profile.set("LHAer", "LH.EXE");
    profile.set("LHSEFile", "C:\\LH\\SE.EXE");
    // Only the PKZIP family needs 0. The LHA rows get 1 as well, which changes nothing for them,
    // because their archives end in .LZH and do not depend on this setting.
    profile.set("InfoZIP", family == Family::Pkzip ? "0" : "1");
    profile.set("UnZipper", family == Family::Pkzip ? "PKUNZIP.EXE" : "UNZIP.EXE");
}

// Brings the operations under one signature so that a table row can name any of them. Arguments an
// operation has no use for are dropped: target reaches only extractFiles, and options only
// addFiles and extractFiles, so rows for the other operations leave them empty.
archivers::OpResult perform(const archivers::ArchiverContext &ctx, Op op, const std::string &archive,
                            const FileList &files, const std::string &target,
                            const Options &options) {
    switch (op) {
    case Op::List: return archivers::listArchive(ctx, archive);
    case Op::Add: return archivers::addFiles(ctx, archive, files, options);
    case Op::Delete: return archivers::deleteFiles(ctx, archive, files);
    case Op::Extract: return archivers::extractFiles(ctx, archive, files, target, options);
    case Op::MakeExe: return archivers::makeExe(ctx, archive);
    }
    return {};
}

class CommandTest : public ::testing::Test {
protected:
    TempDir cwd; // typed patterns are expanded here: nothing matches
    // Declared after cwd, since it is built from that path; members are destroyed in reverse
    // order, so it also ends before the directory does.
    ScopedCwd inCwd{cwd.path()};
    TestProfile profile;
    RecordingRunner runner;
    // On Linux a backslash is an ordinary character, so c:\fv.cap is a plain file name in the
    // current folder. When the runner has output to write, the file therefore lands in the
    // temporary folder entered above.
    archivers::ArchiverContext ctx{profile.ini(), runner, "c:\\fv.cap", "c:\\fv.lst"};
};

// addMode is 0 for add, 1 for freshen and 2 for update. Two flags work in the negative for
// Info-ZIP: -9 appears when speed is false, and -j when storePaths is false. So opts(2, true,
// true, true, true) gives just -u -r -m, and opts(1, false, false, false, false) gives -f -9 -j.
Options opts(int addMode, bool speed, bool collect, bool storePaths, bool move) {
    Options o;
    o.addMode = addMode;
    o.speed = speed;
    o.collect = collect;
    o.storePaths = storePaths;
    o.move = move;
    return o;
}

// The two ZIP back-ends read restoreDirs in opposite ways: Info-ZIP adds -j when it is false,
// PKZIP adds -d when it is true. newerOnly becomes -f for the first and -n for the second, and LH
// ignores it.
Options extractOpts(bool newerOnly, bool restoreDirs) {
    Options o;
    o.newerOnly = newerOnly;
    o.restoreDirs = restoreDirs;
    return o;
}

struct TextCase {
    const char *name;
    Family family;
    Op op;
    const char *archive;
    const char *files; // as the user would type them
    const char *target;
    Options options;
    const char *expected;

    // googletest finds this by argument-dependent lookup and prints the row's name in a failure
    // message instead of the raw bytes of the struct.
    friend void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }
};

class CommandTextTest : public CommandTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(CommandTextTest, ShownTextIsTheArchiversCommandLine) {
    const TextCase &c = GetParam();
    configure(profile, c.family);
    const archivers::OpResult r =
        perform(ctx, c.op, c.archive, FileList::typed(c.files), c.target, c.options);
    // Success is not checked here: the runner prints nothing in these cases, and a delete is
    // judged by what the program prints.
    EXPECT_EQ(r.command, c.expected);
}

// The comparison is exact, blanks included. An empty file list still leaves its place in the text,
// hence the two blanks between C:\A.ZIP and -d when everything is extracted. The text is not the
// argument vector joined up: it leaves out the -nw and -- that zip really gets. The commands that
// make a self-extracting file have no redirection to the capture file.
const TextCase kTextCases[] = {
    // Info-ZIP
    {"InfoZipList", Family::InfoZip, Op::List, "C:\\A.ZIP", "", "", {},
     R"(/C "UNZIP.EXE -qv C:\A.ZIP > c:\fv.cap")"},
    {"InfoZipAddForSizeKeepingPaths", Family::InfoZip, Op::Add, "C:\\A.ZIP", "*.TXT", "",
     opts(0, false, false, true, false), R"(/C "ZIP.EXE -9 C:\A.ZIP *.TXT > c:\fv.cap")"},
    {"InfoZipUpdateWithEveryFlag", Family::InfoZip, Op::Add, "C:\\A.ZIP", "*.TXT", "",
     opts(2, true, true, true, true), R"(/C "ZIP.EXE -u -r -m C:\A.ZIP *.TXT > c:\fv.cap")"},
    {"InfoZipFreshenWithoutPaths", Family::InfoZip, Op::Add, "C:\\A.ZIP", "*.TXT", "",
     opts(1, false, false, false, false), R"(/C "ZIP.EXE -f -9 -j C:\A.ZIP *.TXT > c:\fv.cap")"},
    {"InfoZipDelete", Family::InfoZip, Op::Delete, "C:\\A.ZIP", "A.TXT", "", {},
     R"(/C "ZIP.EXE -d C:\A.ZIP A.TXT > c:\fv.cap")"},
    {"InfoZipDeleteQuotedArchiveAndBlankName", Family::InfoZip, Op::Delete,
     "\"C:\\MY ARC\\A.ZIP\"", "\"MY NOTES.TXT\" B.TXT", "", {},
     R"(/C "ZIP.EXE -d "C:\MY ARC\A.ZIP" "MY NOTES.TXT" B.TXT > c:\fv.cap")"},
    // The archive's path is kept without quotes; the shown text alone adds them.
    {"InfoZipDeleteArchiveWithBlankGivenPlainIsShownQuoted", Family::InfoZip, Op::Delete,
     "C:\\MY ARC\\A.ZIP", "\"MY NOTES.TXT\" B.TXT", "", {},
     R"(/C "ZIP.EXE -d "C:\MY ARC\A.ZIP" "MY NOTES.TXT" B.TXT > c:\fv.cap")"},
    {"InfoZipExtractAllRestoringDirs", Family::InfoZip, Op::Extract, "C:\\A.ZIP", "", "C:\\OUT",
     extractOpts(false, true), R"(/C "UNZIP.EXE -o C:\A.ZIP  -d C:\OUT > c:\fv.cap")"},
    {"InfoZipExtractNewerOnlyFlat", Family::InfoZip, Op::Extract, "C:\\A.ZIP", "A.TXT", "C:\\OUT",
     extractOpts(true, false), R"(/C "UNZIP.EXE -o -f -j C:\A.ZIP A.TXT -d C:\OUT > c:\fv.cap")"},

    // PKZIP-style
    {"PkzipList", Family::Pkzip, Op::List, "C:\\A.ZIP", "", "", {},
     R"(/C "ZIP.EXE -vb C:\A.ZIP > c:\fv.cap")"},
    {"PkzipAddPlain", Family::Pkzip, Op::Add, "C:\\A.ZIP", "*.TXT", "",
     opts(0, false, false, false, false), R"(/C "ZIP.EXE -ex C:\A.ZIP *.TXT > c:\fv.cap")"},
    {"PkzipAddStorePathsIsAnOption", Family::Pkzip, Op::Add, "C:\\A.ZIP", "*.TXT", "",
     opts(0, false, false, true, false), R"(/C "ZIP.EXE -ex -p C:\A.ZIP *.TXT > c:\fv.cap")"},
    {"PkzipFreshenWithEveryFlag", Family::Pkzip, Op::Add, "C:\\A.ZIP", "*.TXT", "",
     opts(1, true, true, true, true), R"(/C "ZIP.EXE -f -r -p -m C:\A.ZIP *.TXT > c:\fv.cap")"},
    {"PkzipDelete", Family::Pkzip, Op::Delete, "C:\\A.ZIP", "A.TXT", "", {},
     R"(/C "ZIP.EXE -d C:\A.ZIP A.TXT > c:\fv.cap")"},
    {"PkzipExtractNewerRestoring", Family::Pkzip, Op::Extract, "C:\\A.ZIP", "A.TXT", "C:\\OUT",
     extractOpts(true, true), R"(/C "PKUNZIP.EXE -o -n -d C:\A.ZIP C:\OUT A.TXT > c:\fv.cap")"},
    {"PkzipExtractAll", Family::Pkzip, Op::Extract, "C:\\A.ZIP", "", "C:\\OUT",
     extractOpts(false, false), R"(/C "PKUNZIP.EXE -o C:\A.ZIP C:\OUT  > c:\fv.cap")"},
    // zip2exe is not a setting: its Linux name, found on the PATH.
    {"PkzipMakeExe", Family::Pkzip, Op::MakeExe, "C:\\A.ZIP", "", "", {},
     R"(/C "zip2exe C:\A.ZIP")"},

    // LH
    {"LhList", Family::Lha, Op::List, "C:\\A.LZH", "", "", {},
     R"(/C "LH.EXE L C:\A.LZH  /vsio > c:\fv.cap")"},
    {"LhAdd", Family::Lha, Op::Add, "C:\\A.LZH", "*.TXT", "", opts(0, false, false, false, false),
     R"(/C "LH.EXE A C:\A.LZH *.TXT /o /i > c:\fv.cap")"},
    {"LhMoveUpdateCollect", Family::Lha, Op::Add, "C:\\A.LZH", "*.TXT", "",
     opts(2, false, true, false, true), R"(/C "LH.EXE M C:\A.LZH *.TXT /m /s /o /i > c:\fv.cap")"},
    {"LhCollectAndPathsGiveOneSwitch", Family::Lha, Op::Add, "C:\\A.LZH", "*.TXT", "",
     opts(0, false, true, true, false), R"(/C "LH.EXE A C:\A.LZH *.TXT /s /o /i > c:\fv.cap")"},
    {"LhFreshenIgnoresSpeed", Family::Lha, Op::Add, "C:\\A.LZH", "*.TXT", "",
     opts(1, true, false, false, false), R"(/C "LH.EXE A C:\A.LZH *.TXT /m /o /i > c:\fv.cap")"},
    {"LhDelete", Family::Lha, Op::Delete, "C:\\A.LZH", "A.TXT", "", {},
     R"(/C "LH.EXE D C:\A.LZH A.TXT > c:\fv.cap")"},
    {"LhExtractRestoring", Family::Lha, Op::Extract, "C:\\A.LZH", "A.TXT", "C:\\OUT",
     extractOpts(false, true), R"(/C "LH.EXE X C:\A.LZH C:\OUT A.TXT /s /o /i  > c:\fv.cap")"},
    {"LhExtractIgnoresNewerOnly", Family::Lha, Op::Extract, "C:\\A.LZH", "A.TXT", "C:\\OUT",
     extractOpts(true, false), R"(/C "LH.EXE X C:\A.LZH C:\OUT A.TXT /o /i  > c:\fv.cap")"},
    {"LhMakeExe", Family::Lha, Op::MakeExe, "C:\\A.LZH", "", "", {},
     R"(/C "copy /b C:\LH\SE.EXE + C:\A.LZH C:\A.exe")"},
    // The base name keeps the opening quote; the closing one follows ".exe".
    {"LhMakeExeQuotedPath", Family::Lha, Op::MakeExe, "\"C:\\MY ARC\\A.LZH\"", "", "", {},
     R"(/C "copy /b C:\LH\SE.EXE + "C:\MY ARC\A.LZH" "C:\MY ARC\A.exe")"},
};

INSTANTIATE_TEST_SUITE_P(Backends, CommandTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct ArgvCase {
    const char *name;
    Family family;
    Op op;
    const char *archive;
    FileList files;
    const char *target;
    Options options;
    std::vector<std::string> expected;

    friend void PrintTo(const ArgvCase &c, std::ostream *os) { *os << c.name; }
};

class CommandArgvTest : public CommandTest, public ::testing::WithParamInterface<ArgvCase> {};

TEST_P(CommandArgvTest, ArgumentsReachTheProgramDirectly) {
    const ArgvCase &c = GetParam();
    configure(profile, c.family);
    // A delete proves itself by the program's words: zip names what it deleted.
    if (c.op == Op::Delete)
        for (const auto &n : c.files.names())
            runner.output += "deleting: " + n.name + "\n";
    // The output has to be set before this call, because the runner writes it to the capture file
    // while it handles the command.
    const archivers::OpResult r = perform(ctx, c.op, c.archive, c.files, c.target, c.options);
    // ASSERT, not EXPECT: the lines below index calls[0], which is undefined when nothing ran.
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].argv, c.expected);
    EXPECT_EQ(runner.calls[0].capturePath, "c:\\fv.cap");
    EXPECT_TRUE(r.ok());
}

FileList literal(std::vector<std::string> names) { return FileList::literal(names); }

// How a name is protected depends on the program. zip gets -- before the names, so -x may stay as
// it is; when adding, -nw also keeps a*b literal, whereas a delete matches patterns and needs
// a\*b. The unzip rows have no --, so a leading dash is escaped as \-x, even in typed text, while
// typed wildcards stay active. Paths that are not patterns, such as the archive -a.zip or the
// target -out, get ./ in front.
const ArgvCase kArgvCases[] = {
    {"InfoZipListQuotedArchiveIsOneArgument", Family::InfoZip, Op::List, "\"/my dir/a.zip\"", {},
     "", {}, {"UNZIP.EXE", "-qv", "/my dir/a.zip"}},
    {"InfoZipArchiveWithLeadingDash", Family::InfoZip, Op::List, "-a.zip", {}, "", {},
     {"UNZIP.EXE", "-qv", "./-a.zip"}},
    // A typed pattern that matches no file goes on as it is; zip reports it.
    {"InfoZipAddFilesAfterNoWildcardsAndEndOfOptions", Family::InfoZip, Op::Add, "C:\\A.ZIP",
     FileList::typed("*.TXT"), "", opts(0, false, false, true, false),
     {"ZIP.EXE", "-9", "C:\\A.ZIP", "-nw", "--", "*.TXT"}},
    {"InfoZipAddLiteralNamesUntouched", Family::InfoZip, Op::Add, "/x/a.zip",
     literal({"-TTtouch pwned", "a*b", "my notes.txt"}), "", opts(0, true, false, false, false),
     {"ZIP.EXE", "-j", "/x/a.zip", "-nw", "--", "-TTtouch pwned", "a*b", "my notes.txt"}},
    {"InfoZipDeleteEscapesLiteralWildcards", Family::InfoZip, Op::Delete, "/x/a.zip",
     literal({"a*b", "-x", "br[x]", "back\\slash", "my notes.txt"}), "", {},
     {"ZIP.EXE", "-d", "/x/a.zip", "--", "a\\*b", "-x", "br\\[x\\]", "back\\\\slash",
      "my notes.txt"}},
    {"InfoZipDeleteKeepsTypedPatterns", Family::InfoZip, Op::Delete, "/x/a.zip",
     FileList::typed("*.txt q?"), "", {}, {"ZIP.EXE", "-d", "/x/a.zip", "--", "*.txt", "q?"}},
    {"InfoZipExtractEscapesLiteralNamesAndLeadingDash", Family::InfoZip, Op::Extract, "/x/a.zip",
     literal({"-x", "q?", "c^d"}), "/out", extractOpts(false, false),
     {"UNZIP.EXE", "-o", "-j", "/x/a.zip", "\\-x", "q\\?", "c^d", "-d", "/out"}},
    {"InfoZipExtractTypedPatternKeepsWildcards", Family::InfoZip, Op::Extract, "/x/a.zip",
     FileList::typed("*.txt -y"), "/out", extractOpts(true, true),
     {"UNZIP.EXE", "-o", "-f", "/x/a.zip", "*.txt", "\\-y", "-d", "/out"}},
    {"InfoZipExtractAllToDashDirectory", Family::InfoZip, Op::Extract, "/x/a.zip", {}, "-out",
     extractOpts(false, true), {"UNZIP.EXE", "-o", "/x/a.zip", "-d", "./-out"}},
    {"PkzipExtract", Family::Pkzip, Op::Extract, "C:\\A.ZIP", FileList::typed("A.TXT"),
     "C:\\OUT", extractOpts(true, true),
     {"PKUNZIP.EXE", "-o", "-n", "-d", "C:\\A.ZIP", "C:\\OUT", "A.TXT"}},
    {"LhList", Family::Lha, Op::List, "C:\\A.LZH", {}, "", {}, {"LH.EXE", "L", "C:\\A.LZH", "/vsio"}},
    {"LhAddNameWithBlankIsOneArgument", Family::Lha, Op::Add, "/x/a.lzh",
     literal({"my notes.txt"}), "", opts(1, false, true, false, true),
     {"LH.EXE", "M", "/x/a.lzh", "my notes.txt", "/m", "/s", "/o", "/i"}},
};

INSTANTIATE_TEST_SUITE_P(Backends, CommandArgvTest, ::testing::ValuesIn(kArgvCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CommandTest, TypedPatternsOfFilesToAddAreExpandedWithoutAShell) {
    configure(profile, Family::InfoZip);
    testing_support::writeFile(cwd / "b.txt", "b");
    testing_support::writeFile(cwd / "a.txt", "a");
    testing_support::writeFile(cwd / "c.dat", "c");
    testing_support::writeFile(cwd / "sub/d.txt", "d");
    ASSERT_TRUE(archivers::addFiles(ctx, "/x/a.zip", FileList::typed("*.txt sub/*.txt"),
                                    opts(0, true, false, true, false))
                    .ok());
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].argv, (std::vector<std::string>{"ZIP.EXE", "/x/a.zip", "-nw", "--",
                                                              "a.txt", "b.txt", "sub/d.txt"}));
}

// Chosen files run in the folder they were chosen in, one run per folder
// in their order; the archive is then named by its full path, and the shown
// text names each file by its full path.
TEST_F(CommandTest, ChosenFilesRunInTheirOwnFolders) {
    configure(profile, Family::InfoZip);
    FileList files = FileList::chosen({"/p/a.txt", "/p/my dir", "/q/-b.txt"});
    // false marks the name as a typed pattern, and no folder is given, so it forms a last group
    // that runs in the caller's own folder.
    files.add({"typed*.txt", false});
    ASSERT_TRUE(archivers::addFiles(ctx, "rel/a.zip", files, opts(0, true, true, true, false)).ok());
    // A relative archive name would mean another file once the run starts in /p or /q, so those
    // runs get this full path. The last run stays in the caller's folder and keeps rel/a.zip.
    const std::string archive = (cwd.path() / "rel/a.zip").string();
    using V = std::vector<std::string>;
    const struct {
        std::string workingDir;
        V argv;
    } expected[] = {
        {"/p", {"ZIP.EXE", "-r", archive, "-nw", "--", "a.txt", "my dir"}},
        {"/q", {"ZIP.EXE", "-r", archive, "-nw", "--", "-b.txt"}},
        {"", {"ZIP.EXE", "-r", "rel/a.zip", "-nw", "--", "typed*.txt"}},
    };
    ASSERT_EQ(runner.calls.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(runner.calls[i].workingDir, expected[i].workingDir) << i;
        EXPECT_EQ(runner.calls[i].argv, expected[i].argv) << i;
    }
    EXPECT_EQ(FileList::chosen({"/p/a.txt", "/p/my dir"}).text(), "/p/a.txt \"/p/my dir\"");
    // The fields are the name, the literal flag and the folder. An item directly under the root
    // keeps / as its folder, and the trailing slash of /p/dir/ is dropped.
    EXPECT_EQ(FileList::chosen({"/top", "/p/dir/"}).names(),
              (std::vector<archivers::FileName>{{"top", true, "/"}, {"dir", true, "/p"}}));
}

TEST_F(CommandTest, ProgramSettingIsStartedUnderItsTrimmedName) {
    configure(profile, Family::InfoZip);
    // Has to follow configure, which writes UnZipper too and would replace this value.
    profile.set("UnZipper", "  /opt/bin/unzip \t");
    archivers::listArchive(ctx, "/x/a.zip");
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].argv.front(), "/opt/bin/unzip");
}

TEST_F(CommandTest, InfoZipMakeExeOnlyTellsTheUser) {
    configure(profile, Family::InfoZip);
    const archivers::OpResult r = archivers::makeExe(ctx, "C:\\A.ZIP");
    // ok() here does not mean that a file was made: no program is started, and the notice carries
    // the message.
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.notice,
              "Sorry, no InfoZIP facilities exist for making\nC:\\A.ZIP\na self-extracting file.");
    EXPECT_TRUE(runner.calls.empty());
}

} // namespace
} // namespace archivers_tests
