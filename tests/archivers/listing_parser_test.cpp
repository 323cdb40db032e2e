// The listing parser against listings as the archivers print them (real
// `unzip -v` output recorded from archives made for it; PKZIP-style and LH
// listings written in their documented layouts), and the contents list file
// it writes and the list reads back.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <set>
#include <sstream>

#include "archivers/backend.h"
#include "archivers/contents_list.h"
#include "archivers/listing_parser.h"
#include "archivers_test_support.h"

namespace archivers_tests {
namespace {

using archivers::Backend;
using testing_support::readFile;
using testing_support::readLines;
using testing_support::writeFile;

std::string parse(const Backend &backend, const std::string &listing) {
    std::istringstream in(listing);
    std::ostringstream out;
    archivers::parseListing(backend.listing, in, out);
    return out.str();
}

std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joinLines(const std::vector<std::string> &lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += lines[i] + "\n";
    return text;
}

struct GoldenCase {
    const char *name;
    const Backend &(*backend)();
    const char *listing;  // what the archiver printed
    const char *contents; // the contents list expected from it

    friend void PrintTo(const GoldenCase &c, std::ostream *os) { *os << c.name; }
};

class GoldenListingTest : public ::testing::TestWithParam<GoldenCase> {
protected:
    const Backend &backend() const { return GetParam().backend(); }
    std::string listing() const { return readFile(dataPath(GetParam().listing)); }
    std::string expected() const { return readFile(dataPath(GetParam().contents)); }
};

TEST_P(GoldenListingTest, WritesOneContentsLinePerEntry) {
    ASSERT_FALSE(listing().empty());
    TempDir dir;
    const std::string contents = dir / "fv.lst";
    writeFile(contents, "left over from the last archive\n");
    ASSERT_TRUE(archivers::parseListingFile(backend().listing, dataPath(GetParam().listing), contents));
    EXPECT_EQ(readFile(contents), expected());
}

TEST_P(GoldenListingTest, CarriageReturnsAtLineEndsChangeNothing) {
    std::string crlf;
    for (const auto &line : splitLines(listing()))
        crlf += line + "\r\n";
    EXPECT_EQ(parse(backend(), crlf), expected());
}

// A capture file can end anywhere (the archiver was killed, the disk was
// full). The entries that arrived whole are kept; a line without its line
// end may have lost the end of its name, so it is not one of them.
TEST_P(GoldenListingTest, TruncatedListingGivesExactlyTheCompleteEntries) {
    const std::vector<std::string> lines = splitLines(listing());
    const std::vector<std::string> rows = splitLines(expected());
    std::size_t start = 0;
    while (start < lines.size() && lines[start].find("---") == std::string::npos)
        ++start;
    ASSERT_LT(start + rows.size(), lines.size());
    for (std::size_t kept = 0; kept < rows.size(); ++kept) {
        const std::string head = joinLines(lines, start + 1 + kept);
        const std::string &next = lines[start + 1 + kept];
        const std::string want = joinLines(rows, kept);
        SCOPED_TRACE("cut in entry " + std::to_string(kept + 1));
        EXPECT_EQ(parse(backend(), head + next.substr(0, next.size() / 2)), want);
        EXPECT_EQ(parse(backend(), head + next.substr(0, next.size() - 1)), want);
        EXPECT_EQ(parse(backend(), head + next), want);
        EXPECT_EQ(parse(backend(), head + next + "\n"), joinLines(rows, kept + 1));
    }
}

const GoldenCase kGoldenCases[] = {
    // Blanks, wildcard characters, '^', a leading '-', quotes, a directory
    // entry, and Debian's totals rule after the table.
    {"InfoZipNames", archivers::infoZipBackend, "infozip-names.txt", "infozip-names.lst"},
    {"InfoZipEmptyTable", archivers::infoZipBackend, "infozip-empty-table.txt",
     "infozip-empty-table.lst"},
    {"InfoZipNameLongerThan255", archivers::infoZipBackend, "infozip-long-name.txt",
     "infozip-long-name.lst"},
    // The quiet listing of an archive whose comment is shaped like the table
    // (infozip-comment-v.txt shows the comment unzip -v prints first).
    {"InfoZipQuietListingOfACommentedArchive", archivers::infoZipBackend, "infozip-comment-qv.txt",
     "infozip-comment-qv.lst"},
    {"PkzipVb", archivers::pkzipBackend, "pkzip-vb.txt", "pkzip-vb.lst"},
    {"LhVsio", archivers::lhaBackend, "lh-vsio.txt", "lh-vsio.lst"},
    // One archive made by jlha, listed by both Unix LHa programs: blanks,
    // wildcard characters, a leading '-', leading blanks, non-ASCII, nested
    // folders. lhasa prints a '?' for each byte outside ASCII.
    {"LhasaNames", archivers::lhaUnixBackend, "lhasa-names.txt", "lhasa-names.lst"},
    {"JlhaNames", archivers::lhaUnixBackend, "jlha-names.txt", "jlha-names.lst"},
};

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenListingTest, ::testing::ValuesIn(kGoldenCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct EdgeCase {
    const char *name;
    const Backend &(*backend)();
    const char *listing;
    const char *contents;

    friend void PrintTo(const EdgeCase &c, std::ostream *os) { *os << c.name; }
};

class ListingEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ListingEdgeTest, ContentsHoldExactlyTheRealEntries) {
    EXPECT_EQ(parse(GetParam().backend(), GetParam().listing), GetParam().contents);
}

const EdgeCase kEdgeCases[] = {
    {"InfoZipPreambleThatLooksLikeAnEntry", archivers::infoZipBackend,
     "Archive:  a.zip\n"
     "       6  Stored        6   0% 1995-01-02 12:00 3915f9d0  from-the-comment.txt\n"
     " Length   Method    Size  Cmpr    Date    Time   CRC-32   Name\n"
     "--------  ------  ------- ---- ---------- ----- --------  ----\n"
     "       6  Stored        6   0% 1995-01-02 12:00 3915f9d0  a.txt\n"
     "--------          -------  ---                            -------\n"
     "       6                6   0%                            1 file\n",
     "a.txt*1995-01-02*6*6*0%\n"},
    {"InfoZipWarningBetweenTheMarkers", archivers::infoZipBackend,
     "Archive:  a.zip\n"
     "--------  ------  ------- ---- ---------- ----- --------  ----\n"
     "       6  Stored        6   0% 1995-01-02 12:00 3915f9d0  a.txt\n"
     "file #2:  bad zipfile offset (local header sig):  1234\n"
     "\n"
     "       7  Stored        7   0% 1995-01-02 12:00 ebab958d  b.txt\n"
     "--------          -------  ---                            -------\n",
     "a.txt*1995-01-02*6*6*0%\nb.txt*1995-01-02*7*7*0%\n"},
    {"InfoZipOlderEndRule", archivers::infoZipBackend,
     "--------  ------  ------- ---- ---------- ----- --------  ----\n"
     "       6  Stored        6   0% 1995-01-02 12:00 3915f9d0  a.txt\n"
     " ------          ------  ---                            -------\n"
     "       9  Stored        9   0% 1995-01-02 12:00 3915f9d0  after-the-end.txt\n",
     "a.txt*1995-01-02*6*6*0%\n"},
    // Only a line that starts with the rule ends the table, not an entry
    // whose name holds it.
    {"InfoZipNamesHoldingTheEndRules", archivers::infoZipBackend,
     "--------  ------  ------- ---- ---------- ----- --------  ----\n"
     "       1  Stored        1   0% 1995-01-02 12:00 e8b7be43  r--------          -------  ---.txt\n"
     "       1  Stored        1   0% 1995-01-02 12:00 06b9df6f  --------          -------  ---\n"
     "       1  Stored        1   0% 1995-01-02 12:00 71beeff9  old ------          ------  --- rule\n"
     "       1  Stored        1   0% 1995-01-02 12:00 06b9df6f  c.txt\n"
     "--------          -------  ---                            -------\n",
     "r--------          -------  ---.txt*1995-01-02*1*1*0%\n"
     "--------          -------  ---*1995-01-02*1*1*0%\n"
     "old ------          ------  --- rule*1995-01-02*1*1*0%\n"
     "c.txt*1995-01-02*1*1*0%\n"},
    // The name is everything after the two blanks behind the CRC: blanks at
    // either end are part of it (` lead.txt` is not `lead.txt`).
    {"InfoZipNameWithBlanksAtBothEnds", archivers::infoZipBackend,
     "--------  ------  ------- ---- ---------- ----- --------  ----\n"
     "       6  Stored        6   0% 1995-01-02 12:00 3915f9d0  my  notes.txt  \t \n"
     "       1  Stored        1   0% 1995-01-02 12:00 e8b7be43   lead.txt\n"
     "       1  Stored        1   0% 1995-01-02 12:00 71beeff9  lead.txt\n"
     "       1  Stored        1   0% 1995-01-02 12:00 06b9df6f  trail.txt \r\n"
     "       1  Stored        1   0% 1995-01-02 12:00 06b9df6f     \n"
     "--------          -------  ---                            -------\n",
     "my  notes.txt  \t *1995-01-02*6*6*0%\n"
     " lead.txt*1995-01-02*1*1*0%\n"
     "lead.txt*1995-01-02*1*1*0%\n"
     "trail.txt *1995-01-02*1*1*0%\n"
     "   *1995-01-02*1*1*0%\n"},
    {"InfoZipNoTable", archivers::infoZipBackend,
     "Archive:  e.zip\nwarning [e.zip]:  zipfile is empty\n", ""},
    {"PkzipPreambleThatLooksLikeAnEntry", archivers::pkzipBackend,
     "   1234  DeflatN    567  54%  01-02-95  12:00  1a2b3c4d --w-  BANNER.TXT\n"
     " ------  ------   ----- -----   ----    ----   -------- ----  ----\n"
     "   1234  DeflatN    567  54%  01-02-95  12:00  1a2b3c4d --w-  A.TXT\n"
     " ------          ------  ---                                  -------\n",
     "A.TXT*01-02-95*567*1234*54%\n"},
    {"PkzipEmptyTable", archivers::pkzipBackend,
     "Searching ZIP: A.ZIP\n"
     " ------  ------   ----- -----   ----    ----   -------- ----  ----\n"
     " ------          ------  ---                                  -------\n"
     "      0               0   0%                                        0\n",
     ""},
    {"PkzipWarningBetweenTheMarkers", archivers::pkzipBackend,
     " ------  ------   ----- -----   ----    ----   -------- ----  ----\n"
     "PKZIP: (W14) Warning! Incomplete entry: B.TXT\n"
     "   1234  DeflatN    567  54%  01-02-95  12:00  1a2b3c4d --w-  A.TXT\n"
     " ------          ------  ---                                  -------\n",
     "A.TXT*01-02-95*567*1234*54%\n"},
    // The InfoZIP rule alone is not the PKZIP table start.
    {"PkzipNeedsItsOwnStartRule", archivers::pkzipBackend,
     "--------  ------  ------- ---- ---------- ----- --------  ----\n"
     "   1234  DeflatN    567  54%  01-02-95  12:00  1a2b3c4d --w-  A.TXT\n",
     ""},
    {"LhStartRuleWithoutItsLeadingBlanks", archivers::lhaBackend,
     "--------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "      1234       567  46% 95-01-02 12:00:00 a--w  -lh5-  1A2B  A.TXT\n"
     "--------  --------  ---                                      ------\n",
     ""},
    {"LhRealStartAfterAnUnindentedRule", archivers::lhaBackend,
     "--------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "      1234       567  46% 95-01-02 12:00:00 a--w  -lh5-  1A2B  BEFORE.TXT\n"
     "  --------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "      1234       567  46% 95-01-02 12:00:00 a--w  -lh5-  1A2B  A.TXT\n"
     "  --------  --------  ---                                      ------\n",
     "A.TXT*01-02-95*567*1234*54%\n"},
    {"LhEmptyTable", archivers::lhaBackend,
     "  --------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "  --------  --------  ---                                      ------\n"
     "         0         0   0%                                      0 files\n",
     ""},
    {"LhWarningBetweenTheMarkers", archivers::lhaBackend,
     "  --------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "B.TXT : skipped, unknown method -lh9-\n"
     "      1234       567  46% 95-01-02 12:00:00 a--w  -lh5-  1A2B  A.TXT\n"
     "  --------  --------  ---                                      ------\n",
     "A.TXT*01-02-95*567*1234*54%\n"},
    {"LhNameHoldingTheEndRule", archivers::lhaBackend,
     "  --------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "      1234       567  46% 95-01-02 12:00:00 a--w  -lh5-  1A2B  --------  --------  ---\n"
     "      1234       567  46% 95-01-02 12:00:00 a--w  -lh5-  1A2B  A.TXT\n"
     "  --------  --------  ---                                      ------\n",
     "--------  --------  ---*01-02-95*567*1234*54%\nA.TXT*01-02-95*567*1234*54%\n"},
    {"LhDatesMoveTheirFirstPartToTheEnd", archivers::lhaBackend,
     "  --------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "      1234       567  46% 1995-01-02 12:00:00 a--w  -lh5-  1A2B  FOUR.TXT\n"
     "      1234       567  46% 950102 12:00:00 a--w  -lh5-  1A2B  NODASH.TXT\n"
     "  --------  --------  ---                                      ------\n",
     "FOUR.TXT*01-02-1995*567*1234*54%\nNODASH.TXT*950102*567*1234*54%\n"},
    // Unix permissions bring the owner column; generic entries leave it blank.
    {"UnixLhaOwnerColumnPresentOrBlank", archivers::lhaUnixBackend,
     " PERMSSN    UID  GID    PACKED    SIZE  RATIO METHOD CRC     STAMP          NAME\n"
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n"
     "-rw-r--r--  1000/1000      78   12000   0.6% -lh5- 52f2 Dec 31  2020 unix.txt\n"
     "[generic]                    6       6 100.0% -lh0- bef8 Jan  2  1995 generic.txt\n"
     "[MS-DOS]                     6       6 100.0% -lh0- bef8 Jan 02  1995 dos.txt\n"
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n"
     " Total         3 files      90   12012   0.7%            Dec 15 16:21\n",
     "unix.txt*2020-12-31*78*12000*99.4%\ngeneric.txt*1995-01-02*6*6*0.0%\n"
     "dos.txt*1995-01-02*6*6*0.0%\n"},
    // The name is the rest of the line after the stamp's one blank, exactly.
    {"UnixLhaNameKeepsItsBlanksAndTheRules", archivers::lhaUnixBackend,
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n"
     "[generic]                    6       6 100.0% -lh0- bef8 Jan  2  1995  lead and trail \n"
     "[generic]                    6       6 100.0% -lh0- bef8 Jan  2  1995 ---------- ----------- -------\n"
     "[generic]                    6       6 100.0% -lh0- bef8 Jan  2  1995 a\tb\n"
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n",
     " lead and trail *1995-01-02*6*6*0.0%\n"
     "---------- ----------- -------*1995-01-02*6*6*0.0%\n"
     "a\tb*1995-01-02*6*6*0.0%\n"},
    {"UnixLhaWarningsAndBrokenLinesBetweenTheRules", archivers::lhaUnixBackend,
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n"
     "LHa: Warning: Checksum error (LHarc file?)\n"
     "[generic]                    6       6 100.0% -lh0- bef8 Foo  2  1995 bad-month.txt\n"
     "[generic]                    6       6 100.0% -lh0- bef8 Jan  2  1995\n"
     "[generic]                    6       6 100.0% -lh0- bef8 Jan  2  1995 a.txt\n"
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n",
     "a.txt*1995-01-02*6*6*0.0%\n"},
    // jlha lists an archive that is not there as an empty table.
    {"UnixLhaEmptyTable", archivers::lhaUnixBackend,
     " PERMSSN    UID  GID    PACKED    SIZE  RATIO METHOD CRC     STAMP          NAME\n"
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n"
     "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n",
     ""},
    // The classic LH rule does not start a Unix LHa table.
    {"UnixLhaNeedsItsOwnStartRule", archivers::lhaUnixBackend,
     "  --------  --------  --- -------- --------  ----  -----  ----  ----\n"
     "[generic]                    6       6 100.0% -lh0- bef8 Jan  2  1995 a.txt\n",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Listings, ListingEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A stamp shows a time instead of a year when it is within half a year of
// now, either way; the year is the one that puts it nearest to today.
TEST(UnixStampTest, BecomesYearMonthDay) {
    std::tm today{};
    today.tm_year = 2027 - 1900;
    today.tm_mon = 2; // March
    today.tm_mday = 10;
    const struct {
        const char *month, *day, *yearOrTime, *date;
    } cases[] = {
        {"Jan", "2", "1995", "1995-01-02"},
        {"Dec", "31", "2020", "2020-12-31"},
        {"Mar", "10", "09:15", "2027-03-10"},  // today
        {"Feb", "1", "14:47", "2027-02-01"},   // weeks ago
        {"Nov", "20", "10:00", "2026-11-20"},  // last year, months ago
        {"Jun", "1", "10:00", "2027-06-01"},   // months ahead
        {"Sep", "30", "10:00", "2026-09-30"},  // nearer last year's
        {"Foo", "2", "1995", ""},
        {"Jan", "x", "1995", ""},
        {"Jan", "2", "", ""},
        {"Jan", "2", "soon", ""},
        {"Jan", "2", "19950000000", ""}, // more than an int holds
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.month) + " " + c.day + " " + c.yearOrTime);
        EXPECT_EQ(archivers::unixStampDate(c.month, c.day, c.yearOrTime, today), c.date);
    }
}

TEST(UnixStampTest, ListingTakesTimesAsThisYearsDatesNearToday) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    char stamp[32], date[16];
    std::strftime(stamp, sizeof stamp, "%b %e %H:%M", &today);
    std::strftime(date, sizeof date, "%Y-%m-%d", &today);
    const std::string listing =
        "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n"
        "[generic]                    6       6 100.0% -lh0- bef8 " + std::string(stamp) + " now.txt\n"
        "---------- ----------- ------- ------- ------ ---------- ------------ -------------\n";
    EXPECT_EQ(parse(archivers::lhaUnixBackend(), listing), "now.txt*" + std::string(date) + "*6*6*0.0%\n");
}

TEST(ListingFileTest, MissingCaptureFileLeavesAnEmptyContentsList) {
    TempDir dir;
    const std::string contents = dir / "fv.lst";
    writeFile(contents, "a.txt*1995-01-02*6*6*0%\n");
    EXPECT_TRUE(archivers::parseListingFile(archivers::infoZipBackend().listing, dir / "missing.cap",
                                            contents));
    EXPECT_TRUE(std::filesystem::exists(contents));
    EXPECT_EQ(readFile(contents), "");
}

TEST(ListingFileTest, EmptyCaptureFileLeavesAnEmptyContentsList) {
    TempDir dir;
    const std::string capture = dir / "fv.cap";
    const std::string contents = dir / "fv.lst";
    writeFile(capture, "");
    writeFile(contents, "a.txt*1995-01-02*6*6*0%\n");
    EXPECT_TRUE(archivers::parseListingFile(archivers::infoZipBackend().listing, capture, contents));
    EXPECT_EQ(readFile(contents), "");
}

TEST(ListingFileTest, UnwritableContentsListIsReported) {
    TempDir dir;
    EXPECT_FALSE(archivers::parseListingFile(archivers::infoZipBackend().listing,
                                             dataPath("infozip-names.txt"), dir / "no/such/fv.lst"));
}

struct SplitCase {
    const char *name;
    const char *line;
    std::optional<archivers::ContentsRow> row;

    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }
};

class ContentsLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ContentsLineTest, NameIsEverythingBeforeTheLastFourSeparators) {
    const SplitCase &c = GetParam();
    const auto row = archivers::splitContentsLine(c.line);
    EXPECT_EQ(row, c.row);
    if (row) {
        EXPECT_EQ(archivers::contentsLine(*row), c.line);
        EXPECT_EQ(archivers::entryNameOf(c.line), row->name);
    }
}

const SplitCase kSplitCases[] = {
    {"Plain", "a.txt*01-02-95*567*1234*54%", archivers::ContentsRow{"a.txt", "01-02-95", "567", "1234", "54%"}},
    {"NameWithBlanks", "my notes.txt*1995-01-02*12*12*0%",
     archivers::ContentsRow{"my notes.txt", "1995-01-02", "12", "12", "0%"}},
    {"NameWithStar", "a*b*1995-01-02*4*4*0%",
     archivers::ContentsRow{"a*b", "1995-01-02", "4", "4", "0%"}},
    {"NameOfStarsOnly", "***1995-01-02*1*1*0%",
     archivers::ContentsRow{"**", "1995-01-02", "1", "1", "0%"}},
    {"NameEndingInStar", "dir/*1995-01-02*0*0*0%",
     archivers::ContentsRow{"dir/", "1995-01-02", "0", "0", "0%"}},
    {"Encrypted", "s*t.txt*2024-05-06*18*6*0%\tencrypted",
     archivers::ContentsRow{"s*t.txt", "2024-05-06", "18", "6", "0%", true}},
    {"EncryptedWithoutRatio", "s.txt*2024-05-06*16*6*\tencrypted",
     archivers::ContentsRow{"s.txt", "2024-05-06", "16", "6", "", true}},
    {"TooFewFields", "a.txt*01-02-95*567", std::nullopt},
    {"NoSeparator", "a.txt", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Lines, ContentsLineTest, ::testing::ValuesIn(kSplitCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ContentsListFileTest, LinesAreReadWholeAndEmptyOnesSkipped) {
    TempDir dir;
    const std::string path = dir / "fv.lst";
    const std::string longName = std::string(300, 'n') + "*1995-01-02*5*5*0%";
    writeFile(path, "\na*b*1995-01-02*4*4*0%\n\n" + longName + "\n\nlast*1995-01-02*1*1*0%");
    const std::vector<std::string> lines = archivers::readContentsList(path);
    ASSERT_EQ(lines, (std::vector<std::string>{"a*b*1995-01-02*4*4*0%", longName,
                                               "last*1995-01-02*1*1*0%"}));
    EXPECT_EQ(archivers::entryNameOf(lines[0]), "a*b");
    EXPECT_EQ(archivers::entryNameOf(lines[1]), std::string(300, 'n'));
}

TEST(ContentsListFileTest, MissingFileReadsAsEmpty) {
    TempDir dir;
    EXPECT_TRUE(archivers::readContentsList(dir / "missing.lst").empty());
    EXPECT_EQ(archivers::ContentsListText(dir / "missing.lst").lineCount(), 0u);
}

TEST(ContentsListFileTest, TextReaderGivesTheLinesAsViews) {
    TempDir dir;
    const std::string path = dir / "fv.lst";
    writeFile(path, "\na*b*1995-01-02*4*4*0%\n\nlast*1995-01-02*1*1*0%");
    const archivers::ContentsListText text(path);
    ASSERT_EQ(text.lineCount(), 2u);
    EXPECT_EQ(text.line(0), "a*b*1995-01-02*4*4*0%");
    EXPECT_EQ(text.line(1), "last*1995-01-02*1*1*0%");
    const auto fields = archivers::splitContentsFields(text.line(0));
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->name, "a*b");
    EXPECT_EQ(fields->ratio, "0%");
}

// A name printed with a NUL in it (or a line feed, as an escape spells it)
// is no entry's: no archiver's names hold one, and handed back to its
// program such a name would end at the NUL and could pick another entry.
// That line is no entry; the others stay. (Faults the fuzz targets found,
// in the recorded listings.)
struct SpoiltNameCase {
    const char *name;
    const Backend &(*backend)();
    const char *listing; // recorded, in tests/data
    const char *printed; // as the listing prints a name
    std::string spoilt;  // the same with a NUL or line feed in the name
    const char *entry;   // the contents line that goes (a name, for zipinfo)
    bool encryption = false; // the listing of encrypted entries (zipinfo)

    friend void PrintTo(const SpoiltNameCase &c, std::ostream *os) { *os << c.name; }
};

class SpoiltNameTest : public ::testing::TestWithParam<SpoiltNameCase> {
protected:
    // What the back-end makes of a listing, one line per entry.
    static std::string entries(const SpoiltNameCase &c, const std::string &listing) {
        const Backend &b = c.backend();
        std::string out;
        if (c.encryption) {
            for (const std::string &name : b.encryptedNames(listing))
                out += name + "\n";
        } else if (b.parse) {
            archivers_tests::parseToText(b.parse, listing, out);
        } else {
            out = parse(b, listing);
        }
        return out;
    }
};

TEST_P(SpoiltNameTest, NameWithNulOrLineFeedIsNoEntry) {
    const SpoiltNameCase &c = GetParam();
    const std::string listing = readFile(dataPath(c.listing));
    const auto at = listing.find(c.printed);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(listing.find(c.printed, at + 1), std::string::npos) << "printed more than once";
    std::string spoilt = listing;
    spoilt.replace(at, std::strlen(c.printed), c.spoilt);

    std::string expected = entries(c, listing);
    const auto line = expected.find(std::string(c.entry) + "\n");
    ASSERT_NE(line, std::string::npos);
    expected.erase(line, std::strlen(c.entry) + 1);
    EXPECT_EQ(entries(c, spoilt), expected);
}

using namespace std::string_literals;

const SpoiltNameCase kSpoiltNameCases[] = {
    {"InfoZip", archivers::infoZipBackend, "infozip-names.txt", "my notes.txt", "my\0notes.txt"s,
     "my notes.txt*1995-01-02*12*12*0%"},
    {"Zipinfo", archivers::infoZipBackend, "password-zipinfo.txt", "s.txt", "s\0.txt"s, "s.txt", true},
    {"Pkzip", archivers::pkzipBackend, "pkzip-vb.txt", "MY NOTES.TXT", "MY\0NOTES.TXT"s,
     "MY NOTES.TXT*03-04-96*12*12*0%"},
    {"Lh", archivers::lhaBackend, "lh-vsio.txt", "MY NOTES.TXT", "MY\0NOTES.TXT"s, "MY NOTES.TXT*03-04-96*12*12*0%"},
    {"UnixLha", archivers::lhaUnixBackend, "lhasa-names.txt", "my notes.txt", "my\0notes.txt"s,
     "my notes.txt*1995-01-02*12*12*0.0%"},
    // (A line feed tar spells is an entry's: its row spells it "\n".)
    {"TarOctalNul", archivers::gnuTarBackend, "tar-names.txt", "\"zero\"", "\"ze\\000ro\"", "zero*1995-01-02**0*"},
    {"SevenZip", archivers::sevenZipBackend, "7z-names.txt", "Path = zero", "Path = ze\0ro"s, "zero*1995-01-02*0*0*"},
    {"LsarEscapedNul", archivers::rarBackend, "lsar-names.txt", "\"zero\"", "\"ze\\u0000ro\"",
     "zero*1995-01-02*0*0*"},
    {"LsarLineFeed", archivers::rarBackend, "lsar-names.txt", "\"zero\"", "\"ze\nro\"", "zero*1995-01-02*0*0*"},
    {"Gzip", archivers::gzipBackend, "gzip-names.txt", "back\\slash", "back\0slash"s, " back\\slash x.txt**44*6*"},
    {"Bzip2", archivers::bzip2Backend, "bzip2-names.txt", "back\\slash", "back\0slash"s, " back\\slash x.txt****"},
    {"Xz", archivers::xzBackend, "xz-names.txt", "back\\slash", "back\0slash"s, " back\\slash x.txt**64*6*"},
    {"Zstd", archivers::zstdBackend, "zstd-names.txt", "-lead %pc", "-lead\0%pc"s, " -lead %pc.txt**19*6*"},
};

INSTANTIATE_TEST_SUITE_P(Listings, SpoiltNameTest, ::testing::ValuesIn(kSpoiltNameCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A raw line feed in a JSON string (lsar escapes its own) does not end the
// entry's contents line in a field after the name either. (A fault the fuzz
// target found.)
TEST(LsarListingTest, LineFeedInAFieldKeepsTheEntryOneLine) {
    std::string listing = readFile(dataPath("lsar-names.txt"));
    const std::string date = "\"XADLastModificationDate\": \"19";
    const auto at = listing.find(date);
    ASSERT_NE(at, std::string::npos);
    listing.insert(at + date.size(), "\n");
    std::string contents;
    const std::size_t entries = archivers_tests::parseToText(archivers::rarBackend().parse, listing, contents);
    std::vector<std::string> rows;
    archivers::appendContentsRows(contents, rows);
    ASSERT_EQ(rows.size(), entries);
    EXPECT_EQ(rows[0], " both *1995-01-0*7*7*");
}

// LHA listings give the packed size's share; the list shows the space
// saved, as zip and unzip print it, with the decimals the listing had.
TEST(RatioTest, PackedShareBecomesSpaceSaved) {
    const struct {
        const char *shown;
        const char *saved;
    } cases[] = {
        {"2.5%", "97.5%"}, {"100.0%", "0.0%"}, {"0.6%", "99.4%"}, {"46%", "54%"},
        {"100%", "0%"},    {"104.2%", "-4.2%"}, {"0.05%", "99.95%"}, {"n/a", "n/a"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(archivers::spaceSavedFromPackedShare(c.shown), c.saved) << c.shown;
}

// A contents line cannot hold a line feed: the spelling keeps every other
// name as it is (a backslash too, mostly), and no two names are spelled
// alike, so a row's name reads back as the one entry it stands for.
TEST(ContentsListFileTest, SpelledNamesReadBackAsTheOneNameTheySpell) {
    const struct {
        std::string name;
        std::string spelled;
    } cases[] = {
        {"plain.txt", "plain.txt"},
        {"back\\slash", "back\\slash"},
        {"x\\101.txt", "x\\101.txt"},
        {"ends in \\", "ends in \\"},
        {"new\nline.txt", "new\\nline.txt"},
        {"new\\nline.txt", "new\\\\nline.txt"},
        {"dbl\\\\x", "dbl\\\\\\x"},
        {"\\\n", "\\\\\\n"},
        {"\n\n", "\\n\\n"},
    };
    std::set<std::string> spellings;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spelled);
        EXPECT_EQ(archivers::spelledName(c.name), c.spelled);
        EXPECT_EQ(archivers::unspelledName(c.spelled), c.name);
        spellings.insert(c.spelled);
    }
    EXPECT_EQ(spellings.size(), std::size(cases));
}

// What the parser writes, the list reads back name for name.
TEST(ContentsListFileTest, RecordedNamesSurviveTheRoundTrip) {
    TempDir dir;
    const std::string path = dir / "fv.lst";
    ASSERT_TRUE(archivers::parseListingFile(archivers::infoZipBackend().listing,
                                            dataPath("infozip-names.txt"), path));
    std::vector<std::string> names;
    for (const auto &line : archivers::readContentsList(path))
        names.push_back(archivers::entryNameOf(line));
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "my notes.txt", "dir/", "dir/sub file.txt",
                                               "packed.log", "a*b", "q?", "br[x]", "c^d", "^caret",
                                               "-TTtouch pwned", "dq\"x"}));
}

} // namespace
} // namespace archivers_tests
