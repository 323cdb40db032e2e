// "Extract here", from the command line the file managers start and from
// the Action menu: archives of each back-end, made by the real archivers,
// land beside themselves, or in a new folder named after them when they
// hold more than one top-level entry.
#include <filesystem>

#include "platform/process.h"
#include "window/commands.h"

#include "tests/gui/gui_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace gui_testing;
using testing_support::readFile;
using testing_support::writeFile;

struct HereCase {
    const char *name;
    const char *archive;
    std::vector<std::string> make; // run in the source folder; "" is the archive
    std::vector<std::string> landed; // beside the archive: each file's content is its name's last part
};
void PrintTo(const HereCase &c, std::ostream *os) { *os << c.name; }

const HereCase kHereCases[] = {
    {"ZipOneFolder", "one.zip", {"zip", "-qr", "", "d"}, {"d/x.txt"}},
    {"ZipSeveral", "two.zip", {"zip", "-q", "", "a.txt", "b.txt"}, {"two/a.txt", "two/b.txt"}},
    {"SevenZipOneFolder", "one.7z", {"7z", "a", "-bd", "", "d"}, {"d/x.txt"}},
    {"SevenZipSeveral", "two.7z", {"7z", "a", "-bd", "", "a.txt", "d"}, {"two/a.txt", "two/d/x.txt"}},
    {"TarGzOneFolder", "one.tar.gz", {"tar", "-czf", "", "d"}, {"d/x.txt"}},
    {"TarGzSeveral", "two.tar.gz", {"tar", "-czf", "", "a.txt", "b.txt"}, {"two/a.txt", "two/b.txt"}},
    // Stored behind "./": the entries' tops are what follows it.
    {"TarGzBehindDot", "dot.tar.gz", {"tar", "-czf", "", "."}, {"dot/a.txt", "dot/b.txt", "dot/d/x.txt"}},
    {"LhaOneFile", "one.lzh", {"jlha", "a", "", "a.txt"}, {"a.txt"}},
    {"LhaSeveral", "two.lzh", {"jlha", "a", "", "a.txt", "b.txt"}, {"two/a.txt", "two/b.txt"}},
    {"SingleGz", "b.txt.gz", {"sh", "-c", "gzip -c b.txt > \"$0\"", ""}, {"b.txt"}},
};

class ExtractHereTest : public MainWindowTest {
protected:
    void SetUp() override {
        writeFile(source / "a.txt", "a.txt");
        writeFile(source / "b.txt", "b.txt");
        writeFile(source / "d/x.txt", "x.txt");
        fs::create_directories(folder);
    }

    std::string make(const HereCase &c) {
        const std::string archive = (folder / c.archive).string();
        std::vector<std::string> words = c.make;
        for (auto &w : words)
            if (w.empty())
                w = archive;
        const platform::ProcessResult run = platform::runProcess(words, work / "make.log", source.string());
        EXPECT_TRUE(run.status == platform::ProcessResult::Status::Exited && run.code == 0)
            << readFile(work / "make.log");
        made.insert(archive);
        return archive;
    }

    // Starts `pelzor -extracthere ARCHIVE...` and waits for it to end.
    void extractHere(const std::vector<std::string> &archives) {
        std::vector<std::string> words{"-extracthere"};
        words.insert(words.end(), archives.begin(), archives.end());
        start(words, false);
        auto *worker = static_cast<QThread *>(info().tidObject);
        ASSERT_TRUE(waitUntil([worker] { return worker->isFinished(); }));
    }

    void expectLanded(const HereCase &c) {
        for (const std::string &file : c.landed)
            EXPECT_EQ(readFile(folder / file), fs::path(file).filename().string()) << c.name << ": " << file;
    }

    // What the archives' folder holds besides the archives.
    std::set<std::string> besideTheArchives() {
        std::set<std::string> names;
        for (const auto &e : fs::directory_iterator(folder))
            if (!made.count(e.path().string()))
                names.insert(e.path().filename().string());
        return names;
    }

    void settings(bool askBeforeReplacing) {
        writeFile(config.path() / "pelzor/Pelzor.ini", "[Pelzor]\nOpenDir=" + work.path().string() +
                                                          "\nAskBeforeReplace=" + (askBeforeReplacing ? "1" : "0") + "\n");
    }

    fs::path source = work.path() / "source";
    fs::path folder = work.path() / "my archives";
    std::set<std::string> made; // the archives
};

class ExtractHereCaseTest : public ExtractHereTest, public ::testing::WithParamInterface<HereCase> {};

TEST_P(ExtractHereCaseTest, LandsBesideTheArchiveOrInAFolderNamedAfterIt) {
    const HereCase &c = GetParam();
    const std::string archive = make(c);
    extractHere({archive});
    expectLanded(c);
    // Nothing else came: one top-level entry or the one new folder.
    std::set<std::string> want;
    for (const std::string &file : c.landed)
        want.insert(file.substr(0, file.find('/')));
    EXPECT_EQ(besideTheArchives(), want);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text;
}

INSTANTIATE_TEST_SUITE_P(Backends, ExtractHereCaseTest, ::testing::ValuesIn(kHereCases),
                         [](const auto &param) { return std::string(param.param.name); });

// Every back-end's archive in one call, one after the other, each in a
// folder of its own; one that cannot be read is told about and the rest
// still go. Two archives of one name in one folder: the second's new
// folder takes the next free name.
TEST_F(ExtractHereTest, SeveralArchivesInOneCall) {
    const fs::path base = folder;
    std::vector<std::string> archives;
    for (const HereCase &c : kHereCases) {
        folder = base / c.name;
        fs::create_directories(folder);
        archives.push_back(make(c));
    }
    folder = base;
    archives.insert(archives.begin() + 2, (folder / "gone.zip").string());
    archives.push_back(make(kHereCases[1])); // two.zip: two/a.txt, two/b.txt
    archives.push_back(make(kHereCases[3])); // two.7z: "two (2)/a.txt", "two (2)/d/x.txt"
    extractHere(archives);
    for (const HereCase &c : kHereCases) {
        folder = base / c.name;
        expectLanded(c);
    }
    folder = base;
    expectLanded(kHereCases[1]);
    EXPECT_EQ(readFile(folder / "two (2)/d/x.txt"), "x.txt");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("gone.zip"), std::string::npos) << boxes.shown[0].text;
}

// A file that is there already: asked about as in any extract (Skip all
// keeps it), or replaced when the setting says not to ask; the next
// archive goes on either way.
class ExtractHereReplaceTest : public ExtractHereTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExtractHereReplaceTest, AnExistingFileIsAskedAboutOrReplacedAsConfigured) {
    const bool ask = GetParam();
    writeFile(folder / "a.txt", "mine");
    const std::string zip = make({"", "a.zip", {"zip", "-q", "", "a.txt"}, {}});
    const std::string several = make(kHereCases[3]); // two.7z: two/a.txt, two/d/x.txt
    boxes.choices = {3}; // Skip all
    settings(ask);
    extractHere({zip, several});
    EXPECT_EQ(readFile(folder / "a.txt"), ask ? "mine" : "a.txt");
    ASSERT_EQ(boxes.shown.size(), ask ? 1u : 0u);
    if (ask) {
        EXPECT_NE(boxes.shown[0].text.find((folder / "a.txt").string() + "\nalready exists"), std::string::npos)
            << boxes.shown[0].text;
    }
    expectLanded(kHereCases[3]);
}

INSTANTIATE_TEST_SUITE_P(Setting, ExtractHereReplaceTest, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "Asked" : "NotAsked"); });

// From the Action menu, on the open archive: no dialog, and the window stays.
TEST_F(ExtractHereTest, ActionMenuExtractsTheOpenArchiveHere) {
    const std::string archive = make(kHereCases[1]);
    start({archive});
    ASSERT_TRUE(waitUntil([this] { return rows() == 2 && idle(); }));
    command(app::CMD_EXTRACT_HERE);
    ASSERT_TRUE(waitUntil([this] { return idle() && fs::exists(folder / "two/b.txt"); }));
    expectLanded(kHereCases[1]);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(desktop.shown.size(), 1u);
    EXPECT_FALSE(static_cast<QThread *>(info().tidObject)->isFinished());
}

} // namespace
