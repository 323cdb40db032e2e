/*
 * Types names into the new archive dialog and checks that OK either closes it with the trimmed
 * name in newCall.name, or shows one error, stores nothing and stays open.
 */
#include "dialogs/new_archive.h"

#include "tests/dialogs/dialogs_test_support.h"

namespace dialogs_testing {
namespace {

using namespace dialogs::newarchive;

TEST_F(DialogTest, NewArchiveTakesOnlyKnownKinds) {
    // Blanks and tabs are cut at both ends but kept inside ("my old.lzh"), and the ending is known
    // in capitals too. A name of blanks alone gets the message for an empty one, and the refusal
    // quotes the trimmed name.
    const struct {
        const char *typed;
        const char *stored;    // nullptr: refused
        const char *message;
    } cases[] = {
        {"  /arc/NEW.ZIP \t", "/arc/NEW.ZIP", nullptr},
        {"/arc/my old.lzh", "/arc/my old.lzh", nullptr},
        {"/arc/NEW", nullptr, "'/arc/NEW'\nis not a known file type."},
        {" /arc/NEW.TXT ", nullptr, "'/arc/NEW.TXT'\nis not a known file type."},
        {"", nullptr, "No filename specified."},
        {" \t ", nullptr, "No filename specified."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.shown.clear();
        info.szArchive = "/before.zip";
        open(dialogs::IDW_NEWARCHIVE, dialogs::wpidw_NewArchiveDlg);
        setText(ID_NAME, c.typed);
        ok();
        EXPECT_EQ(result(), c.stored ? 1 : kStillOpen);
        // A refused name leaves newCall.name empty, so value_or gives "/before.zip"; an accepted
        // one gives the stored text. One comparison covers both outcomes.
        EXPECT_EQ(newCall.name.value_or(info.szArchive), c.stored ? c.stored : "/before.zip");
        EXPECT_EQ(info.szArchive, "/before.zip") << "the command that opened it takes the name";
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].title, "Error");
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].style, kErrorStyle);
            EXPECT_EQ(text(ID_NAME), c.typed) << "the field keeps what was typed";
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

} // namespace
} // namespace dialogs_testing
