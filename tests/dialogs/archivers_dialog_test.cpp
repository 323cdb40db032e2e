/*
 * Checks how the Archivers dialog loads program names from the profile, questions or refuses some
 * of them on OK, and writes them back. Tests seed the profile with putSetting() before opening,
 * change fields through the fixture's helpers, then compare setting() or writtenKeys() after ok().
 * The profile outlives each dialog, so in a loop one round's OK decides what the next round's
 * fields show unless the profile file is removed.
 */
#include "dialogs/archivers_dialog.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::archivers_dialog;

// writtenKeys() reports in this order and its result is compared as a whole vector, so expected
// lists must name the keys in the same order.
const char *const kKeys[] = {"Zipper", "UnZipper", "InfoZIP", "LHAer", "LHALister", "LHSEFile"};

class ArchiversTest : public DialogTest {
protected:
    void openArchivers() { open(dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg); }

    // The keys OK has written so far.
    std::vector<std::string> writtenKeys() const {
        // A key counts as soon as the profile holds a value for it, whoever wrote it. A test that
        // seeds keys with putSetting() would therefore find them here too.
        std::vector<std::string> out;
        for (const char *key : kKeys)
            if (setting(key))
                out.emplace_back(key);
        return out;
    }
};

// What the fields show: the programs Debian ships on a first start, else
// what the profile holds.
struct ShownCase {
    const char *name;
    // Key and value pairs put into the profile before the dialog opens; an empty list stands for a
    // first start.
    std::vector<std::pair<const char *, const char *>> stored;
    const char *zipper, *unzipper, *lhaer, *lhaLister, *lhSeFile;
    bool infoZip;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ShownCase &c, std::ostream *out) { *out << c.name; }

class ArchiversShownTest : public ArchiversTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ArchiversShownTest, FieldsShowThePrograms) {
    const ShownCase &c = GetParam();
    // The settings must be stored before the dialog opens, because the fields are filled while it
    // is built.
    for (const auto &[key, value] : c.stored)
        putSetting(key, value);
    openArchivers();
    EXPECT_EQ(text(ID_ZIPPER), c.zipper);
    EXPECT_EQ(text(ID_UNZIPPER), c.unzipper);
    EXPECT_EQ(text(ID_LHAER), c.lhaer);
    EXPECT_EQ(text(ID_LHA_LISTER), c.lhaLister);
    EXPECT_EQ(text(ID_LHSE_FILE), c.lhSeFile);
    EXPECT_EQ(checked(ID_INFOZIP), c.infoZip);
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Shown, ArchiversShownTest,
    ::testing::Values(ShownCase{"FirstStartShowsTheProgramsDebianShips", {}, "zip", "unzip", "jlha", "lhasa",
                                "SE.EXE", true},
                      ShownCase{"ShowsWhatIsStored",
                                {{"Zipper", "/opt/pk/pkzip"},
                                 {"UnZipper", "/opt/pk/pkunzip"},
                                 {"InfoZIP", "0"},
                                 {"LHAer", "/usr/bin/lha"},
                                 {"LHALister", "/usr/local/bin/lhasa"},
                                 {"LHSEFile", "/opt/lha/stub.exe"}},
                                "/opt/pk/pkzip", "/opt/pk/pkunzip", "/usr/bin/lha", "/usr/local/bin/lhasa",
                                "/opt/lha/stub.exe", false}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });

TEST_F(ArchiversTest, TheExtractorsNameRaisesTheInfoZipQuestion) {
    // ticked is the state of the InfoZIP box when OK is pressed, and a missing answer means that
    // no question may come. A question is raised when name and box disagree: /tools/UNZIP with the
    // box clear asks for InfoZIP, and Yes stores "1"; PKUNZIP with the box ticked asks for
    // PKUnZIP, and Yes stores "0". Folder and letter case do not matter, but the rest of the name
    // does, so PKUNZIP2 raises nothing.
    const struct {
        const char *unzipper;
        bool ticked;
        std::optional<int> answer;
        const char *question;
        const char *stored;
    } cases[] = {
        {"/tools/UNZIP", false, MBID_YES, "Is this InfoZIP?", "1"},
        {"/tools/unzip", false, MBID_NO, "Is this InfoZIP?", "0"},
        {"PKUNZIP", true, MBID_YES, "Is this PKUnZIP?", "0"},
        {"pkunzip", true, MBID_NO, "Is this PKUnZIP?", "1"},
        {"PKUNZIP2", false, std::nullopt, nullptr, "0"},
        {"pkxtract", true, std::nullopt, nullptr, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unzipper);
        boxes.shown.clear();
        // Rows without an answer leave the queue empty, so a question there would be recorded as a
        // failure by FakeBoxes.
        if (c.answer)
            boxes.answers = {*c.answer};
        openArchivers();
        setText(ID_UNZIPPER, c.unzipper);
        // The box opens as the previous round stored it, so it is clicked only when it differs
        // from the wanted state. In the second row it opens ticked, because the first stored "1",
        // and the click clears it.
        if (checked(ID_INFOZIP) != c.ticked)
            click(ID_INFOZIP);
        ok();
        EXPECT_EQ(result(), 1);
        EXPECT_EQ(setting("InfoZIP"), c.stored);
        if (c.question) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].title, "Archiver");
            EXPECT_EQ(boxes.shown[0].text, c.question);
            EXPECT_EQ(boxes.shown[0].style, kQuestionStyle);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

TEST_F(ArchiversTest, DosProgramsAreRefusedAndWhatCameBeforeStaysWritten) {
    const std::string dos = dir / "PKZIP.EXE";
    // MZ is the signature at the start of DOS executables. The file is really written, so that
    // there is content to recognise behind the path.
    testing_support::writeFile(dos, "MZ\x90\0 a DOS program");
    // OK goes through the fields in order and stops at the first refused one, and the keys before
    // it stay written. A DOS program as LHA lister thus leaves the first four keys. The last row
    // uses the second of the additional program rows, which come after all six keys.
    const struct {
        ULONG field;
        std::vector<std::string> written;
    } cases[] = {
        {ID_ZIPPER, {}},
        {ID_UNZIPPER, {"Zipper"}},
        {ID_LHAER, {"Zipper", "UnZipper", "InfoZIP"}},
        {ID_LHA_LISTER, {"Zipper", "UnZipper", "InfoZIP", "LHAer"}},
        {ID_LHSE_FILE, {"Zipper", "UnZipper", "InfoZIP", "LHAer", "LHALister", "LHSEFile"}}, // a stub is never run
        {ID_OTHER_PROGRAM + 2, {"Zipper", "UnZipper", "InfoZIP", "LHAer", "LHALister", "LHSEFile"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // Each round starts without a profile, so that keys written by an earlier one are not
        // counted again.
        std::filesystem::remove(program->ini.path());
        boxes.shown.clear();
        openArchivers();
        // With the InfoZIP box ticked, as on a first start, this name raises no question, so the
        // refusal is the only box to expect. The row that tests this very field overwrites it on
        // the next line.
        setText(ID_UNZIPPER, "unzip");
        setText(c.field, dos);
        ok();
        EXPECT_EQ(writtenKeys(), c.written);
        // The stub is accepted although it is a DOS program: OK closes the dialog, stores the path
        // and shows no box.
        if (c.field == ID_LHSE_FILE) {
            EXPECT_EQ(result(), 1);
            EXPECT_EQ(setting("LHSEFile"), dos);
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        EXPECT_EQ(result(), kStillOpen);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Information");
        EXPECT_EQ(boxes.shown[0].text, dos + "\nis a DOS program, and not supported in this release.");
        EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_INFORMATION);
    }
}

TEST_F(ArchiversTest, SelectFillsItsOwnFieldUnlessCancelled) {
    // The answers are taken in the order of the clicks, so the cancelled one falls to the
    // unzipper, which keeps its default.
    chooser.answers = {"/opt/bin/zip", std::nullopt, "/opt/bin/lhasa"};
    openArchivers();
    click(ID_SELECT_ZIPPER);
    click(ID_SELECT_UNZIPPER);
    click(ID_SELECT_LHA_LISTER);
    EXPECT_EQ(text(ID_ZIPPER), "/opt/bin/zip");
    EXPECT_EQ(text(ID_UNZIPPER), "unzip");
    EXPECT_EQ(text(ID_LHA_LISTER), "/opt/bin/lhasa");
    EXPECT_EQ(chooser.titles, std::vector<std::string>(3, "Select a program"));
}

TEST_F(ArchiversTest, OkWritesTheLhaListerBesideTheLhaArchiver) {
    openArchivers();
    setText(ID_LHA_LISTER, "/opt/lha/bin/lhasa");
    ok();
    EXPECT_EQ(result(), 1);
    // This field was not touched: OK also stores the defaults that are merely shown.
    EXPECT_EQ(setting("LHAer"), "jlha");
    EXPECT_EQ(setting("LHALister"), "/opt/lha/bin/lhasa");
}

// The newer back-ends' programs have rows made from the settings' registry:
// each shows its stored program or its default, its "Select..." fills it,
// and OK writes what each field holds.
TEST_F(ArchiversTest, TheOtherBackEndsProgramsHaveRowsOfTheirOwn) {
    const auto keys = otherProgramKeys();
    // The order matters as well as the names, since a row's position decides its control ids.
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()),
              (std::vector<std::string>{"Tar", "SevenZip", "Lsar", "Unar", "Gzip", "Bzip2", "Xz", "Zstd"}));
    putSetting("SevenZip", "/opt/p7zip/7z");
    chooser.answers = {"/usr/local/bin/unar", std::nullopt};
    openArchivers();
    // Each row takes two ids, the field and then its "Select..." button. Row n, counted from zero,
    // has its field at ID_OTHER_PROGRAM + 2n: Unar is row 3, so its field is at + 6 and its button
    // at + 7.
    const ULONG tar = ID_OTHER_PROGRAM, sevenZip = tar + 2, lsar = tar + 4, unar = tar + 6;
    EXPECT_EQ(text(tar), "tar");
    EXPECT_EQ(text(sevenZip), "/opt/p7zip/7z");
    EXPECT_EQ(text(lsar), "lsar");
    EXPECT_EQ(text(unar), "unar");
    click(unar + 1);
    click(lsar + 1); // cancelled: the field stays
    setText(tar, "/usr/bin/gtar");
    ok();
    EXPECT_EQ(result(), 1);
    EXPECT_EQ(setting("Tar"), "/usr/bin/gtar");
    EXPECT_EQ(setting("SevenZip"), "/opt/p7zip/7z");
    // The cancelled chooser left the default in the field, and OK stored that.
    EXPECT_EQ(setting("Lsar"), "lsar");
    EXPECT_EQ(setting("Unar"), "/usr/local/bin/unar");
}

} // namespace
} // namespace dialogs_testing
