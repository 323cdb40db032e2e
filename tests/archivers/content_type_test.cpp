// Archives under other names: a file whose extension names no archive kind
// is taken by how it starts, and then every operation works on it under its
// own name (zip must not write "<name>.zip" beside it).
#include <gtest/gtest.h>

#include <filesystem>

#include "archivers/archive_type.h"
#include "archivers_test_support.h"
#include "platform/work_dir.h"

namespace archivers_tests {
namespace {

namespace fs = std::filesystem;
using archivers::ArchiveKind;
using archivers::ArchiveKindOf;
using testing_support::writeFile;
using V = std::vector<std::string>;

// A level-0 LHA header as far as the method: size, checksum, "-lh5-".
const std::string kLhaHead = std::string("\x22\x00", 2) + "-lh5-" + std::string(20, '\0');
// A RAR 5 archive's marker (no program here writes RAR).
const std::string kRarHead = std::string("Rar!\x1A\x07\x01\x00", 8) + std::string(24, '\0');
// The end record of a ZIP archive with no entries.
const std::string kEmptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');

struct ContentCase {
    const char *name;
    const char *file;    // under the test's directory
    const char *content; // "zip", "tar", "7z": made by that program; "lha", "emptyzip", "rar": the
                         // bytes above; else the text
    ArchiveKind kind;

    friend void PrintTo(const ContentCase &c, std::ostream *os) { *os << c.name; }
};

class ContentTypeTest : public ::testing::TestWithParam<ContentCase> {
protected:
    TempDir dir;
};

TEST_P(ContentTypeTest, KindOfAnExistingFile) {
    const ContentCase &c = GetParam();
    const std::string path = dir / c.file;
    const std::string content = c.content;
    if (content == "zip") {
        writeFile(dir / "entry.txt", "text\n");
        ASSERT_EQ(runTool({"zip", "-q", "-j", path, dir / "entry.txt"}).status, 0);
    } else if (content == "tar") {
        writeFile(dir / "entry.txt", "text\n");
        ASSERT_EQ(runTool({"tar", "-cf", path, "-C", dir.path().string(), "entry.txt"}).status, 0);
    } else if (content == "7z") {
        writeFile(dir / "entry.txt", "text\n");
        ASSERT_EQ(runTool({"7z", "a", "-bd", path, dir / "entry.txt"}).status, 0);
    } else if (content == "dir") {
        fs::create_directories(path);
    } else {
        writeFile(path, content == "lha"        ? kLhaHead
                        : content == "emptyzip" ? kEmptyZip
                        : content == "rar"      ? kRarHead
                                                : content);
    }
    EXPECT_EQ(ArchiveKindOf(path), c.kind);
}

const ContentCase kContentCases[] = {
    {"Jar", "a.jar", "zip", archivers::ARCHIVE_ZIP},
    {"Wheel", "pkg-1.0-py3-none-any.whl", "zip", archivers::ARCHIVE_ZIP},
    {"Epub", "book.epub", "zip", archivers::ARCHIVE_ZIP},
    {"OpenDocument", "letter.odt", "zip", archivers::ARCHIVE_ZIP},
    {"Docx", "Letter.DOCX", "zip", archivers::ARCHIVE_ZIP},
    {"Xlsx", "sheet.xlsx", "zip", archivers::ARCHIVE_ZIP},
    {"Apk", "app.apk", "zip", archivers::ARCHIVE_ZIP},
    {"ComicBook", "issue 1.cbz", "zip", archivers::ARCHIVE_ZIP},
    {"Xpi", "addon.xpi", "zip", archivers::ARCHIVE_ZIP},
    {"EmptyZipArchive", "empty.jar", "emptyzip", archivers::ARCHIVE_ZIP},
    {"LhaUnderAnotherName", "old.lha", "lha", archivers::ARCHIVE_LHA},
    {"ComicBookTar", "issue 2.cbt", "tar", archivers::ARCHIVE_TAR},
    {"ComicBookSevenZip", "issue 3.cb7", "7z", archivers::ARCHIVE_7Z},
    {"ComicBookRar", "issue 4.cbr", "rar", archivers::ARCHIVE_RAR},
    {"TextNamedJar", "notes.jar", "just text, not an archive\n", archivers::ARCHIVE_UNKNOWN},
    {"EmptyFile", "nothing.jar", "", archivers::ARCHIVE_UNKNOWN},
    {"ShorterThanAHeader", "short.jar", "PK", archivers::ARCHIVE_UNKNOWN},
    {"ZipWithoutExtension", "archive", "zip", archivers::ARCHIVE_UNKNOWN},
    {"ZipHiddenFileWithoutExtension", ".archive", "zip", archivers::ARCHIVE_UNKNOWN},
    {"DirectoryNamedJar", "classes.jar", "dir", archivers::ARCHIVE_UNKNOWN},
    {"TextNamedZipStaysZip", "a.zip", "text\n", archivers::ARCHIVE_ZIP},
};

INSTANTIATE_TEST_SUITE_P(Files, ContentTypeTest, ::testing::ValuesIn(kContentCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ContentType, MissingFileIsUnknownAndNeverNamedByItsContent) {
    TempDir dir;
    EXPECT_EQ(ArchiveKindOf(dir / "absent.jar"), archivers::ARCHIVE_UNKNOWN);
    EXPECT_EQ(archivers::ContentType(dir / "a.zip"), archivers::ARCHIVE_UNKNOWN);
}

// The whole round on real zip and unzip with a .docx: listed, added to,
// deleted from, extracted, and the archive keeps its name.
TEST(ContentType, EveryOperationWorksOnAZipNamedDocx) {
    TempDir dir;
    platform::WorkDirectory work;
    ASSERT_TRUE(work.ok());
    TestProfile profile;
    archivers::ProcessRunner runner;
    archivers::ArchiverContext ctx{profile.ini(), runner, work.capturePath(), work.contentsListPath()};
    const std::string archive = dir / "report.docx";
    writeFile(dir / "word.xml", "<w/>\n");
    writeFile(dir / "added.txt", "added\n");
    {
        testing_support::ScopedCwd cwd(dir.path());
        ASSERT_EQ(runTool({"zip", "-q", archive, "word.xml"}).status, 0);
        EXPECT_EQ(listedNames(ctx, archive), (V{"word.xml"}));

        ASSERT_TRUE(archivers::addFiles(ctx, archive, archivers::FileList::literal({"added.txt"}), {}).ok());
        EXPECT_EQ(sorted(entriesOf(archive)), (V{"added.txt", "word.xml"}));
        ASSERT_TRUE(archivers::deleteFiles(ctx, archive, archivers::FileList::literal({"word.xml"})).ok());
        EXPECT_EQ(entriesOf(archive), (V{"added.txt"}));
    }
    const std::string out = dir / "out";
    fs::create_directories(out);
    ASSERT_TRUE(archivers::extractFiles(ctx, archive, archivers::FileList::literal({"added.txt"}), out, {}).ok());
    EXPECT_EQ(testing_support::readFile(out + "/added.txt"), "added\n");
    EXPECT_FALSE(fs::exists(archive + ".zip"));
}

} // namespace
} // namespace archivers_tests
