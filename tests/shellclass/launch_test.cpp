// Requests of archive objects end in a start of Pelzor: the argument
// vectors, the working directory and the list file, recorded by a stand-in
// `pelzor`, with the dialogs answered as a user would.
#include <gtest/gtest.h>

#include <csignal>
#include <set>

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include "platform/process.h"
#include "platform/profile.h"
#include "platform/work_dir.h"
#include "shellclass/nolmex_launch.h"
#include "tests/shellclass/shellclass_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace shellclass_testing;
using testing_support::readFile;
using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::writeFile;

void click(QDialog *dialog, const QString &text) {
    for (auto *button : dialog->findChildren<QAbstractButton *>())
        if (button->text().remove('&') == text) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
}

// The input box: types the text and presses OK.
void answerInput(const std::string &text) {
    answerNextDialog([text](QDialog *d) {
        d->findChild<QLineEdit *>()->setText(QString::fromStdString(text));
        click(d, "OK");
    });
}

// Waits until no process has the archive on its command line any more (the
// Pelzor a request started has ended), or a while has passed. A Pelzor is
// started before the call that starts it returns, so once none runs, every
// record one would write is there.
void awaitPelzorsOn(const std::string &zip) {
    const auto running = [&zip] {
        std::error_code ec;
        for (const auto &e : fs::directory_iterator("/proc", ec)) {
            const std::string cmdline = readFile((e.path() / "cmdline").string());
            if (cmdline.find(zip + '\0') != std::string::npos && cmdline.find("pelzor") != std::string::npos)
                return true;
        }
        return false;
    };
    for (int i = 0; i < 600 && running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// The real Pelzors started under this configuration folder (their
// environment names it), by process id.
std::vector<pid_t> realPelzorsUnder(const std::string &configHome) {
    std::vector<pid_t> pids;
    const std::string program = std::string(REAL_PELZOR) + '\0';
    const std::string marker = std::string("XDG_CONFIG_HOME=") + configHome + '\0';
    std::error_code ec;
    for (const auto &e : fs::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (!readFile((e.path() / "cmdline").string()).starts_with(program))
            continue;
        if (('\0' + readFile((e.path() / "environ").string())).find('\0' + marker) != std::string::npos)
            pids.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return pids;
}

// Gone, or ended and not yet reaped.
bool ended(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    return close == std::string::npos || stat.compare(close, 4, ") Z ") == 0;
}

// Ends the real Pelzors a test started, once it has seen what it waited
// for: one whose operation failed waits on its error box, which no one
// clicks offscreen, and would hold the test's output open.
void endRealPelzorsUnder(const std::string &configHome) {
    const std::vector<pid_t> pids = realPelzorsUnder(configHome);
    for (pid_t pid : pids)
        ::kill(pid, SIGTERM);
    for (pid_t pid : pids)
        for (int i = 0; i < 600 && !ended(pid); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(pelzorFileClass(), nullptr);
        fs::create_directories(records);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        fs::create_directories(folder);
        setProgramPath(STANDIN_PELZOR);
        setMessageBoxDisplay([this](const std::string &text, const std::string &title, ULONG style) {
            boxes.push_back({text, title, style});
            return MBID_OK;
        });
    }
    void TearDown() override {
        setMessageBoxDisplay({});
        endRealPelzorsUnder((dir.path() / "config").string());
    }

    void setProgramPath(const std::optional<std::string> &path) {
        platform::Profile user(platform::userProfilePath());
        user.write(platform::kPelzorApp, platform::kProgramPathKey, path);
    }

    // Request files left in the private directory.
    std::vector<std::string> requestFiles() const {
        std::vector<std::string> out;
        for (const auto &e : fs::directory_iterator(runtime))
            if (platform::isRequestFile(e.path().string()))
                out.push_back(e.path().string());
        return out;
    }

    std::string archive(const std::string &name) {
        const std::string path = (folder / name).string();
        writeFile(path, "Empty archive file");
        return path;
    }

    // Drops the files (names in the folder) on the archive, answering the
    // add-files box with `answer`.
    MRESULT drop(SOMObject *o, const std::vector<std::string> &names, USHORT operation,
                 std::function<void(QDialog *)> answer) {
        DRAGINFO info;
        info.usOperation = operation;
        for (const auto &n : names) {
            const bool isFolder = fs::is_directory(folder / n);
            info.items.push_back({folder.string() + "/", n,
                                  isFolder ? "<DRM_OS2FILE,DRF_UNKNOWN>" : "<DRM_OS2FILE,DRF_TEXT>"});
        }
        answerNextDialog(std::move(answer));
        return callInstanceMethod<Drop>(o, wpDrop_, nullptr, &info, nullptr);
    }

    TempDir dir;
    fs::path records = dir.path() / "records";
    fs::path runtime = dir.path() / "runtime";
    fs::path folder = dir.path() / "my archives";
    ScopedEnv config{"XDG_CONFIG_HOME", (dir.path() / "config").string()};
    ScopedEnv runtimeEnv{"XDG_RUNTIME_DIR", runtime.string()};
    ScopedEnv recordEnv{"STANDIN_RECORD_DIR", records.string()};
    std::vector<Box> boxes;
};

// The add-files box confirmed as it opened.
void confirm(QDialog *d) { click(d, "OK"); }

TEST_F(LaunchTest, MenuRequestsStartPelzorWithTheirSwitches) {
    const std::string zip = archive("one.zip");
    const struct {
        const char *what;
        ULONG item;
        std::string typed;
        std::vector<std::string> args; // "@" stands for the list file
        std::string list;
    } cases[] = {
        {"extract", 25859, "out dir", {"-extract", zip, "out dir"}, ""},
        {"extract, nothing typed: the archive's folder", 25859, "", {"-extract", zip, folder.string()}, ""},
        {"add from the menu always collects", 25860, "a.txt \"b c.txt\"", {"-add", "-r", zip, "@"},
         "a.txt \"b c.txt\"\n"},
    };
    for (const auto &c : cases) {
        fs::remove_all(records);
        fs::create_directories(records);
        Object o = makeObject(zip);
        answerInput(c.typed);
        EXPECT_EQ(callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, c.item), TRUE);
        const auto recs = awaitRecords(records, 1);
        ASSERT_EQ(recs.size(), 1u) << c.what;
        EXPECT_EQ(recs[0].cwd, folder.string()) << c.what;
        ASSERT_EQ(recs[0].args.size(), c.args.size()) << c.what;
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            if (c.args[i] != "@") {
                EXPECT_EQ(recs[0].args[i], c.args[i]) << c.what;
                continue;
            }
            const std::string list = recs[0].args[i].substr(1);
            EXPECT_TRUE(platform::isRequestFile(list)) << list;
            EXPECT_EQ(readFile(list), c.list) << c.what;
            fs::remove(list);
        }
    }
    EXPECT_TRUE(boxes.empty());
}

// "Extract here" asks nothing: each selected archive starts Pelzor with
// its switch, in the archive's folder.
TEST_F(LaunchTest, ExtractHereStartsPelzorForEachArchiveWithoutAsking) {
    const std::vector<std::string> archives = {archive("one.zip"), archive("-two [x].zip")};
    for (const std::string &a : archives) {
        Object o = makeObject(a);
        EXPECT_EQ(callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 25861ul), TRUE);
    }
    const auto recs = awaitRecords(records, 2);
    ASSERT_EQ(recs.size(), 2u);
    std::set<std::vector<std::string>> got;
    for (const auto &r : recs) {
        EXPECT_EQ(r.cwd, folder.string());
        got.insert(r.args);
    }
    EXPECT_EQ(got, (std::set<std::vector<std::string>>{{"-extracthere", archives[0]}, {"-extracthere", archives[1]}}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LaunchTest, CancelledInputBoxStartsNothing) {
    Object o = makeObject(archive("one.zip"));
    for (ULONG item : {25859ul, 25860ul}) {
        answerNextDialog([](QDialog *d) { click(d, "Cancel"); });
        EXPECT_EQ(callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, item), TRUE);
    }
    awaitPelzorsOn((folder / "one.zip").string()); // a Pelzor started would have written its record by then
    EXPECT_TRUE(readRecords(records).empty());
    EXPECT_TRUE(requestFiles().empty());
}

TEST_F(LaunchTest, DropsAddOrMoveThroughOnePrivateListFileEach) {
    const std::string zip = archive("one.zip");
    writeFile((folder / "x.txt").string(), "x");
    writeFile((folder / "y z.txt").string(), "y");
    writeFile((folder / "sub/inner.txt").string(), "i");
    const std::string x = (folder / "x.txt").string();
    const struct {
        const char *what;
        USHORT operation;
        std::function<void(QDialog *)> answer;
        std::vector<std::string> switches;
    } cases[] = {
        {"copy, confirmed as shown", DO_DEFAULT, confirm, {"-add", "-r"}},
        {"explicit move", DO_MOVE, confirm, {"-move", "-r"}},
        {"move without directory info",
         DO_MOVE,
         [](QDialog *d) {
             d->findChild<QCheckBox *>()->setChecked(false);
             click(d, "OK");
         },
         {"-move"}},
        {"copy changed to move",
         DO_DEFAULT,
         [](QDialog *d) {
             for (auto *r : d->findChildren<QRadioButton *>())
                 if (r->text() == "Move files")
                     r->setChecked(true);
             click(d, "OK");
         },
         {"-move", "-r"}},
    };
    std::set<std::string> lists;
    for (const auto &c : cases) {
        fs::remove_all(records);
        fs::create_directories(records);
        Object o = makeObject(zip);
        EXPECT_EQ(drop(o.get(), {"x.txt", "y z.txt", "sub"}, c.operation, c.answer), RC_DROP_DROPCOMPLETE);
        const auto recs = awaitRecords(records, 1);
        ASSERT_EQ(recs.size(), 1u) << c.what;
        std::vector<std::string> expected = c.switches;
        expected.push_back(zip);
        ASSERT_EQ(recs[0].args.size(), expected.size() + 1) << c.what;
        EXPECT_EQ(std::vector<std::string>(recs[0].args.begin(), recs[0].args.end() - 1), expected) << c.what;
        const std::string list = recs[0].args.back().substr(1);
        EXPECT_EQ(readFile(list), x + "\n" + (folder / "y z.txt").string() + "\n" + (folder / "sub").string() + "\n")
            << c.what;
        lists.insert(list);
    }
    EXPECT_EQ(lists.size(), std::size(cases)) << "each request has a list file of its own";
}

TEST_F(LaunchTest, CancelledDropStartsNothingAndWritesNothing) {
    writeFile((folder / "x.txt").string(), "x");
    Object o = makeObject(archive("one.zip"));
    EXPECT_EQ(drop(o.get(), {"x.txt"}, DO_DEFAULT, [](QDialog *d) { click(d, "Cancel"); }), RC_DROP_DROPCOMPLETE);
    awaitPelzorsOn((folder / "one.zip").string()); // a Pelzor started would have written its record by then
    EXPECT_TRUE(readRecords(records).empty());
    EXPECT_TRUE(requestFiles().empty());
}

TEST_F(LaunchTest, HostileNamesReachPelzorAsTheyAre) {
    const std::vector<std::string> names = {"$(touch x).zip", "-x.zip", "a b.zip", "-r.zip", "@l.zip"};
    for (const auto &name : names)
        writeFile((folder / ("file " + name)).string(), "f");
    std::size_t expected = 0;
    for (const auto &name : names) {
        const std::string zip = archive(name);
        Object o = makeObject(zip);
        answerInput("out");
        callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 25859ul);
        drop(o.get(), {"file " + name}, DO_DEFAULT, confirm);
        expected += 2;
        auto recs = awaitRecords(records, expected);
        ASSERT_EQ(recs.size(), expected) << name;
    }
    bool sawExtract = false;
    for (const auto &r : readRecords(records)) {
        if (r.args[0] == "-extract") {
            sawExtract = true;
            EXPECT_EQ(r.args.size(), 3u);
            EXPECT_EQ(fs::path(r.args[1]).parent_path(), folder);
            EXPECT_NE(std::find(names.begin(), names.end(), fs::path(r.args[1]).filename().string()), names.end())
                << r.args[1];
        } else {
            ASSERT_EQ(r.args.size(), 4u);
            const std::string list = readFile(r.args[3].substr(1));
            EXPECT_EQ(list, (folder / ("file " + fs::path(r.args[2]).filename().string())).string() + "\n");
        }
    }
    EXPECT_TRUE(sawExtract);
    EXPECT_FALSE(fs::exists(folder / "x"));
    EXPECT_FALSE(fs::exists("x"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LaunchTest, WithoutProgramPathNothingStarts) {
    setProgramPath(std::nullopt);
    writeFile((folder / "x.txt").string(), "x");
    Object o = makeObject(archive("one.zip"));
    answerInput("out");
    callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 25859ul);
    drop(o.get(), {"x.txt"}, DO_DEFAULT, confirm);
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box &b : boxes) {
        EXPECT_EQ(b.text, "Unable to find the path to PELZOR.EXE. Please run Pelzor and try again.");
        EXPECT_EQ(b.title, "Error");
        EXPECT_EQ(b.style, 0x4040u);
    }
    awaitPelzorsOn((folder / "one.zip").string()); // a Pelzor started would have written its record by then
    EXPECT_TRUE(readRecords(records).empty());
    EXPECT_TRUE(requestFiles().empty()) << "the list of a request that did not start is removed";
}

TEST_F(LaunchTest, AProgramPathThatIsGoneCountsAsMissing) {
    setProgramPath((dir.path() / "gone/pelzor").string());
    Object o = makeObject(archive("one.zip"));
    answerInput("out");
    callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 25859ul);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to find the path to PELZOR.EXE. Please run Pelzor and try again.");
}

TEST_F(LaunchTest, ProgramPathFirstThenThePelzorBesideTheHost) {
    const fs::path beside = dir.path() / "bin";
    fs::create_directories(beside);
    fs::copy_file(STANDIN_PELZOR, beside / "pelzor");
    const fs::path gone = dir.path() / "gone/pelzor";
    const struct {
        const char *what;
        std::optional<std::string> programPath;
        std::string fallbackDir;
        std::string program;
    } cases[] = {
        {"ProgramPath names a program", STANDIN_PELZOR, beside.string(), STANDIN_PELZOR},
        {"no ProgramPath", std::nullopt, beside.string(), (beside / "pelzor").string()},
        {"ProgramPath names nothing", gone.string(), beside.string(), (beside / "pelzor").string()},
        {"neither", std::nullopt, (dir.path() / "empty").string(), ""},
    };
    for (const auto &c : cases) {
        setProgramPath(c.programPath);
        EXPECT_EQ(nolmex::pelzorProgram(c.fallbackDir), c.program) << c.what;
    }
}

TEST_F(LaunchTest, NameWithALineEndIsRefused) {
    writeFile((folder / "a\nb.txt").string(), "x");
    Object o = makeObject(archive("one.zip"));
    drop(o.get(), {"a\nb.txt"}, DO_DEFAULT, confirm);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_NE(boxes[0].text.find("line end"), std::string::npos) << boxes[0].text;
    awaitPelzorsOn((folder / "one.zip").string()); // a Pelzor started would have written its record by then
    EXPECT_TRUE(readRecords(records).empty());
    EXPECT_TRUE(requestFiles().empty());
}

TEST_F(LaunchTest, DragOverRefusesWhatIsNoFileAndTheArchiveItself) {
    const std::string zip = archive("one.zip");
    Object o = makeObject(zip);
    const std::string container = folder.string() + "/";
    const struct {
        const char *what;
        std::vector<DRAGITEM> items;
        MRESULT answer;
    } cases[] = {
        {"files and folders", {{container, "x.txt", "<DRM_OS2FILE,DRF_TEXT>"}, {container, "sub", "<DRM_OS2FILE,DRF_UNKNOWN>"}}, DOR_DROP},
        {"not a file", {{container, "x.txt", "<DRM_OS2FILE,DRF_TEXT>"}, {"", "text", "<DRM_PRINT,DRF_TEXT>"}}, DOR_NEVERDROP},
        {"the archive itself", {{container, "one.zip", "<DRM_OS2FILE,DRF_TEXT>"}}, DOR_NEVERDROP},
        {"from inside the archive", {{zip + "/", "x.txt", "<DRM_OS2FILE,DRF_TEXT>"}}, DOR_NEVERDROP},
    };
    for (const auto &c : cases) {
        DRAGINFO info{DO_DEFAULT, c.items};
        const MRESULT r = callInstanceMethod<DragOver>(o.get(), wpDragOver_, nullptr, &info);
        EXPECT_EQ(r & 0xFFFF, c.answer) << c.what;
        EXPECT_EQ(r >> 16, 0xBFFFu) << c.what;
    }
}

// The whole way on the real program: a drop on a new archive object starts
// the real `pelzor`, which adds with real zip and ends; Extract from the
// menu starts it again, and it extracts with real unzip.
TEST_F(LaunchTest, RealPelzorAddsAndExtractsWhatTheRequestsAsk) {
    setProgramPath(REAL_PELZOR);
    // Set up already (no first-start dialogs), and no folder window after the extract.
    writeFile((dir.path() / "config/pelzor/Pelzor.ini").string(),
              "[Pelzor]\nOpenDir=" + folder.string() + "\nCreateFolder=0\n");
    const std::string zip = archive("new archive.zip");
    writeFile((folder / "x.txt").string(), "x\n");
    writeFile((folder / "y z.txt").string(), "y\n");
    Object o = makeObject(zip);
    // Without directory information the entries are the bare names.
    const auto withoutPaths = [](QDialog *d) {
        d->findChild<QCheckBox *>()->setChecked(false);
        click(d, "OK");
    };
    EXPECT_EQ(drop(o.get(), {"x.txt", "y z.txt"}, DO_DEFAULT, withoutPaths), RC_DROP_DROPCOMPLETE);

    auto entries = [&] {
        QProcess unzip;
        unzip.start("unzip", {"-Z1", QString::fromStdString(zip)});
        unzip.waitForFinished();
        return unzip.readAllStandardOutput().toStdString();
    };
    for (int i = 0; i < 600 && entries() != "x.txt\ny z.txt\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(entries(), "x.txt\ny z.txt\n");

    const fs::path out = dir.path() / "out dir";
    answerInput(out.string());
    EXPECT_EQ(callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 25859ul), TRUE);
    for (int i = 0; i < 600 && !fs::exists(out / "y z.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(readFile((out / "x.txt").string()), "x\n");
    EXPECT_EQ(readFile((out / "y z.txt").string()), "y\n");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(requestFiles().empty()); // Pelzor removed the list file it read
}

// "Add to ZIP archive..." proposes the first chosen item's name, a file's
// without its extension, with ".zip", in the item's folder.
TEST(AddToZipArchive, ProposesTheFirstItemsNameInItsFolder) {
    TempDir dir;
    writeFile((dir.path() / "Holiday note.txt").string(), "h");
    writeFile((dir.path() / ".hidden").string(), "h");
    fs::create_directories(dir.path() / "new folder");
    fs::create_directories(dir.path() / "v1.2");
    const struct {
        const char *chosen;
        const char *proposed;
    } cases[] = {
        {"Holiday note.txt", "Holiday note.zip"},
        {"new folder", "new folder.zip"},
        {"new folder/", "new folder.zip"},
        {"v1.2", "v1.2.zip"},
        {".hidden", ".hidden.zip"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nolmex::proposedZipArchive((dir.path() / c.chosen).string()),
                  (dir.path() / c.proposed).string())
            << c.chosen;
}

// A new archive comes of the add itself, on the real program: nothing is
// written before it, so a Cancel leaves no file, and OK makes the archive
// holding the files.
TEST_F(LaunchTest, ANewArchiveIsMadeByTheAddAndNotBefore) {
    setProgramPath(REAL_PELZOR);
    writeFile((dir.path() / "config/pelzor/Pelzor.ini").string(),
              "[Pelzor]\nOpenDir=" + folder.string() + "\nCreateFolder=0\n");
    const std::string zip = (folder / "Holiday note.zip").string();
    writeFile((folder / "Holiday note.txt").string(), "h\n");
    Object o = makeObject(zip);
    const auto cancel = [](QDialog *d) { click(d, "Cancel"); };
    EXPECT_EQ(drop(o.get(), {"Holiday note.txt"}, DO_DEFAULT, cancel), RC_DROP_DROPCOMPLETE);
    EXPECT_FALSE(fs::exists(zip));
    EXPECT_EQ(drop(o.get(), {"Holiday note.txt"}, DO_DEFAULT, confirm), RC_DROP_DROPCOMPLETE);
    auto entries = [&] {
        QProcess unzip;
        unzip.start("unzip", {"-Z1", QString::fromStdString(zip)});
        unzip.waitForFinished();
        return unzip.readAllStandardOutput().toStdString();
    };
    for (int i = 0; i < 600 && entries() != "Holiday note.txt\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(entries(), "Holiday note.txt\n");
    EXPECT_TRUE(boxes.empty());
}

// "Extract files..." on an archive of each format Pelzor reads, the whole
// way: the menu starts the real `pelzor -extract`, which runs the format's
// real program.
TEST_F(LaunchTest, RealPelzorExtractsEveryReadFormatFromTheMenu) {
    setProgramPath(REAL_PELZOR);
    writeFile((dir.path() / "config/pelzor/Pelzor.ini").string(),
              "[Pelzor]\nOpenDir=" + folder.string() + "\nCreateFolder=0\n");
    const fs::path source = dir.path() / "source";
    writeFile((source / "in dir/x y.txt").string(), "x\n");
    writeFile((source / "notes.txt").string(), "notes\n");
    const struct {
        const char *archive;
        std::vector<std::string> make; // run in the source folder
        const char *extracted;          // a file the extract writes
    } cases[] = {
        {"a.tar.gz", {"tar", "-czf", "", "in dir"}, "in dir/x y.txt"},
        {"a.tar.xz", {"tar", "-cJf", "", "in dir"}, "in dir/x y.txt"},
        {"a.7z", {"7z", "a", "-bd", "", "in dir"}, "in dir/x y.txt"},
        {"notes.txt.gz", {"sh", "-c", "gzip -c notes.txt > \"$0\"", ""}, "notes.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        const std::string archivePath = (folder / c.archive).string();
        std::vector<std::string> make = c.make;
        for (auto &a : make)
            if (a.empty())
                a = archivePath;
        const platform::ProcessResult made =
            platform::runProcess(make, (dir.path() / "make.log").string(), source.string());
        ASSERT_TRUE(made.status == platform::ProcessResult::Status::Exited && made.code == 0)
            << readFile((dir.path() / "make.log").string());
        Object o = makeObject(archivePath);
        const fs::path out = dir.path() / (std::string("out of ") + c.archive);
        answerInput(out.string());
        EXPECT_EQ(callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 25859ul), TRUE);
        for (int i = 0; i < 600 && !fs::exists(out / c.extracted); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string want = std::string(c.extracted) == "notes.txt" ? "notes\n" : "x\n";
        // The file appears before it is whole only for an instant.
        for (int i = 0; i < 100 && readFile((out / c.extracted).string()) != want; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(readFile((out / c.extracted).string()), want);
    }
    EXPECT_TRUE(boxes.empty());
}

// "Extract here" the whole way: the real Pelzor puts an archive with one
// top-level entry beside itself and one with several into a new folder
// named after it.
TEST_F(LaunchTest, RealPelzorExtractsHereFromTheMenu) {
    setProgramPath(REAL_PELZOR);
    writeFile((dir.path() / "config/pelzor/Pelzor.ini").string(),
              "[Pelzor]\nOpenDir=" + folder.string() + "\nCreateFolder=0\n");
    const fs::path source = dir.path() / "source";
    writeFile((source / "in dir/x y.txt").string(), "x\n");
    writeFile((source / "notes.txt").string(), "notes\n");
    const struct {
        const char *archive;
        std::vector<std::string> make; // run in the source folder
        const char *extracted;          // beside the archive
    } cases[] = {
        {"one.tar.xz", {"tar", "-cJf", "", "in dir"}, "in dir/x y.txt"},
        {"several.7z", {"7z", "a", "-bd", "", "in dir", "notes.txt"}, "several/notes.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        const std::string archivePath = (folder / c.archive).string();
        std::vector<std::string> make = c.make;
        for (auto &a : make)
            if (a.empty())
                a = archivePath;
        const platform::ProcessResult made =
            platform::runProcess(make, (dir.path() / "make.log").string(), source.string());
        ASSERT_TRUE(made.status == platform::ProcessResult::Status::Exited && made.code == 0)
            << readFile((dir.path() / "make.log").string());
        Object o = makeObject(archivePath);
        EXPECT_EQ(callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, 25861ul), TRUE);
        // Until it has started, the new process still shows this test's own
        // command line: wait for what it writes, then for it to end.
        for (int i = 0; i < 600 && !fs::exists(folder / c.extracted); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        awaitPelzorsOn(archivePath);
        EXPECT_TRUE(fs::exists(folder / c.extracted));
    }
    EXPECT_TRUE(boxes.empty());
}

// The chooser a "Browse..." button opened: picks the path and accepts.
void answerChooser(const std::string &path) {
    answerNextDialog([path](QDialog *d) {
        auto *chooser = qobject_cast<QFileDialog *>(d);
        ASSERT_NE(chooser, nullptr) << "a file dialog";
        const QString chosen = QString::fromStdString(path);
        chooser->setDirectory(QFileInfo(chosen).absolutePath());
        chooser->selectFile(chosen);
        static_cast<QDialog *>(chooser)->accept(); // QFileDialog::accept, as its OK button does
    });
}

// The field's "Browse..." button: the chooser's path replaces what was
// typed, and the request goes on with it.
TEST_F(LaunchTest, BrowseBesideTheTypedFieldChoosesAFolderOrAFile) {
    const std::string zip = archive("one.zip");
    const fs::path target = dir.path() / "chosen [out]";
    fs::create_directories(target);
    const std::string picked = (dir.path() / "docs" / "new note.txt").string();
    writeFile(picked, "n");
    const struct {
        const char *what;
        ULONG item;
        std::string chosen;
        std::vector<std::string> args; // "@" stands for the list file
        std::string list;
    } cases[] = {
        {"extract: a folder", 25859, target.string(), {"-extract", zip, target.string()}, ""},
        {"add: a file", 25860, picked, {"-add", "-r", zip, "@"}, picked + "\n"},
    };
    for (const auto &c : cases) {
        fs::remove_all(records);
        fs::create_directories(records);
        Object o = makeObject(zip);
        answerNextDialog([&c](QDialog *d) {
            d->findChild<QLineEdit *>()->setText("typed first");
            answerChooser(c.chosen);
            click(d, "Browse...");
            EXPECT_EQ(d->findChild<QLineEdit *>()->text().toStdString(), c.chosen) << c.what;
            click(d, "OK");
        });
        EXPECT_EQ(callInstanceMethod<MenuItemSelected>(o.get(), wpMenuItemSelected_, nullptr, c.item), TRUE);
        const auto recs = awaitRecords(records, 1);
        ASSERT_EQ(recs.size(), 1u) << c.what;
        ASSERT_EQ(recs[0].args.size(), c.args.size()) << c.what;
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            if (c.args[i] == "@")
                EXPECT_EQ(readFile(recs[0].args[i].substr(1)), c.list) << c.what;
            else
                EXPECT_EQ(recs[0].args[i], c.args[i]) << c.what;
        }
    }
    EXPECT_TRUE(boxes.empty());
}

// The entries of the archive, as the real unzip lists them, once they are
// what is expected (or after a while).
std::vector<std::string> awaitEntries(const std::string &zip, const std::vector<std::string> &expected) {
    std::vector<std::string> entries;
    for (int i = 0; i < 600; ++i) {
        QProcess unzip;
        unzip.start("unzip", {"-Z1", QString::fromStdString(zip)});
        unzip.waitForFinished();
        entries.clear();
        for (const QString &line : QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            entries.push_back(line.toStdString());
        std::sort(entries.begin(), entries.end());
        if (entries == expected)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return entries;
}

// "Add to ZIP archive..." and drops on an archive object, the whole way on
// the real program: each file is stored by its name and each folder under
// its own name with everything in it, hidden files too, whatever the
// folder's name holds.
TEST_F(LaunchTest, RealPelzorStoresWhatWasChosenRelativeToItsFolder) {
    setProgramPath(REAL_PELZOR);
    writeFile((dir.path() / "config/pelzor/Pelzor.ini").string(),
              "[Pelzor]\nOpenDir=" + folder.string() + "\nCreateFolder=0\n");
    const struct {
        const char *what;
        std::vector<std::string> dropped; // in the archive's folder
        std::vector<std::string> entries; // sorted
    } cases[] = {
        {"a file", {"new note.txt"}, {"new note.txt"}},
        {"a folder with a blank",
         {"Holiday Photos"},
         {"Holiday Photos/", "Holiday Photos/.hidden", "Holiday Photos/Day 1/", "Holiday Photos/Day 1/notes.txt"}},
        {"a folder with brackets", {"photos [2024]"},
         {"photos [2024]/", "photos [2024]/.hidden", "photos [2024]/Day 1/", "photos [2024]/Day 1/notes.txt"}},
        {"a folder with a leading dash and one with a leading @",
         {"-dash", "@at"},
         {"-dash/", "-dash/.hidden", "-dash/Day 1/", "-dash/Day 1/notes.txt", "@at/", "@at/.hidden", "@at/Day 1/",
          "@at/Day 1/notes.txt"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile((folder / "new note.txt").string(), "n");
        for (const std::string &d : c.dropped) {
            if (d == "new note.txt")
                continue;
            writeFile((folder / d / ".hidden").string(), "h");
            writeFile((folder / d / "Day 1" / "notes.txt").string(), "d");
        }
        const std::string zip = archive("new archive.zip");
        Object o = makeObject(zip);
        EXPECT_EQ(drop(o.get(), c.dropped, DO_DEFAULT, confirm), RC_DROP_DROPCOMPLETE);
        EXPECT_EQ(awaitEntries(zip, c.entries), c.entries);
        awaitPelzorsOn(zip); // it lists the archive again before it ends
        fs::remove(zip);
    }
    EXPECT_TRUE(boxes.empty());
}

} // namespace
