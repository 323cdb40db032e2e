// One table of behaviours, run for every back-end on its real program: an
// archive of awkward names is listed exactly, one entry is extracted and
// deleted exactly, a file whose name starts with '-' is added, names that
// read as options or patterns touch only their own entry, a damaged
// archive and a missing program are reported in words.
#include <gtest/gtest.h>

#include <filesystem>

#include "archivers/archive_type.h"
#include "archivers/contents_list.h"
#include "archivers/extract_plan.h"
#include "archivers/listed_names.h"
#include "archivers/registry.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::FileList;
using archivers::OpResult;
using testing_support::readFile;
using testing_support::ScopedCwd;
using testing_support::writeFile;
using V = std::vector<std::string>;

// The files of the fixture: blanks at both ends, a leading '-', wildcard
// characters, a per cent sign, a backslash, a byte that is not UTF-8, a
// deep folder, an empty folder and an empty file.
const V kFiles = {" both ", "-lead", "w*?[]", "%pc", "back\\slash", "non\xffutf", "deep/a/b/f.txt", "zero"};
const V kFolders = {"deep/", "deep/a/", "deep/a/b/", "empty/"};
// What the archiver is given to store: the top names.
const V kTopNames = {" both ", "-lead", "w*?[]", "%pc", "back\\slash", "non\xffutf", "deep", "empty", "zero"};

// A file compressed on its own holds one entry, named after the file: the
// awkward characters all stand in that one name.
const std::string kOneName = " -lead w*?[] %pc back\\slash non\xffutf ";

std::string contentOf(const std::string &name) { return name == "zero" ? "" : "content of [" + name + "]"; }

// What the archive holds.
struct Fixture {
    V files;
    V folders;
    V top;            // what the archiver is given
    V picks;          // entries extracted one by one
    std::string deep; // an entry a cancelled extract is asked for
};

const Fixture kTree = {kFiles, kFolders, kTopNames, {"w*?[]", "-lead", " both ", "back\\slash"}, "deep/a/b/f.txt"};
// jlha (Java) cannot read a name that is not UTF-8 and leaves the file
// out: its tree holds the rest.
const Fixture kTreeUtf8 = {
    {" both ", "-lead", "w*?[]", "%pc", "back\\slash", "deep/a/b/f.txt", "zero"},
    kFolders,
    {" both ", "-lead", "w*?[]", "%pc", "back\\slash", "deep", "empty", "zero"},
    {"w*?[]", "-lead", " both ", "back\\slash"},
    "deep/a/b/f.txt"};
const Fixture kOneFile = {{kOneName}, {}, {kOneName}, {kOneName}, kOneName};

// What an archive holds as its own program lists it, not through the code
// under test (names with no line feed).
V zipHolds(const std::string &a) { return entriesOf(a); }
V tarHolds(const std::string &a) {
    const ToolRun run = runTool({"tar", "--force-local", "--quoting-style=literal", "-tf", a});
    return run.status == 0 ? run.lines : V{};
}
V sevenZipHolds(const std::string &a) {
    const ToolRun run = runTool({"7z", "l", "-slt", "--", a});
    V names;
    bool entries = false; // the archive's own block comes first
    for (const std::string &line : run.lines) {
        if (line.starts_with("----------"))
            entries = true;
        else if (entries && line.starts_with("Path = "))
            names.push_back(line.substr(7));
    }
    return run.status == 0 ? names : V{};
}

// Names with backslashes and line feeds, each beside the name a program
// that read backslash escapes in it would take it for: "x\101.txt" is not
// "xA.txt", "new\nline.txt" (a backslash) is not the name with a line feed,
// "bs\there.txt" is not the one with a tab, "dbl\\x.txt" not "dbl\x.txt".
const V kEscapeNames = {"x\\101.txt",    "xA.txt",       "new\\nline.txt", "new\nline.txt",
                        "bs\\there.txt", "bs\there.txt", "dbl\\\\x.txt",  "dbl\\x.txt"};

// How a program makes an archive of these names, lists them (the row a
// name stands on), and writes all it holds out under the names it holds.
struct EscapeSupport {
    V (*create)(const std::string &archive, const V &names);
    std::string (*listedAs)(std::string name);
    V (*extractAll)(const std::string &archive, const std::string &dir);
};

V tarCreateNamed(const std::string &a, const V &names) {
    V argv{"tar", "--no-unquote", "-caf", a, "--"};
    argv.insert(argv.end(), names.begin(), names.end());
    return argv;
}
V sevenZipCreateNamed(const std::string &a, const V &names) {
    V argv{"7z", "a", "-bd", "-spd", "--", a};
    argv.insert(argv.end(), names.begin(), names.end());
    return argv;
}
// tar's listing knows a name exactly; a contents line holds it spelled.
std::string tarListed(std::string name) { return archivers::spelledName(name); }
// 7z lists a line feed as '_'.
std::string sevenZipListed(std::string name) {
    std::replace(name.begin(), name.end(), '\n', '_');
    return name;
}
V tarExtractAll(const std::string &a, const std::string &dir) { return {"tar", "-xf", a, "-C", dir}; }
V sevenZipExtractAll(const std::string &a, const std::string &dir) {
    return {"7z", "x", "-y", "-bd", "-spd", "-o" + dir, "--", a};
}

const EscapeSupport kTarEscapes{tarCreateNamed, tarListed, tarExtractAll};
const EscapeSupport kSevenZipEscapes{sevenZipCreateNamed, sevenZipListed, sevenZipExtractAll};

struct BackendCase {
    const char *name;
    const char *archive;   // its file name
    V (*create)(const std::string &archive); // the argument vector that makes it from the fixture's names
    std::string_view programKey;
    std::string_view package;
    V notExact = {};       // names this program cannot keep exactly (documented)
    const Fixture *fixture = &kTree;
    // Names listed exactly that an extract of everything writes under
    // another name (documented).
    V notExtractedExactly = {};
    // What the archive holds, by its own program, for the names behaviour;
    // none: not run there (nothing can be added; lhasa refuses a name with
    // '*' or '?' that matches another entry, see LhaUnixCommandTest).
    V (*holds)(const std::string &archive) = nullptr;
    // lhasa lists a cut archive as far as it goes and ends well
    // (LhaUnixTest.DamagedArchivesAreListedAsFarAsTheyGoAndNotWrittenOver).
    bool listsDamagedAsFarAsItGoes = false;
    // For the names with backslashes and line feeds; none: not run there.
    const EscapeSupport *escapes = nullptr;

    friend void PrintTo(const BackendCase &c, std::ostream *os) { *os << c.name; }
};

V withNames(V argv, const V &names = kTopNames) {
    argv.insert(argv.end(), names.begin(), names.end());
    return argv;
}

V zipCreate(const std::string &a) { return withNames({"zip", "-q", "-r", a, "-nw", "--"}); }
V tarCreate(const std::string &a) { return tarCreateNamed(a, kTopNames); }
V sevenZipCreate(const std::string &a) { return withNames({"7z", "a", "-bd", "-spd", "--", a}); }
V jlhaCreate(const std::string &a) { return withNames({"jlha", "a", a}, kTreeUtf8.top); }
V zstdCreate(const std::string &a) { return {"zstd", "-q", "-o", a, "--", kOneName}; }
// gzip also stores the name, backslash and all: the entry is still named
// by the file.
V compressedBy(const char *program, const std::string &a) {
    return {"sh", "-c", std::string(program) + " -c -- \"$1\" > \"$0\"", a, kOneName};
}
V gzipCreate(const std::string &a) { return compressedBy("gzip", a); }
V bzip2Create(const std::string &a) { return compressedBy("bzip2", a); }
V xzCreate(const std::string &a) { return compressedBy("xz", a); }

const BackendCase kCases[] = {
    // unzip reads a name without zip's UTF-8 flag as CP437 when it writes it.
    {"InfoZip", "a.zip", zipCreate, "UnZipper", "", {}, &kTree, {"non\xffutf"}, zipHolds},
    {"Tar", "a.tar", tarCreate, "Tar", "tar", {}, &kTree, {}, tarHolds, false, &kTarEscapes},
    {"TarGzip", "a.tar.gz", tarCreate, "Tar", "tar", {}, &kTree, {}, tarHolds, false, &kTarEscapes},
    {"TarBzip2", "a.tar.bz2", tarCreate, "Tar", "tar", {}, &kTree, {}, tarHolds, false, &kTarEscapes},
    {"TarXz", "a.tar.xz", tarCreate, "Tar", "tar", {}, &kTree, {}, tarHolds, false, &kTarEscapes},
    {"TarZstd", "a.tar.zst", tarCreate, "Tar", "tar", {}, &kTree, {}, tarHolds, false, &kTarEscapes},
    // p7zip stores names as UTF-16: a byte that is not UTF-8 does not survive.
    {"SevenZip", "a.7z", sevenZipCreate, "SevenZip", "p7zip-full", {"non\xffutf"}, &kTree, {}, sevenZipHolds, false,
     &kSevenZipEscapes},
    {"LhaUnix", "a.lzh", jlhaCreate, "LHALister", "lhasa", {}, &kTreeUtf8, {}, nullptr, true},
    {"Zstd", " -lead w*?[] %pc back\\slash non\xffutf .zst", zstdCreate, "Zstd", "zstd", {}, &kOneFile},
    {"Gzip", " -lead w*?[] %pc back\\slash non\xffutf .gz", gzipCreate, "Gzip", "gzip", {}, &kOneFile},
    {"Bzip2", " -lead w*?[] %pc back\\slash non\xffutf .bz2", bzip2Create, "Bzip2", "bzip2", {}, &kOneFile},
    {"Xz", " -lead w*?[] %pc back\\slash non\xffutf .xz", xzCreate, "Xz", "xz-utils", {}, &kOneFile},
};

class ConformanceTest : public ::testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.ok());
        for (const std::string &f : fixture().files)
            writeFile(src + "/" + f, contentOf(f));
        for (const std::string &f : fixture().folders)
            fs::create_directories(src + "/" + f);
        ScopedCwd cwd(src);
        const ToolRun made = runTool(GetParam().create(archive));
        ASSERT_EQ(made.status, 0) << made.text;
        ASSERT_NE(archivers::backendFor(profile.ini(), archive), nullptr);
    }

    const Fixture &fixture() const { return *GetParam().fixture; }

    bool exact(const std::string &name) const {
        const V &odd = GetParam().notExact;
        return std::find(odd.begin(), odd.end(), name) == odd.end();
    }

    // Every name of the fixture that this program keeps exactly.
    V expectedNames() const {
        V names;
        for (const V *set : {&fixture().files, &fixture().folders})
            for (const std::string &n : *set)
                if (exact(n))
                    names.push_back(n);
        return sorted(names);
    }

    V listedExactly() {
        V names;
        for (const std::string &n : listedNames(ctx, archive))
            if (exact(n))
                names.push_back(n);
        return sorted(names);
    }

    const archivers::Backend &backend() { return *archivers::backendFor(profile.ini(), archive); }

    TempDir dir;
    const std::string src = dir / "src";
    const std::string archive = dir / GetParam().archive;
    const std::string out = dir / "out";
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
};

TEST_P(ConformanceTest, ListsEveryAwkwardNameExactly) {
    const V all = listedNames(ctx, archive);
    EXPECT_EQ(listedExactly(), expectedNames());
    // Nothing else: every row is one entry of the fixture.
    EXPECT_EQ(all.size(), fixture().files.size() + fixture().folders.size()) << ::testing::PrintToString(all);
    // A file's size, where the program tells it, is its content's.
    for (const auto &line : archivers::readContentsList(ctx.contentsListPath)) {
        const auto row = archivers::splitContentsLine(line);
        ASSERT_TRUE(row) << line;
        if (!row->origSize.empty() && !row->name.ends_with('/') && exact(row->name)) {
            EXPECT_EQ(row->origSize, std::to_string(contentOf(row->name).size())) << line;
        }
    }
}

TEST_P(ConformanceTest, ExtractsOneEntryExactly) {
    for (const std::string &name : fixture().picks) {
        SCOPED_TRACE(name);
        listedNames(ctx, archive);
        fs::remove_all(out);
        archivers::Options o;
        o.restoreDirs = true;
        const OpResult r = archivers::extractFiles(ctx, archive, FileList::literal({name}), out, o);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(treeOf(out), V{name});
        EXPECT_EQ(readFile(out + "/" + name), contentOf(name));
    }
}

TEST_P(ConformanceTest, ExtractsEveryEntry) {
    listedNames(ctx, archive);
    FileList every = FileList::literal({});
    every.setEveryListedEntry(true);
    archivers::Options o;
    o.restoreDirs = true;
    const OpResult r = archivers::extractFiles(ctx, archive, every, out, o);
    ASSERT_TRUE(r.ok()) << r.detail;
    // The deep folder's file, the empty folder, the empty file and the others.
    const V &renamed = GetParam().notExtractedExactly;
    for (const std::string &f : fixture().files) {
        if (exact(f) && std::find(renamed.begin(), renamed.end(), f) == renamed.end()) {
            EXPECT_EQ(readFile(out + "/" + f), contentOf(f)) << f;
        }
    }
    for (const std::string &f : fixture().folders)
        EXPECT_TRUE(fs::is_directory(out + "/" + f)) << f;
}

TEST_P(ConformanceTest, DeletesOneEntryExactly) {
    listedNames(ctx, archive);
    const OpResult r = archivers::deleteFiles(ctx, archive, FileList::literal({"w*?[]"}));
    if (!backend().can.remove) {
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.detail.empty());
        return;
    }
    ASSERT_TRUE(r.ok()) << r.detail;
    V rest = expectedNames();
    rest.erase(std::find(rest.begin(), rest.end(), "w*?[]"));
    EXPECT_EQ(listedExactly(), rest);
}

TEST_P(ConformanceTest, AddsAFileWhoseNameStartsWithADash) {
    writeFile(dir / "-dash.txt", "dash");
    ScopedCwd cwd(dir.path());
    archivers::Options o;
    o.storePaths = true;
    const OpResult r = archivers::addFiles(ctx, archive, FileList::literal({"-dash.txt"}), o);
    if (!backend().can.add) {
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.detail.empty());
        return;
    }
    ASSERT_TRUE(r.ok()) << r.detail;
    const V listed = listedNames(ctx, archive);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "-dash.txt"), listed.end());
}

// An archive opened through a link: an add and a delete change the file
// the link names (the copies made beside that file, not the link), and the
// link stays a link.
TEST_P(ConformanceTest, AChangeThroughALinkGoesToTheFileItNames) {
    if (!backend().can.add || !backend().can.remove)
        GTEST_SKIP() << "nothing changes this format";
    const std::string name = GetParam().archive;
    const fs::path real = fs::path(dir / "real") / name;
    fs::create_directory(dir / "real");
    fs::rename(archive, real);
    fs::create_symlink(fs::path("real") / name, archive);
    writeFile(dir / "new.txt", "new");
    const V beside = sorted({"new.txt", "out", "real", "src", name});
    fs::create_directory(out);
    ScopedCwd cwd(dir.path());

    OpResult r = archivers::addFiles(ctx, archive, FileList::literal({"new.txt"}), {});
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_TRUE(fs::is_symlink(archive)) << "the link was replaced";
    V listed = listedNames(ctx, real.string());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "new.txt"), listed.end()) << "the named file is old";

    r = archivers::deleteFiles(ctx, archive, FileList::literal({"new.txt"}));
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_TRUE(fs::is_symlink(archive)) << "the link was replaced";
    listed = listedNames(ctx, real.string());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "new.txt"), listed.end());
    V names;
    for (const auto &e : fs::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(sorted(names), beside);
    // jlha keeps its own backup ("a.bak") beside the archive it changed.
    for (const auto &e : fs::directory_iterator(dir / "real"))
        EXPECT_FALSE(e.path().filename().string().starts_with(".pelzor")) << e.path();
}

// Names given by their full paths, typed or chosen, are stored from their
// own folders; a folder named brings everything in it, with or without
// "collect", which decides only what a pattern's folders bring. Names typed
// relative to the archive's folder keep their paths. Each case makes a new
// archive.
TEST_P(ConformanceTest, FullPathsAreStoredFromTheirOwnFolderAndFoldersWhole) {
    if (!backend().can.add)
        return;
    const std::string from = dir / "addsrc";
    writeFile(from + "/Holiday note.txt", "note");
    writeFile(from + "/new folder/inside.txt", "inside");
    writeFile(from + "/new folder/deeper/deep.txt", "deep");
    const V note = {"Holiday note.txt"};
    const V whole = {"Holiday note.txt", "new folder/", "new folder/deeper/", "new folder/deeper/deep.txt",
                     "new folder/inside.txt"};
    const std::string typed = "\"" + from + "/Holiday note.txt\" \"" + from + "/new folder\"";
    const struct {
        const char *what;
        FileList names;
        bool collect;
        V entries;
        bool folderLeftOut;
    } cases[] = {
        {"typed full paths", FileList::typed(typed), false, whole, false},
        {"typed full paths, collect", FileList::typed(typed), true, whole, false},
        {"chosen", FileList::chosen({from + "/Holiday note.txt", from + "/new folder"}), false, whole, false},
        {"full-path pattern", FileList::typed(from + "/*"), false, note, true},
        {"full-path pattern, collect", FileList::typed(from + "/*"), true, whole, false},
        {"relative name", FileList::typed("\"addsrc/Holiday note.txt\""), false, {"addsrc/Holiday note.txt"}, false},
    };
    ScopedCwd cwd(dir.path());
    int number = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string held = dir / ("new-" + std::to_string(++number) + "-" + GetParam().archive);
        archivers::Options o;
        o.storePaths = true;
        o.collect = c.collect;
        const OpResult r = archivers::addFiles(ctx, held, c.names, o);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(sorted(listedNames(ctx, held)), c.entries);
        EXPECT_EQ(r.notice.find("new folder") != std::string::npos, c.folderLeftOut) << r.notice;
    }
    // A pattern that matched only folders adds nothing, and says why.
    const OpResult r = archivers::addFiles(ctx, dir / ("none-" + std::string(GetParam().archive)),
                                           FileList::typed(from + "/new*"), {});
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.detail.find("\"Collect\""), std::string::npos) << r.detail;
    EXPECT_FALSE(fs::exists(dir / ("none-" + std::string(GetParam().archive))));
}

TEST_P(ConformanceTest, ADamagedArchiveIsAFailureInTheProgramsWords) {
    const std::string whole = readFile(archive);
    const std::string damaged = dir / ("damaged-" + std::string(GetParam().archive));
    // Cut inside an entry's data: a plain tar's second half may be padding,
    // and GNU tar takes a cut inside a header block for the archive's end.
    writeFile(damaged, whole.substr(0, std::min(whole.size() - 1, whole.size() / 4 + 600)));
    const OpResult r = archivers::listArchive(ctx, damaged);
    if (GetParam().listsDamagedAsFarAsItGoes)
        return;
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.detail.find("ended with exit status"), std::string::npos) << r.detail;
}

TEST_P(ConformanceTest, AMissingProgramIsNamedWithItsPackage) {
    profile.set(GetParam().programKey, "pelzor-no-such-archiver");
    const OpResult r = archivers::listArchive(ctx, archive);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.detail.find("Unable to start \"pelzor-no-such-archiver\""), std::string::npos) << r.detail;
    if (!GetParam().package.empty()) {
        // Appended, not "\"" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
        const std::string quoted = std::string("\"").append(GetParam().package).append("\"");
        EXPECT_NE(r.detail.find(quoted), std::string::npos) << r.detail;
    }
}

// Names taken from the list reach the programs exactly: not as options,
// not as patterns. The decoys are what a pattern reading would also hit.
struct NameCase {
    const char *name;
    V names;
    V decoys;
};

const NameCase kNameCases[] = {
    {"Blanks", {"my notes.txt"}, {"my", "notes.txt"}},
    {"DoubleQuotes", {"say \"hi\".txt"}, {"say hi.txt"}},
    {"Star", {"a*b"}, {"axb", "ab"}},
    {"QuestionMark", {"q?"}, {"qx"}},
    {"Brackets", {"br[x]"}, {"brx"}},
    {"ClosingBracket", {"a]b"}, {"ab"}},
    {"CaretInBrackets", {"[^x]y"}, {"ay"}},
    {"Backslash", {"back\\slash"}, {"backslash"}},
    // tar reads backslash escapes in the names it is given unless told not to
    // (it would add "bs" TAB "here.txt", which is not there).
    {"BackslashEscapes", {"x\\101.txt", "bs\\there.txt"}, {"xA.txt"}},
    // For unzip, "-x" among the names would turn the rest into exclusions.
    {"LeadingDash", {"-T", "-TTtouch pwned", "-x", "-d"}, {"d", "x"}},
    // For zip a lone "-" means standard input, not the file.
    {"LoneDash", {"-"}, {"a"}},
    {"ShellCharacters", {"$HOME", "`touch pwned`", "a;b"}, {"a"}},
};

// Each case in a folder of its own: its files added, listed, the names
// extracted and deleted, and the archive checked by its own program.
// Names as a user gives them: a folder taken from the list, and patterns
// typed in the Extract dialog.
const std::vector<archivers::FileName> kPickNames = {
    {"deep/", true}, {"deep/a/b/f.txt", true}, {"*.txt", false}, {"deep/*", false},
    {"w*", false},   {"*slash", false},        {"?both?", false}, {"[-]lead", false},
};

// What the window's checks (free space, the replace question) and the
// operation's own (links, encrypted entries) take an extract to write is
// what the program writes: one reading of the names for all of them.
TEST_P(ConformanceTest, TheChecksPickWhatTheProgramExtracts) {
    if (GetParam().fixture == &kOneFile)
        return; // one entry: nothing to pick among
    listedNames(ctx, archive);
    const archivers::Listing &listed = archivers::listedOf(ctx);
    int number = 0;
    for (const archivers::FileName &name : kPickNames) {
        SCOPED_TRACE(name.name);
        FileList files;
        files.add(name);
        const std::string to = dir / ("pick-" + std::to_string(++number));
        const archivers::ExtractPlan plan = archivers::planExtract(listed, files, to, true, backend().extract.names);
        V planned;
        for (const std::string &entry : plan.entries)
            if (exact(entry))
                planned.push_back(entry);
        archivers::Options restore;
        restore.restoreDirs = true;
        const OpResult r = archivers::extractFiles(ctx, archive, files, to, restore);
        V written;
        for (const std::string &path : treeOf(to))
            if (!path.ends_with('/') && exact(path))
                written.push_back(path);
        EXPECT_EQ(written, sorted(planned)) << r.detail;
        // A name that picks nothing writes nothing, whatever the program says of it.
        if (!planned.empty()) {
            EXPECT_TRUE(r.ok()) << r.detail;
        }
    }
}

TEST_P(ConformanceTest, ListedNamesTouchOnlyTheirOwnEntry) {
    if (!GetParam().holds)
        return;
    int number = 0;
    for (const NameCase &c : kNameCases) {
        SCOPED_TRACE(c.name);
        const fs::path place = dir.path() / ("names-" + std::to_string(++number));
        const std::string held = (place / GetParam().archive).string();
        const std::string from = (place / "src").string();
        const std::string to = (place / "out").string();
        V all = c.names;
        all.insert(all.end(), c.decoys.begin(), c.decoys.end());
        for (const auto &name : all)
            writeFile(from + "/" + name, "content of " + name);

        ScopedCwd cwd(from);
        archivers::Options add;
        add.storePaths = true;
        archivers::OpResult r = archivers::addFiles(ctx, held, FileList::literal(all), add);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(sorted(GetParam().holds(held)), sorted(all));

        // The list gives the names back exactly, and the later operations
        // take them from there.
        const V listed = listedNames(ctx, held);
        EXPECT_EQ(sorted(listed), sorted(all));
        V chosen;
        for (const auto &name : listed)
            if (std::find(c.names.begin(), c.names.end(), name) != c.names.end())
                chosen.push_back(name);
        ASSERT_EQ(sorted(chosen), sorted(c.names));

        archivers::Options restore;
        restore.restoreDirs = true;
        r = archivers::extractFiles(ctx, held, FileList::literal(chosen), to, restore);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(treeOf(to), sorted(c.names));
        for (const auto &name : c.names)
            EXPECT_EQ(readFile(to + "/" + name), "content of " + name);

        r = archivers::deleteFiles(ctx, held, FileList::literal(chosen));
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(sorted(GetParam().holds(held)), sorted(c.decoys));

        // zip reads "-TT<command>" as the command to test with; "-T" runs it.
        EXPECT_FALSE(fs::exists(fs::path(from) / "pwned"));
        EXPECT_FALSE(fs::exists(place / "pwned"));
        EXPECT_FALSE(fs::exists(dir.path() / "pwned"));
    }
}

// Names with backslashes and line feeds: listed as the program lists them,
// and each row extracted and deleted alone, by the name it holds, never
// the name an escape-reading program would take it for. What the archive
// holds is what its own program writes out.
TEST_P(ConformanceTest, BackslashesAndLineFeedsTouchOnlyTheirOwnEntry) {
    const EscapeSupport *escapes = GetParam().escapes;
    if (!escapes)
        return;
    const std::string from = dir / "escapes";
    const std::string held = dir / ("escapes-" + std::string(GetParam().archive));
    for (const std::string &name : kEscapeNames)
        writeFile(from + "/" + name, contentOf(name));
    {
        ScopedCwd cwd(from);
        const ToolRun made = runTool(escapes->create(held, kEscapeNames));
        ASSERT_EQ(made.status, 0) << made.text;
    }
    const auto holds = [&] {
        const std::string all = dir / "all";
        fs::remove_all(all);
        fs::create_directories(all);
        EXPECT_EQ(runTool(escapes->extractAll(held, all)).status, 0);
        return treeOf(all);
    };
    ASSERT_EQ(holds(), sorted(kEscapeNames));
    V rows;
    for (const std::string &name : kEscapeNames)
        rows.push_back(escapes->listedAs(name));
    EXPECT_EQ(sorted(listedNames(ctx, held)), sorted(rows));

    archivers::Options o;
    o.restoreDirs = true;
    for (std::size_t i = 0; i < kEscapeNames.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        fs::remove_all(out);
        const OpResult r = archivers::extractFiles(ctx, held, FileList::literal({rows[i]}), out, o);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(treeOf(out), V{kEscapeNames[i]});
        EXPECT_EQ(readFile(out + "/" + kEscapeNames[i]), contentOf(kEscapeNames[i]));
    }
    if (!backend().can.remove)
        return;
    V left = sorted(kEscapeNames);
    for (std::size_t i = 0; i < kEscapeNames.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        listedNames(ctx, held);
        const OpResult r = archivers::deleteFiles(ctx, held, FileList::literal({rows[i]}));
        ASSERT_TRUE(r.ok()) << r.detail;
        left.erase(std::find(left.begin(), left.end(), kEscapeNames[i]));
        EXPECT_EQ(holds(), left);
    }
}

// Asks for a cancel once the operation's own check before the run has
// passed: the archiver is started and stopped before it is done.
class CancelOnceStarted : public archivers::RunControl {
public:
    bool cancelRequested() override { return ++asked_ > 1; }
    void entry(std::string_view) override {}

private:
    int asked_ = 0;
};

V filesIn(const std::string &dir) {
    V names;
    for (const auto &e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return sorted(names);
}

// A cancelled run left the archive byte for byte and nothing beside it; a
// run too quick to be stopped (zip replaces its archive at its very end and
// is then let finish) did its work.
void expectKeptOrDone(const OpResult &r, bool able, const std::string &archive, const std::string &before,
                      const V &around, const std::string &dir) {
    if (r.cancelled) {
        EXPECT_TRUE(readFile(archive) == before) << "the archive changed";
    } else if (able) {
        EXPECT_TRUE(r.ok()) << r.detail;
    } else {
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(readFile(archive) == before) << "the archive changed";
    }
    EXPECT_EQ(filesIn(dir), around) << "a file was left beside the archive";
}

TEST_P(ConformanceTest, ACancelLeavesTheArchiveAsItWasAndNoPartialFile) {
    listedNames(ctx, archive);
    writeFile(dir / "-dash.txt", "dash");
    const V around = filesIn(dir.path());
    ScopedCwd cwd(dir.path());

    CancelOnceStarted addControl;
    archivers::ArchiverContext watched{profile.ini(), runner, work.capturePath(), work.contentsListPath(), &addControl};
    watched.listed = ctx.listed; // the entries listed above
    std::string before = readFile(archive);
    const OpResult add = archivers::addFiles(watched, archive, FileList::literal({"-dash.txt"}), {});
    expectKeptOrDone(add, backend().can.add, archive, before, around, dir.path());

    CancelOnceStarted deleteControl;
    watched.control = &deleteControl;
    before = readFile(archive);
    const OpResult del = archivers::deleteFiles(watched, archive, FileList::literal({"zero"}));
    expectKeptOrDone(del, backend().can.remove, archive, before, around, dir.path());

    CancelOnceStarted extractControl;
    watched.control = &extractControl;
    archivers::Options o;
    o.restoreDirs = true;
    const std::string deep = fixture().deep;
    const OpResult ex = archivers::extractFiles(watched, archive, FileList::literal({deep}), out, o);
    // Stopped before it wrote anything whole, or done: either way no file is half written.
    if (ex.ok()) {
        EXPECT_EQ(readFile(out + "/" + deep), contentOf(deep));
    } else {
        EXPECT_TRUE(ex.cancelled) << ex.detail;
        // Stopped after it had closed the file (zstd then sets its time and
        // mode), it leaves the file whole; never a part of it.
        if (fs::exists(out + "/" + deep)) {
            EXPECT_EQ(readFile(out + "/" + deep), contentOf(deep));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ConformanceTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace archivers_tests
