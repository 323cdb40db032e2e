// The kind of an archive by its name, and which back-end an operation goes
// to: by kind, and for ZIP archives by the "InfoZIP" setting read anew on
// every call.
#include <gtest/gtest.h>

#include "archivers/archive_type.h"
#include "archivers_test_support.h"

namespace archivers_tests {
namespace {

using archivers::ArchiveKind;
using archivers::ArchiveType;

// Checks two decisions the archiver layer takes from an archive's name: which kind it is, and
// which program an operation then starts. The first half runs a table of paths through
// ArchiveType, one named test for each row. The second half gives the operations a recording
// runner, so it can read the program and first option from the last recorded call while no
// archiver is started and no archive has to exist.
struct KindCase {
    const char *name;
    const char *path;
    ArchiveKind kind;

    friend void PrintTo(const KindCase &c, std::ostream *os) { *os << c.name; }
};

class ArchiveTypeTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ArchiveTypeTest, KindComesFromTheTextAfterTheLastDot) {
    EXPECT_EQ(ArchiveType(GetParam().path), GetParam().kind);
}

const KindCase kKindCases[] = {
    {"NoDot", "/home/user/archive", archivers::ARCHIVE_UNKNOWN},
    {"DotOnlyInADirectory", "/dir.d/file", archivers::ARCHIVE_UNKNOWN},
    {"LhaInsideAZipNamedDirectory", "/zips.zip/a.lzh", archivers::ARCHIVE_LHA},
    {"ZipInsideAnLhaNamedDirectory", "/a.lzh/b.zip", archivers::ARCHIVE_ZIP},
    {"QuotedPathWithBlank", "\"/my files/a.zip\"", archivers::ARCHIVE_ZIP},
    {"UpperCaseZip", "/X/A.ZIP", archivers::ARCHIVE_ZIP},
    {"MixedCaseLha", "/x/Data.LzH", archivers::ARCHIVE_LHA},
    {"ZipxIsNotZip", "A.ZIPX", archivers::ARCHIVE_UNKNOWN},
    {"LzhxIsNotLha", "/x/a.lzhx", archivers::ARCHIVE_UNKNOWN},
    {"ExtensionEndingInZip", "/x/a.gzip", archivers::ARCHIVE_UNKNOWN},
    {"FileWithoutDotInAZipNamedDirectory", "/x/old.zip/notes", archivers::ARCHIVE_UNKNOWN},
    {"FileWithoutDotInAnLhaNamedDirectory", "/x/old.lzh/notes", archivers::ARCHIVE_UNKNOWN},
    {"OldLhaIsUnknown", "A.LZH.OLD", archivers::ARCHIVE_UNKNOWN},
    {"ZipThenAnotherExtension", "/x/a.zip.txt", archivers::ARCHIVE_UNKNOWN},
    {"BlanksAndTabsAround", "  /x/a.zip\t", archivers::ARCHIVE_ZIP},
    {"OtherArchiveKind", "/x/a.cab", archivers::ARCHIVE_UNKNOWN},
    {"CompressedTar", "/x/a.tar.gz", archivers::ARCHIVE_TAR},
    {"CompressedTarShortName", "/x/a.TGZ", archivers::ARCHIVE_TAR},
    {"ZstdTar", "/x/a.tar.zst", archivers::ARCHIVE_TAR},
    {"XzTarUpperCase", "/x/A.TAR.XZ", archivers::ARCHIVE_TAR},
    {"PlainTar", "/x/a.tar", archivers::ARCHIVE_TAR},
    {"SingleGzipFile", "/x/notes.txt.gz", archivers::ARCHIVE_GZIP},
    {"SingleBzip2File", "/x/notes.txt.BZ2", archivers::ARCHIVE_BZIP2},
    {"SingleXzFile", "/x/notes.xz", archivers::ARCHIVE_XZ},
    {"SingleLzmaFile", "/x/notes.lzma", archivers::ARCHIVE_COMPRESSED},
    {"SingleZstdFile", "/x/notes.txt.zst", archivers::ARCHIVE_ZSTD},
    {"ZstdTarShortName", "/x/a.tzst", archivers::ARCHIVE_TAR},
    {"SevenZip", "/x/a.7z", archivers::ARCHIVE_7Z},
    {"Rar", "/x/A.RAR", archivers::ARCHIVE_RAR},
    {"NewFormatsMatchTheirExtensionsWhole", "/x/picture.targa", archivers::ARCHIVE_UNKNOWN},
    {"NoSevenZipInsideAnotherExtension", "/x/a.7zip", archivers::ARCHIVE_UNKNOWN},
    {"Empty", "", archivers::ARCHIVE_UNKNOWN},
};

// Each row's name becomes part of its test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, ArchiveTypeTest, ::testing::ValuesIn(kKindCases),
                         [](const auto &info) { return std::string(info.param.name); });

class DispatchTest : public ::testing::Test {
protected:
    TestProfile profile;
    RecordingRunner runner;
    // Must stay below profile and runner: members are built in the order they are declared, and
    // this initializer uses both.
    archivers::ArchiverContext ctx{profile.ini(), runner, "/tmp/capture", "/tmp/contents"};

    // The program and first option of the listing command that ran last.
    std::vector<std::string> lastListing() {
        // back() on an empty vector is undefined; an empty result makes the comparison fail with a
        // readable message instead.
        if (runner.calls.empty())
            return {};
        const auto &argv = runner.calls.back().argv;
        return {argv.at(0), argv.at(1)};
    }
};

TEST_F(DispatchTest, InfoZipSettingChoosesTheZipBackEndOnEveryCall) {
    // The two settings get different names so that argv[0] alone tells the back-ends apart: the
    // PKZIP style lists with the Zipper program, Info-ZIP with the UnZipper.
    profile.set("Zipper", "ZIP.EXE");
    profile.set("UnZipper", "UNZIP.EXE");
    using V = std::vector<std::string>;

    // A fresh installation has no key: Info-ZIP, which Debian ships.
    ASSERT_TRUE(archivers::listArchive(ctx, "/x/a.zip").ok());
    EXPECT_EQ(lastListing(), (V{"UNZIP.EXE", "-qv"}));

    profile.set("InfoZIP", "0");
    ASSERT_TRUE(archivers::listArchive(ctx, "/x/a.zip").ok());
    EXPECT_EQ(lastListing(), (V{"ZIP.EXE", "-vb"}));

    profile.set("InfoZIP", "1");
    ASSERT_TRUE(archivers::listArchive(ctx, "/x/a.zip").ok());
    EXPECT_EQ(lastListing(), (V{"UNZIP.EXE", "-qv"}));

    // LHA archives do not look at the setting.
    profile.set("LHAer", "LH.EXE");
    profile.set("InfoZIP", "0");
    ASSERT_TRUE(archivers::listArchive(ctx, "/x/a.lzh").ok());
    EXPECT_EQ(lastListing(), (V{"LH.EXE", "L"}));
}

TEST_F(DispatchTest, UnknownKindRunsNothingAndFails) {
    const std::string archive = "/x/a.cab";
    const archivers::FileList files = archivers::FileList::typed("a.txt");
    EXPECT_FALSE(archivers::listArchive(ctx, archive).ok());
    EXPECT_FALSE(archivers::parseArchiveListing(ctx, archive));
    EXPECT_FALSE(archivers::addFiles(ctx, archive, files, {}).ok());
    EXPECT_FALSE(archivers::deleteFiles(ctx, archive, files).ok());
    EXPECT_FALSE(archivers::extractFiles(ctx, archive, files, "/tmp", {}).ok());
    EXPECT_FALSE(archivers::makeExe(ctx, archive).ok());
    // The recorder reports exit status 0 for whatever it is given, so the failures above have to
    // come from the dispatch itself, and this proves that no command was tried on the way.
    EXPECT_TRUE(runner.calls.empty());
}

} // namespace
} // namespace archivers_tests
