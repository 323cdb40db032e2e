#include "dialogs/archivers_dialog.h"

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::archivers_dialog;

const char *const kKeys[] = {"Zipper", "UnZipper", "InfoZIP", "LHAer", "LHALister", "LHSEFile"};

class ArchiversTest : public DialogTest {
protected:
    void openArchivers() { open(dialogs::IDW_ARCHIVERS, dialogs::wpidw_ArchiversDlg); }

    // The keys OK has written so far.
    std::vector<std::string> writtenKeys() const {
        std::vector<std::string> out;
        for (const char *key : kKeys)
            if (setting(key))
                out.emplace_back(key);
        return out;
    }
};

TEST_F(ArchiversTest, FirstStartShowsTheProgramsDebianShips) {
    openArchivers();
    EXPECT_EQ(text(ID_ZIPPER), "zip");
    EXPECT_EQ(text(ID_UNZIPPER), "unzip");
    EXPECT_EQ(text(ID_LHAER), "jlha");
    EXPECT_EQ(text(ID_LHA_LISTER), "lhasa");
    EXPECT_EQ(text(ID_LHSE_FILE), "SE.EXE");
    EXPECT_TRUE(checked(ID_INFOZIP));
}

TEST_F(ArchiversTest, ShowsWhatIsStored) {
    putSetting("Zipper", "/opt/pk/pkzip");
    putSetting("UnZipper", "/opt/pk/pkunzip");
    putSetting("InfoZIP", "0");
    putSetting("LHAer", "/usr/bin/lha");
    putSetting("LHALister", "/usr/local/bin/lhasa");
    putSetting("LHSEFile", "/opt/lha/stub.exe");
    openArchivers();
    EXPECT_EQ(text(ID_ZIPPER), "/opt/pk/pkzip");
    EXPECT_EQ(text(ID_UNZIPPER), "/opt/pk/pkunzip");
    EXPECT_EQ(text(ID_LHAER), "/usr/bin/lha");
    EXPECT_EQ(text(ID_LHA_LISTER), "/usr/local/bin/lhasa");
    EXPECT_EQ(text(ID_LHSE_FILE), "/opt/lha/stub.exe");
    EXPECT_FALSE(checked(ID_INFOZIP));
}

TEST_F(ArchiversTest, TheExtractorsNameRaisesTheInfoZipQuestion) {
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
        if (c.answer)
            boxes.answers = {*c.answer};
        openArchivers();
        setText(ID_UNZIPPER, c.unzipper);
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
    testing_support::writeFile(dos, "MZ\x90\0 a DOS program");
    const struct {
        ULONG field;
        std::vector<std::string> written;
    } cases[] = {
        {ID_ZIPPER, {}},
        {ID_UNZIPPER, {"Zipper"}},
        {ID_LHAER, {"Zipper", "UnZipper", "InfoZIP"}},
        {ID_LHA_LISTER, {"Zipper", "UnZipper", "InfoZIP", "LHAer"}},
        {ID_LHSE_FILE, {"Zipper", "UnZipper", "InfoZIP", "LHAer", "LHALister", "LHSEFile"}}, // a stub is never run
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        std::filesystem::remove(program->ini.path());
        boxes.shown.clear();
        openArchivers();
        setText(ID_UNZIPPER, "unzip");
        setText(c.field, dos);
        ok();
        EXPECT_EQ(writtenKeys(), c.written);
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
    EXPECT_EQ(setting("LHAer"), "jlha");
    EXPECT_EQ(setting("LHALister"), "/opt/lha/bin/lhasa");
}

} // namespace
} // namespace dialogs_testing
