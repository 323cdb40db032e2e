// Encrypted archives through the real zip, unzip and 7z: the programs ask
// for a password on a terminal and a scripted source answers, as the user
// would in the dialog.
#include <cctype>
#include <deque>
#include <filesystem>
#include <functional>

#include "archivers/contents_list.h"
#include "archivers/operations.h"
#include "archivers/password.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::OpResult;
using archivers::PasswordQuestion;
using archivers_tests::runTool;
using archivers_tests::TempDir;
using archivers_tests::TestProfile;
using testing_support::readFile;
using testing_support::writeFile;

// Answers from a script: a text is typed, nothing stands for Cancel. Each
// question is kept, and a hook may look around while the program waits.
class ScriptedPasswords : public archivers::PasswordSource {
public:
    // The question is recorded first, then the hook runs, and the answer is taken last. While the
    // hook looks around, the program is still waiting and has not been given this answer.
    std::optional<platform::Secret> password(const PasswordQuestion &question) override {
        questions.push_back(question);
        if (whileAsked)
            whileAsked(question);
        // A script that has run out counts as Cancel, so a question the test did not expect ends
        // the run and shows up in the count of questions.
        if (answers.empty())
            return std::nullopt;
        // The front is copied before pop_front, which would destroy the string that a reference
        // pointed to.
        const std::optional<std::string> next = answers.front();
        answers.pop_front();
        if (!next)
            return std::nullopt;
        return platform::Secret(next->data(), next->size());
    }

    // An element without a value is a Cancel at that point in the script. Answers are used up from
    // the front, one per question.
    std::deque<std::optional<std::string>> answers;
    std::vector<PasswordQuestion> questions;
    // May stay empty. It is called from inside password(), so whatever it captures by reference
    // has to outlive the operation under test.
    std::function<void(const PasswordQuestion &)> whileAsked;
};

// The name becomes the suffix of the test's name, so it must hold letters, digits or underscores.
// The extension carries its dot and is appended to "mixed", giving mixed.zip or mixed.7z.
struct Format {
    const char *name;
    const char *extension;
};

// Each test gets a fresh directory with three input files and a context wired to the scripted
// source. The context is built from the profile, runner, work directory and source, so those
// members must stay declared above it.
class EncryptedArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(dir / "p.txt", "plain entry\n");
        writeFile(dir / "s.txt", std::string(200000, 's'));
        writeFile(dir / "t.txt", "second secret\n");
    }

    std::string archive() const { return dir / ("mixed" + extension); }

    // One plain entry, then two encrypted with "right one".
    void makeMixedArchive() {
        // The file lists hold bare names such as "p.txt", which are found relative to the current
        // directory, so both adds have to run from the test directory.
        testing_support::ScopedCwd cwd(dir.path());
        // The encrypt option applies to a whole add, so a mixed archive takes two: this one makes
        // the archive with p.txt in the clear, and the next puts two encrypted entries into it.
        ASSERT_TRUE(archivers::addFiles(ctx, archive(), FileList::literal({"p.txt"}), {}).ok());
        archivers::Options encrypt;
        encrypt.encrypt = true;
        // One answer is enough although zip prompts twice, to enter and to verify. The source is
        // asked once, and the size check below holds the code to that.
        source.answers = {std::string("right one")};
        const OpResult r = archivers::addFiles(ctx, archive(), FileList::literal({"s.txt", "t.txt"}), encrypt);
        // ASSERT macros return from the function at once and so need one that returns void;
        // listed(), which returns rows, uses EXPECT instead.
        ASSERT_TRUE(r.ok()) << r.detail;
        ASSERT_EQ(source.questions.size(), 1u);
        EXPECT_TRUE(source.questions[0].newPassword);
        // The add's question is dropped so that a test counts the questions of its own operations
        // from zero.
        source.questions.clear();
    }

    // The listing and, where the back-end needs one, the run that marks
    // encrypted entries: name and flag of each.
    std::vector<std::pair<std::string, bool>> listed() {
        // The order matters: the listing is captured, then parsed into the contents list, then the
        // encrypted entries are marked there. The rows read back below come from that finished
        // list. Several tests call this just to leave the list filled for a later extract.
        EXPECT_TRUE(archivers::listArchive(ctx, archive()).ok());
        EXPECT_TRUE(archivers::parseArchiveListing(ctx, archive()));
        EXPECT_TRUE(archivers::markEncryptedEntries(ctx, archive()).ok());
        std::vector<std::pair<std::string, bool>> rows;
        for (const std::string &line : archivers::readContentsList(ctx.contentsListPath)) {
            const auto row = archivers::splitContentsLine(line);
            rows.emplace_back(row->name, row->encrypted);
        }
        // Sorting by name keeps the expected rows independent of the order in which a program
        // lists its entries.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // No names are given: the list stands for every listed entry, so one call covers p.txt, s.txt
    // and t.txt, and the number of questions counted afterwards is that of a single extract.
    OpResult extractAll(const std::string &target) {
        archivers::Options o;
        o.restoreDirs = true;
        FileList every;
        every.setEveryListedEntry(true);
        return archivers::extractFiles(ctx, archive(), every, target, o);
    }

    // PasswordTest replaces this in its SetUp. archive() joins the path anew at each call, so a
    // change made there takes effect everywhere.
    std::string extension = ".zip";
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    ScriptedPasswords source;
    // The source is passed by address, so a test can script its answers after the context exists,
    // and a copy of the context can be given no source at all.
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath(), nullptr, {},
                                   &source};
};

// WithParamInterface is used rather than TestWithParam because the fixture already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class PasswordTest : public EncryptedArchiveTest, public ::testing::WithParamInterface<Format> {
protected:
    void SetUp() override {
        extension = GetParam().extension;
        // The override hides the base version, so it has to be called here; without it the three
        // input files would not exist.
        EncryptedArchiveTest::SetUp();
    }
};

TEST_P(PasswordTest, EncryptedEntriesAreListedAsSuchAndExtractWithOnePasswordForTheRun) {
    makeMixedArchive();
    using Row = std::pair<std::string, bool>;
    // Encryption belongs to the entry and not to the archive: p.txt must stay unmarked next to two
    // marked neighbours.
    EXPECT_EQ(listed(), (std::vector<Row>{{"p.txt", false}, {"s.txt", true}, {"t.txt", true}}));

    source.answers = {std::string("right one")};
    const std::string out = dir / "out";
    const OpResult r = extractAll(out);
    ASSERT_TRUE(r.ok()) << r.detail;
    for (const char *name : {"p.txt", "s.txt", "t.txt"})
        EXPECT_TRUE(readFile(out + "/" + name) == readFile(dir / name)) << name;
    ASSERT_EQ(source.questions.size(), 1u); // not once per entry
    EXPECT_EQ(source.questions[0].archive, archive());
    EXPECT_FALSE(source.questions[0].previousWrong);
    EXPECT_FALSE(source.questions[0].newPassword);
}

// The recordings below show two ways of failing: unzip asks again within the run, while 7z prompts
// once and then reports the wrong password. The user must see the same thing in both cases, a
// second question that says the first answer was wrong.
TEST_P(PasswordTest, AWrongPasswordIsAskedForAgainSayingSo) {
    makeMixedArchive();
    listed();
    source.answers = {std::string("wrong one"), std::string("right one")};
    const std::string out = dir / "out";
    const OpResult r = extractAll(out);
    ASSERT_TRUE(r.ok()) << r.detail;
    for (const char *name : {"p.txt", "s.txt", "t.txt"})
        EXPECT_TRUE(readFile(out + "/" + name) == readFile(dir / name)) << name;
    ASSERT_EQ(source.questions.size(), 2u);
    EXPECT_FALSE(source.questions[0].previousWrong);
    EXPECT_TRUE(source.questions[1].previousWrong);
}

// Declining to answer must come back as cancelled, leave no trace of the encrypted entries in the
// target and keep the archive byte for byte.
TEST_P(PasswordTest, CancelAtThePromptLeavesNoPartialFileAndLosesNothing) {
    makeMixedArchive();
    listed();
    const std::string before = readFile(archive());
    source.answers = {std::nullopt};
    const std::string out = dir / "out";
    const OpResult r = extractAll(out);
    EXPECT_TRUE(r.cancelled) << r.detail;
    EXPECT_FALSE(fs::exists(out + "/s.txt"));
    EXPECT_FALSE(fs::exists(out + "/t.txt"));
    if (fs::exists(out + "/p.txt")) { // written whole before the prompt, or not at all
        EXPECT_EQ(readFile(out + "/p.txt"), "plain entry\n");
    }
    EXPECT_TRUE(readFile(archive()) == before);
    // Looks at the top level of the test directory, where the archive lies, for a temporary file
    // left behind by the cancelled run.
    for (const auto &e : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(e.path().filename() == "out" || e.path().extension() != ".tmp") << e.path();
}

TEST_P(PasswordTest, AnAnswerWithALineEndIsNotTyped) {
    makeMixedArchive();
    listed();
    // On a terminal a line end finishes the answer, so this text would be typed as "right one"
    // with "rm" left over as further input. The part before the line end is the correct password,
    // so a missing s.txt shows that it was not typed either.
    source.answers = {std::string("right one\nrm")};
    const OpResult r = extractAll(dir / "out");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.detail, archivers::kLineEndInPassword);
    EXPECT_FALSE(fs::exists(dir / "out/s.txt"));
}

// View's copy is extracted with a file-size limit and a watch on the free
// space; 7z's test reads every entry. Both ask as an extract does.
TEST_P(PasswordTest, AViewsLimitedExtractAndATestAskTheSameWay) {
    makeMixedArchive();
    listed();
    // The size limit comes to 1248576 bytes, above the 200000 of s.txt, so the extract is watched
    // but has no reason to be stopped.
    ctx.limits = {200000 + 1024 * 1024, dir.path().string(), 1};
    source.answers = {std::string("right one")};
    archivers::Options o;
    o.restoreDirs = true;
    OpResult r = archivers::extractFiles(ctx, archive(), FileList::literal({"s.txt"}), dir / "view", o);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_TRUE(readFile(dir / "view/s.txt") == readFile(dir / "s.txt"));
    EXPECT_EQ(source.questions.size(), 1u);
    // The limits belong to the view's extract; they are cleared so that the archive test runs
    // without them.
    ctx.limits = {};
    source.questions.clear();
    source.answers = {std::string("wrong one"), std::string("right one")};
    r = archivers::testArchive(ctx, archive()).result;
    ASSERT_TRUE(r.ok()) << r.detail;
    ASSERT_EQ(source.questions.size(), 2u);
    EXPECT_TRUE(source.questions[1].previousWrong);
}

// The generator puts the format's name into the test's name, as in
// Formats/PasswordTest.AnAnswerWithALineEndIsNotTyped/Zip, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Formats, PasswordTest,
                         ::testing::Values(Format{"Zip", ".zip"}, Format{"SevenZip", ".7z"}),
                         [](const auto &info) { return std::string(info.param.name); });

class SevenZipNamesTest : public EncryptedArchiveTest {};

// With the names encrypted too, the listing itself needs the password. The archive is therefore
// listed with nobody to ask, then with a wrong and a right answer, and at last extracted from.
TEST_F(SevenZipNamesTest, AnArchiveThatHidesItsNamesAsksBeforeListing) {
    const std::string hidden = dir / "hidden.7z";
    archivers::Options o;
    o.encrypt = true;
    o.encryptNames = true;
    source.answers = {std::string("names too")};
    {
        testing_support::ScopedCwd cwd(dir.path());
        const OpResult r = archivers::addFiles(ctx, hidden, FileList::literal({"p.txt", "s.txt"}), o);
        ASSERT_TRUE(r.ok()) << r.detail;
    }
    // Without anyone to ask, the listing fails and says why.
    archivers::ArchiverContext mute = ctx;
    // The copy alone loses its source; ctx keeps its own and can still ask further down.
    mute.passwords = nullptr;
    OpResult r = archivers::listArchive(mute, hidden);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.needsPassword) << r.detail;
    // The copy shares ctx's capture path, so this reads the output of the failed listing, which
    // must not give a name away.
    EXPECT_EQ(readFile(ctx.capturePath).find("s.txt"), std::string::npos);

    source.questions.clear();
    source.answers = {std::string("not it"), std::string("names too")};
    r = archivers::listArchive(ctx, hidden);
    ASSERT_TRUE(r.ok()) << r.detail;
    ASSERT_EQ(source.questions.size(), 2u);
    EXPECT_TRUE(source.questions[1].previousWrong);
    // There is no markEncryptedEntries call here, unlike in listed(): for this archive the flags
    // checked below have to come from the parsed listing.
    ASSERT_TRUE(archivers::parseArchiveListing(ctx, hidden));
    const auto lines = archivers::readContentsList(ctx.contentsListPath);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string &line : lines)
        EXPECT_TRUE(archivers::splitContentsLine(line)->encrypted) << line;

    // The listing used up both earlier answers, so the extract gets one of its own.
    source.answers = {std::string("names too")};
    archivers::Options x;
    x.restoreDirs = true;
    r = archivers::extractFiles(ctx, hidden, FileList::literal({"s.txt"}), dir / "out", x);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_TRUE(readFile(dir / "out/s.txt") == readFile(dir / "s.txt"));
    // 7z itself agrees that the names are hidden and the method is AES.
    const auto technical = runTool({"7z", "l", "-slt", "-pnames too", "--", hidden});
    EXPECT_NE(technical.text.find("7zAES"), std::string::npos) << technical.text;
}

// Every process's command line and environment that can be read, and a
// file: the number of processes read, and whether the text was found.
struct Search {
    // Counts the /proc files that gave some content, up to two per process. A count of zero would
    // mean that the search looked at nothing.
    int read = 0;
    bool programSeen = false;
    std::vector<std::string> foundIn;
};

// Scans every process that /proc shows at this moment, then the given files. A command line
// separates its arguments with NUL, so the program counts as seen when the first argument is
// exactly its name: "zip" does not match a running unzip, nor a zip started by its full path.
Search searchEverywhere(const std::string &text, const std::string &program, const std::vector<std::string> &files) {
    Search s;
    for (const auto &e : fs::directory_iterator("/proc")) {
        const std::string pid = e.path().filename();
        // Process directories are the ones whose names are digits throughout; the other entries of
        // /proc are passed over.
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        for (const char *part : {"/cmdline", "/environ"}) {
            std::ifstream in(e.path().string() + part, std::ios::binary);
            std::stringstream content;
            // Inserting a stream buffer that yields no characters sets the fail bit. Files that
            // may not be read and empty command lines are thus skipped without being counted.
            if (!(content << in.rdbuf()))
                continue;
            ++s.read;
            if (content.str().find(text) != std::string::npos)
                s.foundIn.push_back(e.path().string() + part);
            if (std::string(part) == "/cmdline" && content.str().starts_with(program + '\0'))
                s.programSeen = true;
        }
    }
    for (const std::string &file : files)
        if (readFile(file).find(text) != std::string::npos)
            s.foundIn.push_back(file);
    return s;
}

class PasswordSecrecyTest : public EncryptedArchiveTest {};

TEST_F(PasswordSecrecyTest, ThePasswordIsInNoCommandLineEnvironmentOrCaptureFile) {
    const std::string secret = "Pelzor-8d1f-secret";
    const std::string wrong = "Pelzor-77aa-wrong";
    std::vector<Search> whileWaiting;
    // Runs inside password(), while the program waits at its prompt, which is when a password
    // passed as an argument or in the environment could be seen in /proc.
    source.whileAsked = [&](const PasswordQuestion &) {
        // programSeen is kept from this scan, which looks for unzip. The scan for the right
        // password adds its findings to the same record.
        whileWaiting.push_back(searchEverywhere(wrong, "unzip", {ctx.capturePath}));
        const Search right = searchEverywhere(secret, "zip", {ctx.capturePath});
        whileWaiting.back().foundIn.insert(whileWaiting.back().foundIn.end(), right.foundIn.begin(),
                                           right.foundIn.end());
    };
    {
        testing_support::ScopedCwd cwd(dir.path());
        archivers::Options encrypt;
        encrypt.encrypt = true;
        source.answers = {secret};
        ASSERT_TRUE(archivers::addFiles(ctx, archive(), FileList::literal({"s.txt"}), encrypt).ok());
    }
    // Read now, because the extract below writes to the same capture file.
    const std::string addOutput = readFile(ctx.capturePath);
    // The prompts are in the capture, so it does hold what the terminal showed. That gives weight
    // to finding no password in it.
    EXPECT_NE(addOutput.find("Enter password: "), std::string::npos) << addOutput;
    EXPECT_NE(addOutput.find("Verify password: "), std::string::npos) << addOutput;

    // The wrong answer is typed first; while unzip waits for the next one it
    // has had it, and the right one is being asked for.
    source.answers = {wrong, secret};
    const OpResult r = extractAll(dir / "out");
    ASSERT_TRUE(r.ok()) << r.detail;
    ASSERT_EQ(whileWaiting.size(), 3u); // the add's question, then the extract's two
    // Guards against an empty success: if the scan could not see the waiting unzip, finding no
    // password would prove nothing. The first record is left out because zip was the program
    // waiting then.
    EXPECT_TRUE(whileWaiting[1].programSeen && whileWaiting[2].programSeen); // the scan sees unzip's own
    for (const Search &s : whileWaiting)
        EXPECT_TRUE(s.foundIn.empty()) << s.foundIn.front();

    const std::string output = readFile(ctx.capturePath);
    EXPECT_NE(output.find("s.txt password: "), std::string::npos) << output;
    EXPECT_NE(output.find("password incorrect--reenter: "), std::string::npos) << output;
    for (const std::string &text : {secret, wrong}) {
        const Search after = searchEverywhere(text, "", {ctx.capturePath});
        // Without this a /proc that could not be read would pass as one without the password.
        EXPECT_GT(after.read, 0);
        EXPECT_TRUE(after.foundIn.empty()) << after.foundIn.front();
        EXPECT_EQ(r.detail.find(text), std::string::npos);
        EXPECT_EQ(r.command.find(text), std::string::npos);
    }
}

} // namespace

namespace {

using archivers::PromptKind;

struct ExpectedPrompt {
    // The whole line as recorded, without its line end but with any trailing space, since it is
    // compared for equality.
    const char *line;
    PromptKind kind;
    // Empty where the prompt names no entry, as in unzip's "password incorrect--reenter: ".
    const char *entry;
};

// Recorded runs of the real programs (record-password-transcripts.sh): the
// lines that are prompts, each as its back-end's table reads it; no other
// line of the run may read as one.
struct Transcript {
    const char *file;
    // A function rather than a reference, so the back-end is fetched when the test runs and not
    // while this table is initialised.
    const archivers::Backend &(*backend)();
    std::vector<ExpectedPrompt> prompts;
    // Whether one of the back-end's wrongWords occurs, which is not the same as whether a wrong
    // password was typed. In password-unzip-wrong-right.txt one was, but the line that says so is
    // a prompt of kind Again, so the value is false.
    bool saysWrong;
};

const Transcript kTranscripts[] = {
    {"password-zip-add.txt", archivers::infoZipBackend,
     {{"Enter password: ", PromptKind::Password, ""}, {"Verify password: ", PromptKind::Verify, ""}}, false},
    {"password-unzip-wrong-right.txt", archivers::infoZipBackend,
     {{"[mixed.zip] s.txt password: ", PromptKind::Password, "s.txt"},
      {"password incorrect--reenter: ", PromptKind::Again, ""}},
     false},
    {"password-unzip-skipped.txt", archivers::infoZipBackend,
     {{"[mixed.zip] s.txt password: ", PromptKind::Password, "s.txt"},
      {"password incorrect--reenter: ", PromptKind::Again, ""},
      {"[mixed.zip] t.txt password: ", PromptKind::Password, "t.txt"}},
     true},
    {"password-7z-add.txt", archivers::sevenZipBackend,
     {{"Enter password (will not be echoed):", PromptKind::Password, ""}}, false},
    {"password-7z-add-hidden.txt", archivers::sevenZipBackend,
     {{"Enter password (will not be echoed):", PromptKind::Password, ""}}, false},
    {"password-7z-wrong.txt", archivers::sevenZipBackend,
     {{"Enter password (will not be echoed):", PromptKind::Password, ""}}, true},
    {"password-7z-list-hidden.txt", archivers::sevenZipBackend,
     {{"Enter password (will not be echoed):", PromptKind::Password, ""}}, true},
};

class TranscriptTest : public ::testing::TestWithParam<Transcript> {};

TEST_P(TranscriptTest, PromptsAndWrongPasswordsAreReadFromTheProgramsOwnWords) {
    const Transcript &t = GetParam();
    const archivers::PasswordTalk &talk = t.backend().password;
    bool wrong = false;
    for (const std::string &line : testing_support::readLines(archivers_tests::dataPath(t.file))) {
        std::string entry;
        const archivers::PasswordPrompt *prompt = archivers::matchPrompt(talk, line, entry);
        // Looked up by text alone, so a prompt may turn up at any point of the recording and more
        // than once.
        const auto expected = std::find_if(t.prompts.begin(), t.prompts.end(),
                                           [&](const ExpectedPrompt &p) { return line == p.line; });
        if (expected == t.prompts.end()) {
            // The other half of the check: an ordinary output line taken for a prompt would have a
            // password typed where none was asked for.
            EXPECT_EQ(prompt, nullptr) << line;
        } else {
            ASSERT_NE(prompt, nullptr) << line;
            EXPECT_EQ(prompt->kind, expected->kind) << line;
            EXPECT_EQ(entry, expected->entry) << line;
        }
        // One line with such words settles it for the whole recording; once set, the flag stays
        // set.
        for (std::string_view words : talk.wrongWords)
            wrong = wrong || line.find(words) != std::string::npos;
    }
    EXPECT_EQ(wrong, t.saysWrong);
}

INSTANTIATE_TEST_SUITE_P(Recorded, TranscriptTest, ::testing::ValuesIn(kTranscripts), [](const auto &info) {
    std::string name;
    // The first nine characters, "password-", are cut off and punctuation is dropped, since test
    // names may not contain it: "password-zip-add.txt" becomes "zipaddtxt". Two files must not
    // come out the same.
    for (const char c : std::string_view(info.param.file).substr(9))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
});

// What a run's output is handed on in: pieces of any size, cut anywhere.
class Passes : public platform::RunWatch {
public:
    // Never asks for a stop, so the watch wrapped around it gets to see the whole recording.
    bool cancelRequested() override { return false; }
    void output(std::string_view text) override { seen += text; }
    std::string seen;
};

class NoPasswords : public archivers::PasswordSource {
public:
    // Cancels at each prompt in the recording, so the wrong flag has to come from the program's
    // words and not from an answer.
    std::optional<platform::Secret> password(const PasswordQuestion &) override { return std::nullopt; }
};

// The watch reads the words that say a password was wrong from whole lines,
// however the output is cut into pieces, and hands every byte on.
TEST_P(TranscriptTest, TheWatchFindsTheWrongWordsInPiecesOfAnySize) {
    const Transcript &t = GetParam();
    const std::string text = readFile(archivers_tests::dataPath(t.file));
    // Pieces of one byte split every word and line end, while the last size hands the text over in
    // one go. The sizes between cut at uneven places.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}, text.size()}) {
        Passes inner;
        NoPasswords source;
        // Made anew for each size, so that a flag set in one round cannot carry over into the
        // next.
        archivers::HeldPassword held;
        archivers::PasswordWatch watch(inner, t.backend().password, source, "a", false, held);
        for (std::size_t at = 0; at < text.size(); at += piece)
            watch.output(std::string_view(text).substr(at, piece));
        // The flag must agree with the line-by-line reading in the test above, for the recordings
        // that say a password was wrong and for those that do not.
        EXPECT_EQ(held.wrong, t.saysWrong) << "pieces of " << piece;
        EXPECT_EQ(inner.seen, text) << "pieces of " << piece;
    }
}

TEST(ZipEncryptionListing, UpperCaseFlagsNameTheEncryptedEntries) {
    const archivers::Backend &b = archivers::infoZipBackend();
    // Back-ends may leave this pointer null, so it is checked before the call through it.
    ASSERT_NE(b.encryptedNames, nullptr);
    // zipinfo shows an entry's text or binary letter as a capital when the entry is encrypted, T
    // for t and B for b. Names come back in listing order.
    EXPECT_EQ(b.encryptedNames(readFile(archivers_tests::dataPath("password-zipinfo.txt"))),
              (std::vector<std::string>{"s.txt", "t.txt"}));
}

// unar takes a password only on its command line: an encrypted RAR entry
// is refused by name and nothing runs, whether the names are every entry,
// none (the same), the entry's own or a pattern that picks it.
TEST(RarPasswords, EncryptedEntriesAreRefusedWithoutRunningAnything) {
    TempDir dir;
    TestProfile profile;
    // Notes the calls instead of starting programs, which is why a.rar need not exist: the refusal
    // is decided from the contents list set up below.
    archivers_tests::RecordingRunner runner;
    ScriptedPasswords source;
    archivers::ArchiverContext ctx{profile.ini(), runner, dir / "out.cap", dir / "list.lst", nullptr, {}, &source};
    archivers_tests::setListed(ctx,
              archivers::contentsLine({"open.txt", "2024-05-06", "5", "5", ""}) + "\n" +
                  archivers::contentsLine({"locked.txt", "2024-05-06", "9", "5", "", true}) + "\n");
    FileList every;
    every.setEveryListedEntry(true);
    // The pattern "lock*" picks locked.txt and not open.txt. The first two lists cover both
    // entries, yet the message may name just the one that is in the way.
    for (const FileList &files : {every, FileList(), FileList::literal({"locked.txt"}), FileList::typed("lock*")}) {
        const OpResult r = archivers::extractFiles(ctx, dir / "a.rar", files, dir / "out", {});
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find("locked.txt"), std::string::npos) << r.detail;
        EXPECT_NE(r.detail.find("command line"), std::string::npos) << r.detail;
        EXPECT_EQ(r.detail.find("open.txt"), std::string::npos) << r.detail;
    }
    EXPECT_TRUE(runner.calls.empty());
    // The refusal comes before any question, so the user is not asked for a password that could
    // not be used.
    EXPECT_TRUE(source.questions.empty());
    // A plain entry is extracted as before.
    EXPECT_TRUE(archivers::extractFiles(ctx, dir / "a.rar", FileList::literal({"open.txt"}), dir / "out", {}).ok());
    // The count includes the four refused extracts, so exactly one call means that they added
    // none. It also shows that an encrypted neighbour does not block a plain entry picked by name.
    EXPECT_EQ(runner.calls.size(), 1u);
}

} // namespace
