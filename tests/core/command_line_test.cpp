// The program's command line, on real files: the switch form tests each word
// for an existing file, and relative names are made absolute because the
// program changes to the archive's directory right after.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/command_line.h"
#include "core/program.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/core/core_test_support.h"

namespace {

namespace fs = std::filesystem;
using app::INFO;
using testing_support::ScopedCwd;
using testing_support::TempDir;
using testing_support::writeFile;

// Takes the place of real message boxes: interpretCommandLine and initialise are handed it as
// their platform::MessageBoxes, so what they tell the user is kept in call order and a test needs
// no window and no click.
struct RecordingBoxes : platform::MessageBoxes {
    struct Box {
        std::string title;
        std::string text;
        unsigned style;
    };
    std::vector<Box> shown;

    // Answers MBID_OK at once, so the caller goes on as if the user had pressed OK. One command
    // line can therefore show two boxes in a row, as the NeitherArchiveNorListFile row expects.
    int show(const std::string &title, const std::string &text, unsigned style) override {
        shown.push_back({title, text, style});
        return platform::MBID_OK;
    }
    // Copies out the texts alone, so one vector comparison checks the messages, their number and
    // their order together.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto &b : shown)
            out.push_back(b.text);
        return out;
    }
};

// What the program would make of a name typed in the test directory.
std::string absolute(const std::string &relative) {
    // An empty name stays empty, because current_path() / "" would give the directory itself and a
    // field expected to be unset would be compared with that. The normalising works on the text
    // only, so the name need not exist: in /t, "new/out" gives "/t/new/out".
    return relative.empty() ? std::string() : (fs::current_path() / relative).lexically_normal().string();
}

// Words are given relative to the test directory: a temporary directory's
// random name could itself hold "-r".
class CommandLineTest : public ::testing::Test {
protected:
    // The members are built before SetUp runs, so the working directory is already dir when these
    // files appear. gone.zip, new.7z and L are left out on purpose: rows further down need names
    // that do not exist.
    void SetUp() override {
        writeFile(dir / "a.zip", "not read by the switch form");
        writeFile(dir / "b.zip", "not read by the switch form");
        writeFile(dir / "my-recs/a.zip", "not read by the switch form");
        writeFile(dir / "my-recs/x-add-move@y.zip", "not read by the switch form");
        writeFile(dir / "files.lst", "a.txt\n");
        // Exists but is no file: one row extracts into it, another names it as the archive and
        // must be refused.
        fs::create_directory(dir / "a-dir");
    }

    // The order of these two members matters: cwd takes its path from dir, so dir is built first,
    // and as members are destroyed in reverse, cwd ends before dir does.
    TempDir dir;
    ScopedCwd cwd{dir.path()};
    INFO info;
    RecordingBoxes boxes;
};

// One command line and the record it must leave behind. The three paths are written relative and
// go through absolute() when compared, so an empty one means that the field stays empty.
struct SwitchCase {
    const char *name;
    std::vector<std::string> words;
    // The expected return value. The other fields are checked when it is false too: a refused
    // command line still fills in what it could make out.
    bool usable;
    // In the rows below, 1 goes with "-add", 2 with "-move", 3 with "-extract", and 0 with a first
    // word that is no switch.
    int action;
    bool move;
    bool collect; // collect and storePaths go together
    std::string archive, listFile, extractDir;
    std::vector<std::string> errors;
};
// gtest finds this through the argument's namespace and prints the row's name when a test fails;
// without it the struct would be shown as raw bytes.
void PrintTo(const SwitchCase &c, std::ostream *os) { *os << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test besides the one CommandLineTest already derives from.
class SwitchFormTest : public CommandLineTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchFormTest, FillsTheRecord) {
    const SwitchCase &c = GetParam();
    info.iAction = app::ACTION_EXTRACT; // whatever was there before is replaced
    const bool usable = app::interpretCommandLine(c.words, info, boxes);

    EXPECT_EQ(usable, c.usable);
    // Compared for usable rows as well, whose lists are empty: a command line that works must show
    // no box.
    EXPECT_EQ(boxes.texts(), c.errors);
    for (const auto &box : boxes.shown) {
        EXPECT_EQ(box.title, "Error");
        EXPECT_EQ(box.style, 0x4040u);
    }
    // Expected in refused rows too, and where the first word is no switch: the flag does not
    // depend on success.
    EXPECT_TRUE(info.fAutoClose);
    EXPECT_EQ(info.iAction, c.action);
    EXPECT_EQ(info.startOptions.move, c.move);
    EXPECT_EQ(info.startOptions.collect, c.collect);
    EXPECT_EQ(info.startOptions.storePaths, c.collect);
    // absolute() reads the working directory after the call, so this also shows that
    // interpretCommandLine leaves it alone. Had it moved to the archive's directory,
    // "my-recs/a.zip" would now be expected under my-recs/my-recs.
    EXPECT_EQ(info.szArchive, absolute(c.archive));
    EXPECT_EQ(info.szListFile, absolute(c.listFile));
    EXPECT_EQ(info.szExtractDir, absolute(c.extractDir));
    if (c.action == app::ACTION_EXTRACT) {
        // SetUp makes neither "out" nor "new/out", so the call itself has to create the directory,
        // parents included. DirectoryIsNoArchive comes through here as well: the directory is made
        // even though no archive was found.
        EXPECT_TRUE(fs::is_directory(info.szExtractDir));
        // Fatal, because the comparison below dereferences the optional.
        ASSERT_TRUE(info.Files.has_value());
        // An extraction from the command line takes everything, so the expected list is a typed
        // "*" that is also marked as meaning every listed entry.
        archivers::FileList every = archivers::FileList::typed("*");
        every.setEveryListedEntry(true);
        EXPECT_EQ(*info.Files, every);
        EXPECT_TRUE(info.startOptions.restoreDirs);
    } else {
        EXPECT_FALSE(info.Files.has_value());
        EXPECT_FALSE(info.startOptions.restoreDirs);
    }
}

// Each row runs in a new fixture, so a directory made by one extraction is not there for the next.
// No file L exists, yet the rows with "@L" are usable: a list file is taken by name, without a
// look at the disk, while an archive to extract from must be an existing file.
const SwitchCase kSwitchCases[] = {
    {"Extract", {"-extract", "a.zip", "out"}, true, 3, false, false, "a.zip", "", "out", {}},
    {"ExtractIntoExistingDirectory", {"-extract", "a.zip", "a-dir"}, true, 3, false, false, "a.zip", "", "a-dir", {}},
    {"ExtractIntoNewNestedDirectory", {"-extract", "a.zip", "new/out"}, true, 3, false, false, "a.zip", "", "new/out", {}},
    {"AddCollecting", {"-add", "-r", "a.zip", "@files.lst"}, true, 1, false, true, "a.zip", "files.lst", "", {}},
    {"Move", {"-move", "a.zip", "@files.lst"}, true, 2, true, false, "a.zip", "files.lst", "", {}},
    {"FirstWordDecidesTheAction", {"x", "-add", "a.zip", "@L"}, true, 0, false, false, "a.zip", "L", "", {}},
    {"MoveBeforeAdd", {"-move", "-add", "a.zip", "@L"}, true, 2, true, false, "a.zip", "L", "", {}},
    {"AddBeforeMove", {"-add", "-move", "a.zip", "@L"}, true, 1, false, false, "a.zip", "L", "", {}},
    // Only a word that starts with a switch is one: paths holding "-r",
    // "-add" or "@" stay paths.
    {"ArchivePathHoldingDashR", {"-add", "my-recs/a.zip", "@files.lst"}, true, 1, false, false, "my-recs/a.zip", "files.lst", "", {}},
    {"ArchivePathHoldingSwitchNames", {"-extract", "my-recs/x-add-move@y.zip", "out"}, true, 3, false, false, "my-recs/x-add-move@y.zip", "", "out", {}},
    {"ListFileFromSecondCharacter", {"-add", "a.zip", "@@y"}, true, 1, false, false, "a.zip", "@y", "", {}},
    {"AtInsideAWordIsNoListFile", {"-add", "a.zip", "x@y"}, false, 1, false, false, "a.zip", "", "", {"No list file specified."}},
    {"FirstExistingFileIsTheArchive", {"-add", "a.zip", "b.zip", "@L"}, true, 1, false, false, "a.zip", "L", "", {}},
    {"AddWithoutListFile", {"-add", "a.zip", "out"}, false, 1, false, false, "a.zip", "", "", {"No list file specified."}},
    {"NoWordNamesAFile", {"x", "y", "z"}, false, 0, false, false, "", "", "", {"No archive file specified."}},
    {"NeitherArchiveNorListFile", {"-move", "gone.zip", "z"}, false, 2, true, false, "", "", "",
     {"No archive file specified.", "No list file specified."}},
    // An add makes the archive the word before the list file names, of a
    // kind it adds to; any other missing word is no archive.
    {"AddToANewArchive", {"-add", "-r", "new.zip", "@files.lst"}, true, 1, false, true, "new.zip", "files.lst", "", {}},
    {"MoveToANew7z", {"-move", "new.7z", "@files.lst"}, true, 2, true, false, "new.7z", "files.lst", "", {}},
    {"NewArchiveOfAKindNotAddedTo", {"-add", "new.rar", "@files.lst"}, false, 1, false, false, "", "files.lst", "",
     {"No archive file specified."}},
    {"DirectoryIsNoArchive", {"-extract", "a-dir", "out"}, false, 3, false, false, "", "", "out",
     {"No archive file specified."}},
};

// The row's name becomes part of the test's name, as in
// "Words/SwitchFormTest.FillsTheRecord/Move", so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Words, SwitchFormTest, ::testing::ValuesIn(kSwitchCases),
                         [](const auto &param) { return std::string(param.param.name); });

// "Extract here" takes every word after its switch as an archive, in the
// order named: the first is opened, the rest wait their turn; the folder
// comes from each listing, so none is set yet.
TEST_F(CommandLineTest, ExtractHereNamesTheArchivesInTurn) {
    const struct {
        const char *what;
        std::vector<std::string> words;
        bool usable;
        std::string archive;
        // Holds the archives after the first, so "-extracthere" with three names gives one archive
        // and a queue of two.
        std::vector<std::string> queue;
    } cases[] = {
        {"one", {"-extracthere", "a.zip"}, true, "a.zip", {}},
        {"several, one of them a path with switch names", {"-extracthere", "b.zip", "my-recs/x-add-move@y.zip", "a.zip"},
         true, "b.zip", {"my-recs/x-add-move@y.zip", "a.zip"}},
        // A missing one is told about when it cannot be listed; the others still go.
        {"a missing one is kept", {"-extracthere", "gone.zip", "a.zip"}, true, "gone.zip", {"a.zip"}},
        {"none", {"-extracthere"}, false, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A record of its own for each case, so that no queue or archive is carried over from the
        // case before.
        INFO fresh;
        // Filled beforehand, so the check for an empty directory below shows that the call cleared
        // it.
        fresh.szExtractDir = "left over";
        // The boxes belong to the fixture and are shared by all cases; without this, a case placed
        // after "none" would find that case's message among its own.
        boxes.shown.clear();
        EXPECT_EQ(app::interpretCommandLine(c.words, fresh, boxes), c.usable);
        EXPECT_EQ(fresh.iAction, app::ACTION_EXTRACT_HERE);
        EXPECT_TRUE(fresh.fAutoClose);
        EXPECT_EQ(fresh.szArchive, absolute(c.archive));
        std::vector<std::string> queue;
        for (const auto &q : c.queue)
            queue.push_back(absolute(q));
        EXPECT_EQ(fresh.extractHereQueue, queue);
        EXPECT_EQ(fresh.szExtractDir, "");
        // The one thing reported here is that no word follows the switch. gone.zip brings no
        // message, unlike in the switch form, where a missing archive is refused at once.
        EXPECT_EQ(boxes.texts(), c.usable ? std::vector<std::string>{}
                                          : std::vector<std::string>{"No archive file specified."});
    }
}

// An empty command line is usable: the program starts with no archive, shows no box and does not
// close by itself.
TEST_F(CommandLineTest, NoWordsClearTheArchive) {
    info.szArchive = "left over";
    EXPECT_TRUE(app::interpretCommandLine({}, info, boxes));
    EXPECT_EQ(info.szArchive, "");
    EXPECT_FALSE(info.fAutoClose);
    EXPECT_TRUE(boxes.shown.empty());
}

// A command line of one single word, which is taken as the archive to open. `word` is what was
// typed, blanks included, and `file` is the name that must come out of it.
struct ArchiveCase {
    const char *name;
    std::string word;
    std::string file; // the file the word names, relative
    bool quoted;      // held in double quotes (it holds a blank)
    bool placeholder;
};
void PrintTo(const ArchiveCase &c, std::ostream *os) { *os << c.name; }

class ArchiveFormTest : public CommandLineTest, public ::testing::WithParamInterface<ArchiveCase> {
protected:
    // gtest calls the most derived SetUp alone, so the base's files have to be asked for here.
    void SetUp() override {
        CommandLineTest::SetUp();
        writeFile(dir / "Empty archive file", "Empty archive file");
        writeFile(dir / "plain.txt", "plain\n");
        // If zip fails, makeFlatZip records a fatal failure, and gtest then skips the test body.
        app_testing::makeFlatZip(dir / "real.zip", {dir / "plain.txt"});
        app_testing::makeFlatZip(dir / "my archive.zip", {dir / "plain.txt"});
        // A real archive whose entry name and content spell "Empty".
        app_testing::makeFlatZip(dir / "spells.zip", {dir / "Empty archive file"});
        // What the file manager writes into a new archive object.
        writeFile(dir / "new.zip", "Empty archive file");
        writeFile(dir / "new archive.zip", "Empty archive file\r\n");
    }
};

TEST_P(ArchiveFormTest, FillsTheRecord) {
    const ArchiveCase &c = GetParam();
    // Set to something other than ACTION_NONE, so that an action left alone can be told from one
    // that was reset: an archive keeps ACTION_MOVE, a placeholder turns it into ACTION_NONE.
    info.iAction = app::ACTION_MOVE;
    // Usable in each row, even for a file that does not exist.
    EXPECT_TRUE(app::interpretCommandLine({c.word}, info, boxes));
    const std::string path = absolute(c.file);
    // The quotes go round the whole absolute path: in /t, the word "my archive.zip" gives "/t/my
    // archive.zip" between double quotes. The unquoted rows count on a temporary directory whose
    // own path holds no blank.
    EXPECT_EQ(info.szArchive, c.quoted ? "\"" + path + "\"" : path);
    EXPECT_EQ(info.fAutoClose, c.placeholder);
    EXPECT_EQ(info.iAction, c.placeholder ? app::ACTION_NONE : app::ACTION_MOVE);
    EXPECT_TRUE(boxes.shown.empty());
}

// Blanks and tabs around the word are dropped, those inside it are kept, and a placeholder is
// recognised with either kind of name.
const ArchiveCase kArchiveCases[] = {
    {"RealArchive", "real.zip", "real.zip", false, false},
    {"BlanksAroundTheWord", "  real.zip\t", "real.zip", false, false},
    {"BlankInThePath", "my archive.zip", "my archive.zip", true, false},
    {"Placeholder", "new.zip", "new.zip", false, true},
    {"PlaceholderWithBlankInThePath", "new archive.zip", "new archive.zip", true, true},
    {"RealArchiveSpellingEmpty", "spells.zip", "spells.zip", false, false},
    {"MissingFile", "gone.zip", "gone.zip", false, false},
};

INSTANTIATE_TEST_SUITE_P(Word, ArchiveFormTest, ::testing::ValuesIn(kArchiveCases),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(EmptyArchivePlaceholder, OnlyANonArchiveWhoseFirstLineSaysEmpty) {
    TempDir dir;
    // The length is given because the text holds null bytes: built from the pointer alone, the
    // string would end after 8 of its 11 characters.
    const std::string kLhaHeader("\x24\x5a-lh5-\x10\x00\x00\x00", 11);
    const struct {
        const char *what;
        std::string content;
        bool placeholder;
    } cases[] = {
        {"as the file manager writes it", "Empty archive file", true},
        {"with a line feed", "Empty archive file\n", true},
        {"with CR LF", "Empty archive file\r\n", true},
        {"anywhere in the first line", "An Empty one\nmore\n", true},
        {"only on the second line", "archive\nEmpty archive file\n", false},
        {"empty file", "", false},
        {"case matters", "empty archive file\n", false},
        {"ZIP signature", std::string("PK\x03\x04", 4) + "Empty archive file", false},
        {"LHA header", kLhaHeader + "Empty.txt", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir / "x.zip", c.content);
        EXPECT_EQ(app::isEmptyArchivePlaceholder(dir / "x.zip"), c.placeholder);
    }
    // A file that cannot be opened is no placeholder, and asking about it is no error.
    EXPECT_FALSE(app::isEmptyArchivePlaceholder(dir / "missing.zip"));

    // A real archive made by zip, holding an entry named like the placeholder.
    writeFile(dir / "Empty archive file", "Empty archive file\n");
    // The entry's name stands uncompressed near the start of the ZIP file, so a search for the
    // word alone could take this archive for a placeholder.
    app_testing::makeFlatZip(dir / "real.zip", {dir / "Empty archive file"});
    EXPECT_FALSE(app::isEmptyArchivePlaceholder(dir / "real.zip"));
}

TEST_F(CommandLineTest, StartUpRecordsTheProgramAndMovesToTheArchive) {
    // Set before Program exists, so that its profiles are looked for under the temporary directory
    // and the settings of whoever runs the test are not touched.
    app_testing::ScopedEnv config("XDG_CONFIG_HOME", dir / "config");
    writeFile(dir / "sub dir/a.zip", "archive");
    {
        // The inner block ends the Program before its profile is read back, so the value found
        // below comes from the file on disk.
        app::Program program;
        EXPECT_TRUE(app::initialise(program, "/opt/pelzor/bin/pelzor", {"sub dir/a.zip"}, info, boxes));
    }
    EXPECT_EQ(fs::current_path(), dir.path() / "sub dir");
    // Opened by its full path, since the working directory is by now the archive's.
    const platform::Profile user((dir.path() / "config/pelzor/user.ini").string());
    EXPECT_EQ(user.readString(platform::kPelzorApp, "ProgramPath", ""), "/opt/pelzor/bin/pelzor");
    // Reading the settings never writes them.
    EXPECT_FALSE(fs::exists(dir.path() / "config/pelzor/Pelzor.ini"));
}

TEST_F(CommandLineTest, UnusableStartUpStillRecordsTheProgram) {
    app_testing::ScopedEnv config("XDG_CONFIG_HOME", dir / "config");
    app::Program program;
    // a.zip exists, but "nothing" does not start with "@", so the line is refused for want of a
    // list file.
    EXPECT_FALSE(app::initialise(program, "/usr/bin/pelzor", {"-add", "a.zip", "nothing"}, info, boxes));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"No list file specified."});
    // Read through the Program's own profile, which is still alive here: the path is recorded
    // whether or not the words can be used.
    EXPECT_EQ(program.userProfile.readString(platform::kPelzorApp, "ProgramPath", ""), "/usr/bin/pelzor");
}

} // namespace
