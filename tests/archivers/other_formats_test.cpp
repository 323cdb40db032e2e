// The back-ends with listings of their own (GNU tar, 7-Zip's technical
// listing, lsar's structured one, the single-file compressors') against
// recorded listings, the read-only back-ends' refusals, and single
// compressed files on the real programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "archivers/archive_type.h"
#include "archivers/contents_list.h"
#include "archivers/listing_tap.h"
#include "archivers/registry.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"
#include "support/processes.h"

namespace archivers_tests {
namespace {

// A test's name from an archive suffix: its letters and digits (".tar.gz" -> "targz").
std::string suffixTestName(const ::testing::TestParamInfo<const char *> &info) {
    std::string name;
    for (char c : std::string(info.param))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

namespace fs = std::filesystem;
using archivers::Backend;
using archivers::FileList;
using archivers::OpResult;
using testing_support::readFile;
using testing_support::writeFile;
using V = std::vector<std::string>;

struct RecordedCase {
    const char *name;
    const Backend &(*backend)();
    const char *listing;
    const char *contents;

    friend void PrintTo(const RecordedCase &c, std::ostream *os) { *os << c.name; }
};

class OwnParserTest : public ::testing::TestWithParam<RecordedCase> {
protected:
    std::string parse(const std::string &listing) {
        std::string out;
        archivers_tests::parseToText(GetParam().backend().parse, listing, out);
        return out;
    }
    std::string listing() { return readFile(dataPath(GetParam().listing)); }
    std::string expected() { return readFile(dataPath(GetParam().contents)); }
};

TEST_P(OwnParserTest, WritesOneContentsLinePerEntry) {
    ASSERT_NE(GetParam().backend().parse, nullptr);
    ASSERT_FALSE(listing().empty());
    TempDir dir;
    const std::string contents = dir / "fv.lst";
    writeFile(contents, "left over from the last archive\n");
    ASSERT_TRUE(archivers::parseListingFileWith(GetParam().backend().parse, dataPath(GetParam().listing), contents));
    EXPECT_EQ(readFile(contents), expected());
}

TEST_P(OwnParserTest, CarriageReturnsAtLineEndsChangeNothing) {
    std::string crlf;
    for (char c : listing()) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    // tar's lines end at the name's closing quote; a CR after it is no part of it.
    EXPECT_EQ(parse(crlf), expected());
}

// A listing cut anywhere gives only entries that arrived whole: never a
// name cut short. Its last line may differ in its packed size alone: a 7z
// listing cut after a block's first file cannot tell it from the block's
// only file (a 7z archive whose end is missing does not list at all: its
// names are at its end).
TEST_P(OwnParserTest, ACutListingGivesOnlyWholeEntries) {
    const std::string whole = listing();
    const V all = [&] {
        V lines;
        std::string e = expected();
        for (std::size_t at = 0; at < e.size();) {
            const auto lf = e.find('\n', at);
            lines.push_back(e.substr(at, lf - at));
            at = lf + 1;
        }
        return lines;
    }();
    for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
        const std::string got = parse(whole.substr(0, cut));
        const auto withoutPacked = [](const std::string &line) {
            auto row = archivers::splitContentsLine(line);
            if (row)
                row->size.clear();
            return row;
        };
        for (std::size_t at = 0; at < got.size();) {
            const auto lf = got.find('\n', at);
            ASSERT_NE(lf, std::string::npos);
            const std::string line = got.substr(at, lf - at);
            at = lf + 1;
            if (at == got.size()) {
                EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                                        [&](const std::string &l) { return withoutPacked(l) == withoutPacked(line); }))
                    << "cut at " << cut << ": " << line;
                continue;
            }
            EXPECT_NE(std::find(all.begin(), all.end(), line), all.end()) << "cut at " << cut << ": " << line;
        }
    }
}

const RecordedCase kRecorded[] = {
    // C quoting: blanks, a leading '-', wildcards, a backslash, a byte that
    // is not UTF-8, folders.
    {"GnuTar", archivers::gnuTarBackend, "tar-names.txt", "tar-names.lst"},
    // One block per entry; folders get their '/'.
    {"SevenZipTechnical", archivers::sevenZipBackend, "7z-names.txt", "7z-names.lst"},
    {"LsarJson", archivers::rarBackend, "lsar-names.txt", "lsar-names.lst"},
    // The file's own name less ".zst", blanks and all; exact sizes.
    {"Zstd", archivers::zstdBackend, "zstd-names.txt", "zstd-names.lst"},
    // Written through a pipe: no uncompressed size.
    {"ZstdStream", archivers::zstdBackend, "zstd-stream.txt", "zstd-stream.lst"},
    // The path each prints, less its ending: blanks and a backslash kept.
    {"Gzip", archivers::gzipBackend, "gzip-names.txt", "gzip-names.lst"},
    {"Xz", archivers::xzBackend, "xz-names.txt", "xz-names.lst"},
    // A test run: the name only, no sizes.
    {"Bzip2", archivers::bzip2Backend, "bzip2-names.txt", "bzip2-names.lst"},
};

INSTANTIATE_TEST_SUITE_P(Recorded, OwnParserTest, ::testing::ValuesIn(kRecorded),
                         [](const auto &info) { return std::string(info.param.name); });

// 7z's listing parsed piece by piece as the program writes it gives what
// it gives parsed whole, and the same lines as rows, however its output
// arrives: in pieces of any size, with CR LF line ends (no piece ends until
// the last), cut off.
TEST(ListingTap, ThePiecesGiveWhatTheWholeListingGives) {
    const std::string recorded = readFile(dataPath("7z-names.txt"));
    std::string crlf;
    for (char c : recorded)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Backend &b = archivers::sevenZipBackend();
    for (const std::string &listing : {recorded, crlf, recorded.substr(0, recorded.size() * 2 / 3)}) {
        std::string whole;
        archivers_tests::parseToText(b.parse, listing, whole);
        V lines;
        for (std::size_t at = 0, lf; (lf = whole.find('\n', at)) != std::string::npos; at = lf + 1)
            lines.push_back(whole.substr(at, lf - at));
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64},
                                        std::size_t{4096}, listing.size()}) {
            archivers::ListingTap tap(b.pieces);
            for (std::size_t at = 0; at < listing.size(); at += piece)
                tap.take(std::string_view(listing).substr(at, piece));
            const std::optional<archivers::Listing> parsed = tap.finish(listing.size());
            ASSERT_TRUE(parsed) << "pieces of " << piece;
            EXPECT_EQ(archivers::contentsText(*parsed), whole) << "pieces of " << piece;
            EXPECT_EQ(archivers_tests::linesOf(*parsed), lines) << "pieces of " << piece;
        }
    }
}

// What the tap was given must be the whole capture: otherwise it gives
// nothing, and the capture is parsed whole. A run made again (a wrong
// password) starts it afresh.
TEST(ListingTap, OnlyTheWholeCaptureOfTheLastRunCounts) {
    const std::string listing = readFile(dataPath("7z-names.txt"));
    std::string whole;
    archivers_tests::parseToText(archivers::sevenZipBackend().parse, listing, whole);
    archivers::ListingTap tap(archivers::sevenZipBackend().pieces);
    tap.take(listing.substr(0, listing.size() / 2));
    EXPECT_FALSE(tap.finish(listing.size()));

    archivers::ListingTap again(archivers::sevenZipBackend().pieces);
    again.take(listing);
    again.restart();
    again.take(listing);
    const std::optional<archivers::Listing> parsed = again.finish(listing.size());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(archivers::contentsText(*parsed), whole);
}

// In a solid 7z a block's packed size stands on its first file and its
// other files have none: no file of a block of several shows a packed
// size, whichever piece each arrives in and whatever stands between them
// (folders and empty files have no block); a file alone in its block
// keeps its own.
TEST(SevenZipListing, APackedSizeIsShownOnlyWhereItIsTheFilesOwn) {
    const auto block = [](const char *path, const char *size, const char *packed, const char *number) {
        return std::string("Path = ") + path + "\nSize = " + size + "\nPacked Size = " + packed +
               "\nModified = 2024-05-06 07:08:09\nAttributes = A -rw-r--r--\nBlock = " + number + "\n\n";
    };
    const std::string listing = "Path = x.7z\nType = 7z\nSolid = +\nBlocks = 3\n\n----------\n" +
                                block("one", "100", "60", "0") + block("zero", "0", "0", "") +
                                block("two", "300", "", "0") + block("alone", "50", "20", "1") +
                                block("first", "70", "90", "2") + block("second", "5", "", "2") +
                                block("last", "40", "30", "3");
    const std::string expected = "one*2024-05-06**100*\n"
                                 "zero*2024-05-06*0*0*\n"
                                 "two*2024-05-06**300*\n"
                                 "alone*2024-05-06*20*50*\n"
                                 "first*2024-05-06**70*\n"
                                 "second*2024-05-06**5*\n"
                                 "last*2024-05-06*30*40*\n";
    const Backend &b = archivers::sevenZipBackend();
    std::string whole;
    EXPECT_EQ(archivers_tests::parseToText(b.parse, listing, whole), 7u);
    EXPECT_EQ(whole, expected);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{13}, std::size_t{100}}) {
        archivers::ListingTap tap(b.pieces);
        for (std::size_t at = 0; at < listing.size(); at += piece)
            tap.take(std::string_view(listing).substr(at, piece));
        const std::optional<archivers::Listing> parsed = tap.finish(listing.size());
        ASSERT_TRUE(parsed);
        EXPECT_EQ(archivers::contentsText(*parsed), expected) << "pieces of " << piece;
    }
}

TEST(LsarListing, EscapesAndNestedValuesAreRead) {
    const std::string listing = R"({"lsarFormatVersion": 2, "lsarContents": [
  {"XADFileName": "caf\u00e9 \"q\" a\\b \ud83d\ude00", "XADFileSize": 5, "XADCompressedSize": 3,
   "XADSolidObject": {"a": [1, 2, {"b": "}"}]}, "XADLastModificationDate": "2001-02-03 04:05:06 +0000"},
  {"XADFileName": "dir", "XADIsDirectory": 1, "XADFileSize": 0},
  {"XADFileName": "new\nline", "XADFileSize": 1}
], "lsarFormatName": "RAR 5"})";
    std::string out;
    EXPECT_EQ(archivers_tests::parseToText(archivers::rarBackend().parse, listing, out), 3u);
    // A packed size lsar does not give stays unknown.
    EXPECT_EQ(out, "caf\xc3\xa9 \"q\" a\\b \xf0\x9f\x98\x80*2001-02-03*3*5*\n"
                   "dir/***0*\n"
                   "new\\nline***1*\n");
}

// What a back-end cannot do is refused in words, and nothing runs.
TEST(ReadOnlyBackends, AddAndDeleteAreRefusedWithoutRunningAnything) {
    TestProfile profile;
    RecordingRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, "/tmp/capture", "/tmp/contents"};
    for (const char *archive : {"/x/a.rar", "/x/notes.txt.gz", "/x/notes.txt.zst"}) {
        SCOPED_TRACE(archive);
        const OpResult add = archivers::addFiles(ctx, archive, FileList::typed("a.txt"), {});
        EXPECT_FALSE(add.ok());
        EXPECT_NE(add.detail.find("cannot be added to"), std::string::npos) << add.detail;
        const OpResult del = archivers::deleteFiles(ctx, archive, FileList::literal({"a.txt"}));
        EXPECT_FALSE(del.ok());
        EXPECT_NE(del.detail.find("cannot be deleted from"), std::string::npos) << del.detail;
        const OpResult exe = archivers::makeExe(ctx, archive);
        EXPECT_FALSE(exe.ok());
    }
    EXPECT_TRUE(runner.calls.empty());
}

// A file compressed on its own is one entry, named by the program, and
// extracts to that name.
class SingleCompressedTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { ASSERT_TRUE(work.ok()); }
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
};

TEST_P(SingleCompressedTest, ListsOneEntryAndExtractsIt) {
    const std::string program = GetParam();
    writeFile(dir / "-notes 1.txt", "some notes\n");
    ASSERT_EQ(runTool({program, "-k", "--", dir / "-notes 1.txt"}).status, 0);
    const std::string suffix = program == "gzip" ? ".gz" : program == "xz" ? ".xz" : program == "zstd" ? ".zst" : ".bz2";
    const std::string archive = dir / ("-notes 1.txt" + suffix);
    ASSERT_EQ(archivers::ArchiveKindOf(archive), program == "zstd"   ? archivers::ARCHIVE_ZSTD
                                                 : program == "gzip" ? archivers::ARCHIVE_GZIP
                                                 : program == "xz"   ? archivers::ARCHIVE_XZ
                                                                     : archivers::ARCHIVE_BZIP2);
    EXPECT_EQ(listedNames(ctx, archive), V{"-notes 1.txt"});

    const std::string out = dir / "out";
    archivers::Options o;
    o.restoreDirs = true;
    const OpResult r = archivers::extractFiles(ctx, archive, FileList::literal({"-notes 1.txt"}), out, o);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(treeOf(out), V{"-notes 1.txt"});
    EXPECT_EQ(readFile(out + "/-notes 1.txt"), "some notes\n");

    const OpResult test = archivers::testArchive(ctx, archive).result;
    EXPECT_TRUE(test.ok()) << test.detail;
}

INSTANTIATE_TEST_SUITE_P(Programs, SingleCompressedTest, ::testing::Values("gzip", "xz", "bzip2", "zstd"));

// Listed whole, then cut before the extract: the extract fails in the
// program's own words (not the data it wrote before them), and no part of
// the file is left in the target folder.
TEST_F(SingleCompressedTest, ACutFileFailsInItsProgramsWordsAndLeavesNoPart) {
    const struct {
        const char *program;
        const char *suffix;
        const char *words;
    } cases[] = {
        {"gzip", ".gz", "unexpected end of file"},
        {"bzip2", ".bz2", "Compressed file ends unexpectedly"},
        {"xz", ".xz", "Unexpected end of input"},
        {"zstd", ".zst", "premature end"},
    };
    std::string data;
    for (int i = 0; i < 20000; ++i)
        data += "line " + std::to_string(i * 7919 % 100003) + "\n";
    writeFile(dir / "big.txt", data);
    testing_support::ScopedCwd cwd(dir.path());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program);
        const std::string archive = dir / (std::string("big.txt") + c.suffix);
        ASSERT_EQ(runTool({"sh", "-c", std::string(c.program) + " -c -- big.txt > \"$0\"", archive}).status, 0);
        EXPECT_EQ(listedNames(ctx, archive), V{"big.txt"});
        const std::string whole = readFile(archive);
        writeFile(archive, whole.substr(0, whole.size() / 2));
        const std::string out = dir / (std::string("out") + c.suffix);
        const OpResult r = archivers::extractFiles(ctx, archive, FileList::literal({"big.txt"}), out, {});
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.detail.find(c.words), std::string::npos) << r.detail;
        EXPECT_EQ(r.detail.find("line "), std::string::npos) << r.detail;
        EXPECT_EQ(treeOf(out), V{});
    }
}

// A name the list does not hold cannot be given by index: refused, nothing extracted.
TEST_F(SingleCompressedTest, ANameNotListedIsRefused) {
    writeFile(dir / "a.txt", "a\n");
    ASSERT_EQ(runTool({"gzip", "-k", dir / "a.txt"}).status, 0);
    const std::string archive = dir / "a.txt.gz";
    listedNames(ctx, archive);
    const OpResult r = archivers::extractFiles(ctx, archive, FileList::literal({"b.txt"}), dir / "out", {});
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.detail.find("\"b.txt\""), std::string::npos) << r.detail;
    EXPECT_FALSE(fs::exists(dir / "out/a.txt"));
}

} // namespace
} // namespace archivers_tests

namespace archivers_tests {
namespace {

// tar changes a copy beside the archive; the archive is replaced only when
// every step succeeded.
// The names in a folder (not beneath it), sorted.
std::vector<std::string> namesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return sorted(names);
}

class TarChangeTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { ASSERT_TRUE(work.ok()); }
    std::vector<std::string> besideTheArchive() { return namesIn(dir.path()); }
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
};

TEST_P(TarChangeTest, ANewArchiveIsMadeAndAFailedAddLeavesItByteForByte) {
    const std::string archive = dir / ("new archive" + std::string(GetParam()));
    writeFile(dir / "a.txt", "a\n");
    testing_support::ScopedCwd cwd(dir.path());
    OpResult r = archivers::addFiles(ctx, archive, FileList::literal({"a.txt"}), {});
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(listedNames(ctx, archive), V{"a.txt"});
    EXPECT_EQ(runTool({"tar", "-xOf", archive, "a.txt"}).text, "a\n"); // tar itself reads it back
    const std::string before = readFile(archive);
    const V around = besideTheArchive();

    r = archivers::addFiles(ctx, archive, FileList::literal({"a.txt", "missing.txt"}), {});
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.detail.find("missing.txt"), std::string::npos) << r.detail;
    EXPECT_TRUE(readFile(archive) == before);
    EXPECT_EQ(besideTheArchive(), around);

    r = archivers::deleteFiles(ctx, archive, FileList::literal({"not there"}));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(readFile(archive) == before);
    EXPECT_EQ(besideTheArchive(), around);

    archivers::Options move;
    move.move = true;
    r = archivers::addFiles(ctx, archive, FileList::literal({"a.txt"}), move);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(fs::exists(dir / "a.txt"));
    EXPECT_TRUE(readFile(archive) == before);
}

// Each name given to tar is that entry alone, as unzip reads a folder's
// entry: a folder named with files beneath it, a folder alone, and every
// name beneath a folder (what the folder view gives for a selected folder).
struct ExactPick {
    const char *name;
    FileList picks;
    V extracted; // what the extract writes, as treeOf shows it
    V left;      // what the archive holds after the delete
};

TEST_P(TarChangeTest, EachNameIsThatEntryAloneOnExtractAndDelete) {
    for (const char *f : {"top.txt", "dir/a.txt", "dir/b.txt", "dir/sub/c.txt"})
        writeFile(dir / (std::string("src/") + f), f);
    // Appended, not "a" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
    const std::string archive = dir / std::string("a").append(GetParam());
    ASSERT_EQ(runTool({"tar", "-caf", archive, "-C", dir / "src", "dir", "top.txt"}).status, 0);
    const std::string whole = readFile(archive);
    const V all = {"dir/", "dir/a.txt", "dir/b.txt", "dir/sub/", "dir/sub/c.txt", "top.txt"};
    const ExactPick picks[] = {
        {"folder and a file beneath", FileList::literal({"dir/", "dir/a.txt"}), {"dir/", "dir/a.txt"},
         {"dir/b.txt", "dir/sub/", "dir/sub/c.txt", "top.txt"}},
        {"folder alone", FileList::literal({"dir/sub/"}), {"dir/", "dir/sub/"},
         {"dir/", "dir/a.txt", "dir/b.txt", "dir/sub/c.txt", "top.txt"}},
        {"every name beneath a folder",
         FileList::literal({"dir/", "dir/a.txt", "dir/b.txt", "dir/sub/", "dir/sub/c.txt"}),
         {"dir/", "dir/a.txt", "dir/b.txt", "dir/sub/", "dir/sub/c.txt"}, {"top.txt"}},
        {"typed pattern", FileList::typed("dir/sub/*"), {"dir/", "dir/sub/", "dir/sub/c.txt"},
         {"dir/", "dir/a.txt", "dir/b.txt", "dir/sub/", "top.txt"}},
    };
    for (const ExactPick &pick : picks) {
        SCOPED_TRACE(pick.name);
        writeFile(archive, whole);
        EXPECT_EQ(sorted(listedNames(ctx, archive)), all);
        const std::string out = dir / "out";
        fs::remove_all(out);
        archivers::Options o;
        o.restoreDirs = true;
        OpResult r = archivers::extractFiles(ctx, archive, pick.picks, out, o);
        EXPECT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(treeOf(out), pick.extracted);
        for (const std::string &f : pick.extracted) {
            if (f.back() != '/') {
                EXPECT_EQ(readFile(out + "/" + f), f);
            }
        }

        r = archivers::deleteFiles(ctx, archive, pick.picks);
        EXPECT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(sorted(listedNames(ctx, archive)), pick.left);
    }
}

// Run as root (as these tests are), tar makes devices and FIFOs, keeps
// setuid, setgid and sticky bits and the archive's owners, and a "./" entry
// changes the target folder. An extract makes regular files and folders of
// the user's own, leaves the target folder as it was, and names the entries
// it did not make.
TEST(TarSpecialEntries, OnlyFilesAndFoldersOfTheUsersOwnAreMade) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes devices: an extract as anyone else cannot";
    TempDir dir;
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
    const fs::path src = dir / "src";
    fs::create_directories(src / "sticky");
    writeFile(src / "plain.txt", "plain\n");
    writeFile(src / "suid", "suid\n");
    writeFile(src / "sgid", "sgid\n");
    ASSERT_EQ(::chmod((src / "suid").c_str(), 04755), 0);
    ASSERT_EQ(::chmod((src / "sgid").c_str(), 02755), 0);
    ASSERT_EQ(::chmod((src / "sticky").c_str(), 01777), 0);
    ASSERT_EQ(::chmod(src.c_str(), 0777), 0);
    ASSERT_EQ(::mknod((src / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::mkfifo((src / "fifo").c_str(), 0666), 0);
    const std::string archive = dir / "special.tar";
    ASSERT_EQ(runTool({"tar", "--owner=1234", "--group=1234", "-cf", archive, "-C", src, "."}).status, 0);
    listedNames(ctx, archive);

    const struct {
        const char *name;
        FileList picks;
        V made;      // as treeOf shows it
        V notMade;   // named in the notice
    } cases[] = {
        {"every entry", FileList(), {"plain.txt", "sgid", "sticky/", "suid"}, {"./fifo", "./null"}},
        {"picked", FileList::literal({"./", "./null", "./suid"}), {"suid"}, {"./null"}},
        {"specials only", FileList::literal({"./fifo"}), {}, {"./fifo"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = dir / "out";
        fs::remove_all(out);
        fs::create_directory(out);
        ASSERT_EQ(::chmod(out.c_str(), 0750), 0);
        const OpResult r = archivers::extractFiles(ctx, archive, c.picks, out, {});
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(treeOf(out), c.made);
        for (const std::string &entry : c.notMade)
            EXPECT_NE(r.notice.find("\n" + entry), std::string::npos) << r.notice;
        struct stat st {};
        ASSERT_EQ(::lstat(out.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0750u) << "the target folder's mode changed";
        EXPECT_EQ(st.st_uid, ::getuid()) << "the target folder's owner changed";
        for (const std::string &f : c.made) {
            ASSERT_EQ(::lstat((out / f).c_str(), &st), 0) << f;
            EXPECT_EQ(st.st_mode & 07000, 0u) << f;
            EXPECT_EQ(st.st_uid, ::getuid()) << f;
            EXPECT_EQ(st.st_gid, ::getgid()) << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Compressions, TarChangeTest,
                         ::testing::Values(".tar", ".tar.gz", ".tbz2", ".tar.xz", ".tar.zst"),
                         suffixTestName);

} // namespace
} // namespace archivers_tests

namespace archivers_tests {
namespace {

// An archive damaged half way: the entries the program listed before the
// damage are the list, in its order, and the failure is in its words.
class DamagedHalfWayTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { ASSERT_TRUE(work.ok()); }
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
};

TEST_P(DamagedHalfWayTest, ListsTheEntriesBeforeTheDamageAndTheProgramsWords) {
    // Files that do not compress, so that half the archive is half of them.
    V names;
    std::uint32_t seed = 12345;
    // bzip2 packs 900 kB at a time: two blocks and more.
    for (int i = 0; i < 60; ++i) {
        const std::string content = testing_support::incompressible(32768, seed);
        names.push_back("file " + std::to_string(100 + i) + ".bin");
        writeFile(dir / ("src/" + names.back()), content);
    }
    const std::string whole = dir / ("whole" + std::string(GetParam()));
    V create = {"tar", "-caf", whole, "-C", dir / "src", "--"};
    create.insert(create.end(), names.begin(), names.end());
    ASSERT_EQ(runTool(create).status, 0);
    EXPECT_EQ(listedNames(ctx, whole), names);

    const std::string archive = dir / ("damaged" + std::string(GetParam()));
    const std::string bytes = readFile(whole);
    writeFile(archive, bytes.substr(0, bytes.size() / 2));
    const archivers::ListingRun l = archivers::listContents(ctx, archive);
    EXPECT_FALSE(l.result.ok());
    EXPECT_NE(l.result.detail.find("ended with exit status"), std::string::npos) << l.result.detail;
    // tar's own words about the end it met, or its decompressor's.
    EXPECT_NE(l.result.detail.find("tar: "), std::string::npos) << l.result.detail;
    ASSERT_TRUE(l.built) << l.result.detail;
    const V rows = archivers::readContentsList(work.contentsListPath());
    V shown;
    for (const archivers::Entry &e : *l.entries)
        archivers::appendContentsLine(shown.emplace_back(), e);
    EXPECT_EQ(shown, rows); // the window gets the contents list's entries
    V listed;
    for (const std::string &line : rows)
        listed.push_back(archivers::entryNameOf(line));
    // About half: the entries before the cut, each whole, in the archive's order.
    EXPECT_GE(listed.size(), 10u);
    EXPECT_LT(listed.size(), names.size());
    EXPECT_EQ(listed, V(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(listed.size())));
}

INSTANTIATE_TEST_SUITE_P(Compressions, DamagedHalfWayTest,
                         ::testing::Values(".tar", ".tar.gz", ".tar.bz2", ".tar.xz", ".tar.zst"),
                         suffixTestName);

// On the real programs: a packed size shows only where it is the entry's
// own. 7z -ms=e puts the two .txt files in one block and the .bin in one
// of its own; a compressed tar has no packed size per entry.
TEST_F(DamagedHalfWayTest, APackedSizeIsShownOnlyWhereItIsTheEntrysOwn) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "line " + std::to_string(i) + "\n";
    writeFile(dir / "src/a.txt", text);
    writeFile(dir / "src/b.txt", text + text);
    std::uint32_t seed = 7;
    writeFile(dir / "src/c.bin", testing_support::incompressible(3000, seed));
    writeFile(dir / "src/zero", "");
    const V names{"a.txt", "b.txt", "c.bin", "zero"};
    const struct {
        const char *archive;
        V create;
        std::map<std::string, bool> packedShown; // by entry
    } cases[] = {
        {"solid.7z", {"7z", "a", "-bd", "-ms=e"}, {{"a.txt", false}, {"b.txt", false}, {"c.bin", true}, {"zero", true}}},
        {"files.7z", {"7z", "a", "-bd", "-ms=off"}, {{"a.txt", true}, {"b.txt", true}, {"c.bin", true}, {"zero", true}}},
        {"a.tar.gz", {"tar", "-czf"}, {{"a.txt", false}, {"b.txt", false}, {"c.bin", false}, {"zero", false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        const std::string archive = dir / c.archive;
        V create = c.create;
        create.push_back(archive);
        create.push_back("--");
        create.insert(create.end(), names.begin(), names.end());
        {
            testing_support::ScopedCwd cwd(dir / "src");
            ASSERT_EQ(runTool(create).status, 0);
        }
        EXPECT_EQ(sorted(listedNames(ctx, archive)), names);
        for (const std::string &line : archivers::readContentsList(work.contentsListPath())) {
            const auto row = archivers::splitContentsLine(line);
            ASSERT_TRUE(row) << line;
            EXPECT_EQ(!row->size.empty(), c.packedShown.at(row->name)) << line;
            EXPECT_FALSE(row->origSize.empty()) << line;
            if (!row->size.empty() && row->name != "zero") {
                EXPECT_LT(std::stoull(row->size), std::stoull(row->origSize) + 64) << line;
            }
        }
    }
}

// Extracted after the failed listing, as the window does: the entry the
// damage cut does not stay half-written, the one before it stays whole,
// and the message names the one removed.
TEST_P(DamagedHalfWayTest, ExtractRemovesTheEntryThatDidNotComeOutWhole) {
    std::uint32_t seed = 777;
    const std::string one = testing_support::incompressible(100000, seed);
    writeFile(dir / "src/one.bin", one);
    writeFile(dir / "src/big.bin", testing_support::incompressible(2 * 1024 * 1024, seed));
    ASSERT_EQ(runTool({"touch", "-d", "2001-01-01", dir / "src/one.bin", dir / "src/big.bin"}).status, 0);
    const std::string whole = dir / ("whole" + std::string(GetParam()));
    ASSERT_EQ(runTool({"tar", "-caf", whole, "-C", dir / "src", "--", "one.bin", "big.bin"}).status, 0);
    const std::string archive = dir / ("damaged" + std::string(GetParam()));
    const std::string bytes = readFile(whole);
    writeFile(archive, bytes.substr(0, bytes.size() * 6 / 10));
    const archivers::ListingRun l = archivers::listContents(ctx, archive);
    ASSERT_TRUE(l.built) << l.result.detail;
    ASSERT_EQ(l.entries->size(), 2u) << l.result.detail;

    FileList every;
    every.setEveryListedEntry(true);
    archivers::Options options;
    options.restoreDirs = true;
    const std::string out = dir / "out";
    const OpResult r = archivers::extractFiles(ctx, archive, every, out, options);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(readFile(out + "/one.bin"), one);
    EXPECT_FALSE(fs::exists(out + "/big.bin")) << "the half-written entry stays";
    EXPECT_NE(r.detail.find("did not come out whole and were removed:\n  big.bin"), std::string::npos) << r.detail;
}

// A run that lists nothing before it fails builds no list.
TEST_F(DamagedHalfWayTest, NothingListedIsNoList) {
    writeFile(dir / "a.tar.gz", "not gzip at all");
    const archivers::ListingRun l = archivers::listContents(ctx, dir / "a.tar.gz");
    EXPECT_FALSE(l.result.ok());
    EXPECT_FALSE(l.built);
    EXPECT_TRUE(!l.entries || l.entries->empty());
}

} // namespace
} // namespace archivers_tests

namespace archivers_tests {
namespace {

// Cancel is taken inside the unpack and the pack of a compressed tar's
// change too: the archive is byte for byte as it was and the copies beside
// it are gone. (zstd unpacks and packs these 2 MiB before it is first asked:
// its row of the conformance table cancels it between the steps.)
class TarStepCancelTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { ASSERT_TRUE(work.ok()); }
    std::vector<std::string> besideTheArchive() { return namesIn(dir.path()); }
    TempDir dir;
    platform::WorkDirectory work;
    TestProfile profile;
    archivers::ProcessRunner runner;
};

// Cancels at its nth question, or once a file ending so stands in the folder.
class CancelWhen : public archivers::RunControl {
public:
    CancelWhen(int nth, std::string folder, std::string ending)
        : nth_(nth), folder_(std::move(folder)), ending_(std::move(ending)) {}
    bool cancelRequested() override {
        if (nth_ > 0 && ++asked_ >= nth_)
            return true;
        if (ending_.empty())
            return false;
        for (const auto &e : fs::directory_iterator(folder_))
            if (e.path().filename().string().ends_with(ending_))
                return true;
        return false;
    }
    void entry(std::string_view) override {}

private:
    int nth_;
    int asked_ = 0;
    std::string folder_, ending_;
};

TEST_P(TarStepCancelTest, ACancelInsideTheUnpackOrThePackLeavesTheArchive) {
    // Big enough that neither step ends before it is first asked.
    std::uint32_t seed = 7;
    const std::string content = testing_support::incompressible(2 << 20, seed);
    writeFile(dir / "src/big.bin", content);
    // Appended, not "a" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
    const std::string archive = dir / std::string("a").append(GetParam());
    ASSERT_EQ(runTool({"tar", "-caf", archive, "-C", dir / "src", "big.bin"}).status, 0);
    writeFile(dir / "new.txt", "new\n");
    const std::string before = readFile(archive);
    const V around = besideTheArchive();
    testing_support::ScopedCwd cwd(dir.path());

    const struct {
        const char *step;
        CancelWhen control;
        const char *command; // of the step the cancel came in
    } cases[] = {
        // Its first question is before the unpack starts, the second while it runs.
        {"unpack", CancelWhen(2, "", ""), " -dc"},
        {"pack", CancelWhen(0, dir.path(), ".packed"), " -c"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.step);
        archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath(),
                                       &c.control};
        const OpResult r = archivers::addFiles(ctx, archive, FileList::literal({"new.txt"}), {});
        EXPECT_TRUE(r.cancelled) << r.detail;
        EXPECT_NE(r.command.find(c.command), std::string::npos) << r.command;
        EXPECT_TRUE(readFile(archive) == before) << "the archive changed";
        EXPECT_EQ(besideTheArchive(), around);
    }
}


// A 7z killed during an add (not by Cancel) leaves its temporary file
// beside the archive ("a.7z.tmp", or "a.7z.tmp1" when that name is taken):
// the failed add removes the one its run made, never a file of that name
// that was there before.
TEST(SevenZipKilled, TheTemporaryFileOfItsRunIsRemovedAndNoOther) {
    TempDir dir;
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    TestProfile profile;
    archivers::ProcessRunner runner;
    std::uint32_t seed = 3;
    writeFile(dir / "big.bin", testing_support::incompressible(48 << 20, seed));
    writeFile(dir / "a.txt", "a\n");
    const std::string archive = dir / "a.7z";
    ASSERT_EQ(runTool({"7z", "a", "-bd", archive, dir / "a.txt"}).status, 0);
    writeFile(dir / "a.7z.tmp", "the user's own\n");
    const std::string before = readFile(archive);

    // Kills 7z once its temporary file is there.
    struct KillWhenWriting : archivers::RunControl {
        explicit KillWhenWriting(fs::path tmp) : tmp_(std::move(tmp)) {}
        bool cancelRequested() override {
            if (!killed && fs::exists(tmp_))
                if (const pid_t pid = testing_support::childOf(::getpid(), "7z"); pid > 0)
                    killed = ::kill(pid, SIGKILL) == 0;
            return false;
        }
        void entry(std::string_view) override {}
        fs::path tmp_;
        bool killed = false;
    } control(dir / "a.7z.tmp1");
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath(), &control};
    testing_support::ScopedCwd cwd(dir.path());
    const OpResult r = archivers::addFiles(ctx, archive, FileList::literal({"big.bin"}), {});
    ASSERT_TRUE(control.killed) << "7z ended before it was killed";
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.cancelled);
    EXPECT_FALSE(fs::exists(dir / "a.7z.tmp1")) << "its run's temporary file stayed";
    EXPECT_EQ(readFile(dir / "a.7z.tmp"), "the user's own\n");
    EXPECT_TRUE(readFile(archive) == before);
}

INSTANTIATE_TEST_SUITE_P(Compressions, TarStepCancelTest,
                         ::testing::Values(".tar.gz", ".tar.bz2", ".tar.xz"),
                         suffixTestName);

} // namespace
} // namespace archivers_tests

namespace archivers_tests {
namespace {

// 7z reads an archive name with wildcards as a pattern unless told not to:
// "*.7z" would list and test its neighbours "a.7z" and "b.7z" with it (and
// fail on "b.7z", which is no archive). Every run takes the name literally.
TEST(SevenZipArchiveNames, AnArchiveNamedWithWildcardsIsThatFileAlone) {
    for (const char *named : {"*.7z", "?.7z"}) {
        SCOPED_TRACE(named);
        TempDir dir;
        platform::WorkDirectory work;
        ASSERT_TRUE(work.ok());
        TestProfile profile;
        archivers::ProcessRunner runner;
        archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
        writeFile(dir / "src/wanted.txt", "w");
        writeFile(dir / "src/neighbour.txt", "n");
        const std::string archive = dir / named;
        ASSERT_EQ(runTool({"7z", "a", "-bd", "-spd", "--", archive, dir / "src/wanted.txt"}).status, 0);
        ASSERT_EQ(runTool({"7z", "a", "-bd", "-spd", "--", dir / "a.7z", dir / "src/neighbour.txt"}).status, 0);
        writeFile(dir / "b.7z", "not an archive");

        EXPECT_EQ(listedNames(ctx, archive), V{"wanted.txt"});
        const OpResult tested = archivers::testArchive(ctx, archive).result;
        EXPECT_TRUE(tested.ok()) << tested.detail;
        const std::string out = dir / "out";
        archivers::extractFiles(ctx, archive, FileList(), out, {});
        EXPECT_EQ(treeOf(out), V{"wanted.txt"});
    }
}

// 7z lists a line feed in a name as '_': "new\nline.txt" and "new_line.txt"
// stand on two rows alike, and the name of either reaches "new_line.txt"
// only. Extract and delete of that name are refused, in words, and nothing
// is touched; the other entries go on as ever.
TEST(SevenZipNames, ANameListedForTwoEntriesIsRefused) {
    TempDir dir;
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
    const V names = {"new\nline.txt", "new_line.txt", "other.txt"};
    for (const std::string &n : names)
        writeFile(dir / ("src/" + n), n);
    const std::string archive = dir / "a.7z";
    {
        testing_support::ScopedCwd cwd(dir / "src");
        V argv{"7z", "a", "-bd", "-spd", "--", archive};
        argv.insert(argv.end(), names.begin(), names.end());
        ASSERT_EQ(runTool(argv).status, 0);
    }
    EXPECT_EQ(sorted(listedNames(ctx, archive)), (V{"new_line.txt", "new_line.txt", "other.txt"}));
    const std::string before = readFile(archive);
    const std::string out = dir / "out";
    const std::string refusal = "The name \"new_line.txt\" stands on 2 rows: the archiver lists a line feed in a "
                                "name as '_', so the name may not be the entry's own, and it cannot pick one of "
                                "them. Nothing was done.";
    const FileList alone = FileList::literal({"new_line.txt"});
    const FileList withAnother = FileList::literal({"other.txt", "new_line.txt"});
    for (const FileList &picks : {alone, withAnother}) {
        const OpResult extracted = archivers::extractFiles(ctx, archive, picks, out, {});
        EXPECT_FALSE(extracted.ok());
        EXPECT_EQ(extracted.detail, refusal);
        EXPECT_FALSE(fs::exists(out));
        const OpResult deleted = archivers::deleteFiles(ctx, archive, picks);
        EXPECT_FALSE(deleted.ok());
        EXPECT_EQ(deleted.detail, refusal);
        EXPECT_TRUE(readFile(archive) == before) << "the archive changed";
    }
    const OpResult other = archivers::extractFiles(ctx, archive, FileList::literal({"other.txt"}), out, {});
    EXPECT_TRUE(other.ok()) << other.detail;
    EXPECT_EQ(treeOf(out), V{"other.txt"});
}

} // namespace
} // namespace archivers_tests
