// The list of entries as a user of a desktop archive manager expects it:
// columns that fit, sorting by a click on a title, readable values, tool
// tips, and a fresh list for each archive; with real zip and unzip.
#include <QHeaderView>
#include <QHelpEvent>
#include <QLocale>
#include <QScrollBar>
#include <QToolTip>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "controls/toolbar.h"
#include "window/commands.h"
#include "window/contents_view.h"
#include "dialogs/extract_dialog.h"
#include "platform/frame.h"
#include "platform/tool_tip.h"
#include "tests/gui/gui_fixture.h"

namespace {

using namespace gui_testing;
using testing_support::writeFile;

// One file or folder to be archived. The last character of the name decides which it is, and a
// folder's size isn't used.
struct SourceFile {
    const char *name; // "/" at the end: a folder
    std::size_t size;
    const char *date; // YYYY-MM-DD, noon UTC
};

// In the archive's order: natural order, case and dates all differ from it.
const SourceFile kFiles[] = {
    {"file10.txt", 10, "2021-03-01"},  {"file2.txt", 200, "2019-05-01"},      {"File1.txt", 3000, "2024-01-01"},
    {"my notes.txt", 40, "2020-07-15"}, {"alpha/b c.txt", 5, "2018-01-01"}, {"alpha/", 0, "2023-06-01"},
    {"Zeta.txt", 100000, "2022-02-02"},
};

void setDate(const std::string &path, const char *date) {
    std::tm day{};
    ::strptime(date, "%Y-%m-%d", &day);
    // strptime fills in the date and leaves the hour at 0. Noon, read as UTC by timegm, keeps the
    // same calendar date in time zones up to 11 hours away on either side.
    day.tm_hour = 12;
    const timespec when{::timegm(&day), 0};
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    const timespec times[2] = {when, when};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Makes one word of the text for the shell, spaces included. The text must not hold a single quote
// itself, as that would end the word.
std::string quoted(const std::string &text) { return "'" + text + "'"; }

// Two ways of counting are kept apart here. A row is an entry's number in the archive's order,
// which the list messages and the operations use; a place is a line on the screen, which the
// model's indexes use. They agree until a title is clicked. shown() reads by place and rowNames()
// by row, so comparing the two tells a changed display from changed rows.
class ListTest : public MainWindowTest {
protected:
    // A real archive of kFiles (entries: the folder before what it holds).
    std::string makeArchive(const std::string &name) {
        const std::filesystem::path source = work / "source";
        for (const SourceFile &f : kFiles) {
            // The content is one character repeated: 5 bytes give "55555", 10 bytes give ten
            // zeros, and sizes above 1000 give a run of 'a'. "alpha/b c.txt" comes before
            // "alpha/", so the folder already exists when its own turn comes, and
            // create_directories leaves it as it is.
            const std::string path = source / f.name;
            if (path.back() == '/')
                std::filesystem::create_directories(path);
            else
                writeFile(path, std::string(f.size, f.size > 1000 ? 'a' : static_cast<char>('0' + f.size % 10)));
        }
        // The dates need a pass of their own after everything is written: putting a file into
        // alpha/ changes the folder's own modification time.
        for (const SourceFile &f : kFiles)
            setDate(source / f.name, f.date);
        const std::string archive = work / name;
        // The cd keeps the entry names relative, and the names stand in the order the archive is
        // to have. With -r, alpha gives two entries, the folder and its file, so six names make
        // seven rows.
        const std::string command = "cd " + quoted(source) + " && zip -q -r " + quoted(archive) +
                                    " file10.txt file2.txt File1.txt 'my notes.txt' alpha Zeta.txt";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return archive;
    }

    void openArchive(const std::string &archive, int expectedRows) {
        if (!program) {
            start({archive});
        } else {
            // The path has to be waiting before the command runs, since the command asks for it.
            answers.push_back(archive);
            command(102);
        }
        // The row count alone doesn't show that a second archive has arrived when it has as many
        // rows as the first; idle() covers that case.
        ASSERT_TRUE(waitUntil([&] { return rows() == expectedRows && idle(); }));
        QApplication::processEvents();
    }

    QHeaderView *header() { return list()->header(); }
    void clickTitle(int column) {
        // The middle of the title is clicked because a press near its edge would start a resize
        // instead of a sort.
        const QPoint at(header()->sectionViewportPosition(column) + header()->sectionSize(column) / 2,
                        header()->height() / 2);
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // The texts of a column, top to bottom, as shown.
    std::vector<std::string> shown(int column) {
        // The model is asked by place, so a sort changes the result. data() without a role gives
        // the text as displayed, such as a size with its digit grouping.
        std::vector<std::string> texts;
        for (int place = 0; place < list()->model()->rowCount(); ++place)
            texts.push_back(list()->model()->index(place, column).data().toString().toStdString());
        return texts;
    }
    // The names as the list messages read them back, row by row.
    std::vector<std::string> rowNames() {
        // Asks by row number, so the result stays in the archive's order however the list is
        // sorted.
        std::vector<std::string> names;
        for (int row = 0; row < rows(); ++row)
            names.push_back(app::entryNameOfRow(info(), row));
        return names;
    }
    void clickPlace(int place) {
        // The place must be scrolled into view first, or the click falls outside the viewport. A
        // click adds to the rows already selected, so two calls select two rows.
        const QRect rect = list()->visualRect(list()->model()->index(place, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

// A name's index here is its row number: File1.txt is row 2 and Zeta.txt row 6. Unlike in kFiles,
// the folder comes before the file in it.
const std::vector<std::string> kArchiveOrder = {"file10.txt", "file2.txt",     "File1.txt", "my notes.txt",
                                                "alpha/",     "alpha/b c.txt", "Zeta.txt"};

TEST_F(ListTest, TitleClicksSortThenReverseThenGiveBackTheArchiveOrder) {
    openArchive(makeArchive("a.zip"), 7);
    ASSERT_EQ(shown(0), kArchiveOrder);
    // Case is ignored and runs of digits compare as numbers: File1, file2, file10. Compared as
    // plain text, file10 would come before file2, and the capital Z ahead of the small letters.
    const std::vector<std::string> natural = {"alpha/",    "alpha/b c.txt", "File1.txt", "file2.txt",
                                              "file10.txt", "my notes.txt",  "Zeta.txt"};
    clickTitle(0);
    EXPECT_EQ(shown(0), natural);
    EXPECT_EQ(header()->sortIndicatorSection(), 0);
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::AscendingOrder);
    clickTitle(0);
    EXPECT_EQ(shown(0), std::vector<std::string>(natural.rbegin(), natural.rend()));
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The third click on the same title ends the cycle of ascending, descending and unsorted.
    clickTitle(0);
    EXPECT_EQ(shown(0), kArchiveOrder);
    EXPECT_EQ(header()->sortIndicatorSection(), -1) << "no column shows an order";
    // The rows the operations read keep their numbers, whatever is shown.
    clickTitle(1);
    // Column 1 holds the dates, which run from 2018 for "alpha/b c.txt" to 2024 for File1.txt. The
    // display follows them while the row numbers stay, as the operations find their entries by
    // these numbers.
    EXPECT_EQ(rowNames(), kArchiveOrder);
    EXPECT_EQ(shown(0), (std::vector<std::string>{"alpha/b c.txt", "file2.txt", "my notes.txt", "file10.txt",
                                                  "Zeta.txt", "alpha/", "File1.txt"}));
}

TEST_F(ListTest, NumbersSortAsNumbers) {
    openArchive(makeArchive("a.zip"), 7);
    // Drops grouping marks and signs such as a percent sign, so "100,000" becomes 100000. stod
    // throws when no digit is left, so a text without a figure would end the test.
    const auto number = [](const std::string &text) {
        std::string digits;
        for (char c : text)
            if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-')
                digits += c;
        return std::stod(digits);
    };
    // Moving on to another column starts ascending again, so two clicks give both directions.
    // Equal values may stand next to each other in either one.
    for (int column : {2, 3, 4}) {
        clickTitle(column);
        std::vector<double> values;
        for (const std::string &text : shown(column))
            values.push_back(number(text));
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "column " << column;
        clickTitle(column);
        values.clear();
        for (const std::string &text : shown(column))
            values.push_back(number(text));
        EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << "column " << column << ", reversed";
    }
    // Column 4 was the last one sorted, so this click starts column 3 in ascending order.
    clickTitle(3);
    EXPECT_EQ(shown(0).back(), "Zeta.txt") << "100000 after 3000, not before";
}

TEST_F(ListTest, ExtractsTheRowsSelectedInASortedList) {
    openArchive(makeArchive("a.zip"), 7);
    clickTitle(1);
    clickTitle(1); // newest first: File1.txt, alpha/, Zeta.txt, ...
    // Places 0 and 2 hold File1.txt and Zeta.txt, which are rows 2 and 6. If places were taken for
    // rows, file10.txt and File1.txt would be extracted instead.
    clickPlace(0);
    clickPlace(2);
    QApplication::processEvents();
    ASSERT_EQ(selectedRows(), 2);
    const std::string target = work / "out";
    std::filesystem::create_directories(target);
    answerDialog([&target](HWND d) {
        WinCheckButton(d, dialogs::extract_dialog::ID_SELECTED, true);
        WinSetDlgItemText(d, dialogs::extract_dialog::ID_TARGET, target);
        WinCheckButton(d, dialogs::extract_dialog::ID_OWN_FOLDER, false); // into the target itself
    });
    command(204);
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    for (const Box &b : boxes.shown)
        ADD_FAILURE() << b.text;
    // The walk takes in subfolders and lists folders too, so an unwanted alpha/ would show up in
    // the set.
    std::set<std::string> extracted;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(target))
        extracted.insert(std::filesystem::relative(entry.path(), target).string());
    EXPECT_EQ(extracted, (std::set<std::string>{"File1.txt", "Zeta.txt"}));

    // Select All and Deselect All reach every row, shown and read back.
    command(app::CMD_SELECT_ALL);
    QApplication::processEvents();
    // The selection is read both through the list messages and from Qt's selection model, since
    // the two must agree for what is highlighted to be what a command works on.
    EXPECT_EQ(selectedRows(), 7);
    EXPECT_EQ(list()->selectionModel()->selectedRows().size(), 7);
    command(app::CMD_DESELECT_ALL);
    QApplication::processEvents();
    EXPECT_EQ(selectedRows(), 0);
    EXPECT_TRUE(list()->selectionModel()->selectedRows().isEmpty());
}

// Every column wide enough for its title and its texts, none under the
// scroll bar, the name the widest.
void expectColumnsInSight(ListBox *list) {
    const QHeaderView *header = list->header();
    int total = 0;
    for (int column = 0; column < header->count(); ++column) {
        total += header->sectionSize(column);
        // The name column counts towards the total but isn't checked for fit: it gets the room the
        // others leave, so long names may be cut off.
        if (column == 0)
            continue;
        EXPECT_GT(header->sectionSize(0), header->sectionSize(column)) << "column " << column;
        // The size hint covers the title, and the loop below covers the texts in the list's own
        // font.
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << "column " << column;
        for (int place = 0; place < list->model()->rowCount(); ++place) {
            const QString text = list->model()->index(place, column).data().toString();
            EXPECT_GE(header->sectionSize(column), list->fontMetrics().horizontalAdvance(text))
                << text.toStdString();
        }
    }
    // The viewport's width leaves out the vertical scroll bar, so a total within it puts no column
    // underneath.
    EXPECT_LE(total, list->viewport()->width());
}

TEST_F(ListTest, FirstStartShowsEveryColumnAndResizingKeepsTheNameWidest) {
    // Must be set before openArchive starts the program, as the window gets its size during the
    // start.
    keepPlacedSize = true;
    openArchive(makeArchive("a.zip"), 7);
    EXPECT_EQ(window.frame->size(), QSize(720, 480));
    expectColumnsInSight(list());
    int nameWidth = 0;
    // The sizes go down, up and down again, so the columns have to give back width they gained
    // before.
    for (const QSize size : {QSize(640, 400), QSize(1280, 900), QSize(900, 600)}) {
        window.frame->resize(size);
        QApplication::processEvents();
        expectColumnsInSight(list());
        if (size.width() == 1280)
            nameWidth = header()->sectionSize(0);
    }
    // Measured at a width of 1280: more than 900 for the name leaves less than 380 for the other
    // four columns.
    EXPECT_GT(nameWidth, 900) << "the extra width went to the name";
}

TEST_F(ListTest, UserWidthsAreKeptWithTheListsPosition) {
    const std::string archive = makeArchive("a.zip");
    openArchive(archive, 7);
    header()->resizeSection(2, 150); // as a drag of its edge does
    // The widths go under the position's key with "Columns" added. A 0 marks a column the user
    // hasn't sized, so just the 150 of column 2 is kept and the others go on being fitted.
    ASSERT_TRUE(WinStoreWindowPos(program->userProfile, kPelzorApp, "ListWindow", info().hList));
    EXPECT_EQ(program->userProfile.read(kPelzorApp, "ListWindowColumns"), "0 0 150 0 0");

    // Written straight into the profile, so that the widths read back can't be ones the list still
    // had: column 4 had no width of its own until now.
    ASSERT_TRUE(program->userProfile.write(kPelzorApp, "ListWindowColumns", "0 0 150 0 70"));
    ASSERT_TRUE(WinRestoreWindowPos(program->userProfile, kPelzorApp, "ListWindow", info().hList));
    // Fills the list anew, which must fit the columns stored as 0 without touching the two that
    // have a width.
    openArchive(archive, 7);
    EXPECT_EQ(header()->sectionSize(2), 150);
    EXPECT_EQ(header()->sectionSize(4), 70);
    EXPECT_GE(header()->sectionSize(3), header()->sectionSizeHint(3)) << "the others still fit";
}

TEST_F(ListTest, SizesShowDigitGroupingAndFoldersTheirOwnIcon) {
    // Keeps the default locale to put it back at the end; it holds for the whole process, and
    // later tests would otherwise show numbers in the American way.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    openArchive(makeArchive("a.zip"), 7);
    const auto places = shown(0);
    // A name that isn't shown gives 7, one past the last place, and the checks then read no text
    // there and fail.
    const auto placeOf = [&places](const std::string &name) {
        return static_cast<int>(std::find(places.begin(), places.end(), name) - places.begin());
    };
    EXPECT_EQ(list()->model()->index(placeOf("Zeta.txt"), 3).data().toString(), "100,000");
    EXPECT_EQ(list()->model()->index(placeOf("File1.txt"), 3).data().toString(), "3,000");
    ItemTextBuffer row;
    // Row 6 is Zeta.txt. Its text keeps the bare figure between the '*' separators; the grouping
    // is added for display.
    WinSendMsg(info().hList, LM_QUERYITEMTEXT, 6, MPFROMP(&row));
    EXPECT_NE(row.text.find("*100000*"), std::string::npos) << "the row keeps the figure: " << row.text;

    const auto icon = [this, &placeOf](const std::string &name) {
        return list()->model()->index(placeOf(name), 0).data(Qt::DecorationRole).value<QIcon>();
    };
    EXPECT_FALSE(icon("alpha/").isNull());
    // Equal cache keys mean the same icon: the two files share one, and the folder has another.
    EXPECT_NE(icon("alpha/").cacheKey(), icon("alpha/b c.txt").cacheKey());
    EXPECT_EQ(icon("Zeta.txt").cacheKey(), icon("alpha/b c.txt").cacheKey());
    QLocale::setDefault(before);
}

TEST_F(ListTest, AnotherArchiveStartsAtTheTopWithNothingSelected) {
    for (int i = 0; i < 300; ++i)
        writeFile(work / ("many/f" + std::to_string(i) + ".txt"), "x");
    const std::string first = work / "first.zip", second = work / "second.zip";
    ASSERT_EQ(std::system(("cd " + quoted(work / "many") + " && zip -q " + quoted(first) + " *.txt").c_str()), 0);
    // A copy has the same names and the same number of rows, so whatever changes on opening it
    // comes from the reset and not from different contents.
    std::filesystem::copy_file(first, second);
    openArchive(first, 300);
    clickTitle(0);
    // The last place has to be in view before clickPlace can reach it.
    list()->scrollToBottom();
    clickPlace(list()->model()->rowCount() - 1);
    QApplication::processEvents();
    // Makes sure the list really is scrolled and has a selection; otherwise finding neither after
    // the second archive would prove nothing.
    ASSERT_GT(list()->verticalScrollBar()->value(), 0);
    ASSERT_EQ(selectedRows(), 1);

    openArchive(second, 300);
    EXPECT_EQ(list()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(selectedRows(), 0);
    EXPECT_TRUE(list()->selectionModel()->selectedRows().isEmpty());
    // The current item is separate from the selection in Qt and has to be reset as well, or the
    // keyboard would go on from the old place.
    EXPECT_FALSE(list()->currentIndex().isValid());
    EXPECT_EQ(shown(0).front(), "f0.txt") << "the chosen order stays";
}

TEST_F(ListTest, ToolButtonsShowTheirHintsAsToolTips) {
    start({});
    auto *bar = dynamic_cast<QWidget *>(info().hWndToolbar);
    ASSERT_NE(bar, nullptr);
    // Half a button added to its left edge and to the bottom margin of 5 gives the button's
    // middle. WinQueryToolTip counts y from the bottom of the bar.
    const LONG half = controls::Toolbar_ButtonSize() / 2;
    for (const app::ToolButton &b : app::toolButtons(info().keys))
        EXPECT_EQ(WinQueryToolTip(bar, {controls::Toolbar_ButtonX(b.x) + half, 5 + half}), b.hint) << b.command;
    EXPECT_EQ(WinQueryToolTip(bar, {bar->width() - 3, 5 + half}), "") << "none beside the buttons";

    // As the pointer rests on the Open button.
    const QPoint at(static_cast<int>(controls::Toolbar_ButtonX(63) + half), bar->height() - 1 - static_cast<int>(5 + half));
    // Qt counts y from the top, so the height was turned round for this point: in a bar 40 high
    // with half a button being 12, 17 from the bottom is 40 - 1 - 17 = 22 from the top. Sending
    // the event directly saves waiting for the pointer to rest.
    QHelpEvent rest(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QApplication::sendEvent(bar, &rest);
    EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }, 5));
    EXPECT_EQ(QToolTip::text().toStdString(), "Open an existing archive (Ctrl+O)") << "with its key";
}

} // namespace

namespace {

using namespace platform;

// The list filled all at once (as the window fills it on opening, on
// entering a folder and on each filter key) in place of rows it had,
// sorted or not, with rows selected: the new rows show in the chosen
// order, none selected, from the top, and the selection works on them.
TEST(ListRows, AWholeFillReplacesRowsAndSelectionAndKeepsTheOrder) {
    // One fill of the list. Each row is a name and a figure with '*' between them, and
    // selectedBefore holds row numbers, not places.
    struct Case {
        const char *what;
        std::vector<std::string> before;
        std::vector<int> selectedBefore;
        int sortColumn;     // -1: the order rows were added in
        bool descending;
        std::vector<std::string> after;
        std::vector<std::string> shownAfter; // names top to bottom
    };
    const Case cases[] = {
        {"fewer rows, unsorted", {"c*3", "a*1", "b*2", "d*4"}, {0, 3}, -1, false, {"b*2", "a*1"}, {"b", "a"}},
        {"more rows, sorted by name", {"b*2", "a*1"}, {1}, 0, false, {"e*5", "c*3", "d*4", "a*1"}, {"a", "c", "d", "e"}},
        {"the same rows again, sorted by number the other way", {"a*1", "c*3", "b*2"}, {0, 1, 2}, 1, true,
         {"a*1", "c*3", "b*2"}, {"c", "b", "a"}},
        {"no rows", {"a*1", "b*2"}, {1}, 0, false, {}, {}},
        {"rows into an empty list", {}, {}, 1, false, {"z*26", "y*25"}, {"y", "z"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new window and list for each case, so that no order, selection or scroll position is
        // carried over from the last one.
        QWidget parent;
        parent.resize(300, 60); // room for two rows: the rest lies below
        ListBoxData data{"Name*Number", '*', {3, 1}};
        ListBox *list = createListBox(&parent, &parent, 1, LS_MULTIPLESEL | WS_VISIBLE, data, 0, 0, 300, 60);
        // The function returns the row for each place, top to bottom. For e*5, c*3, d*4, a*1
        // sorted by name it gives 3, 1, 2, 0. It must name every row exactly once.
        WinSetListOrder(list, [](const std::vector<std::string> &rows, int column, bool descending) {
            std::vector<int> order(rows.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = static_cast<int>(i);
            // Figures are filled up with zeros to four digits so that they compare rightly as
            // text: 26 becomes "0026" and 3 becomes "0003". They must not have more than four
            // digits, as the count of zeros is unsigned and would wrap round.
            const auto key = [&](int row) {
                const std::string &text = rows[static_cast<std::size_t>(row)];
                const auto star = text.find('*');
                return column == 0 ? text.substr(0, star) : std::string(4 - (text.size() - star - 1), '0') + text.substr(star + 1);
            };
            // Descending swaps the two sides of the comparison instead of reversing the result, so
            // rows with equal keys keep the order they were given in.
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return descending ? key(b) < key(a) : key(a) < key(b); });
            return order;
        });
        parent.show();
        for (const std::string &row : c.before)
            WinSendMsg(list, LM_INSERTITEM, LIT_END, MPFROMP(row.c_str()));
        // One click sorts ascending and a second one descending. With -1 no title is clicked, and
        // the rows stay as they were added.
        if (c.sortColumn >= 0) {
            list->clickColumn(c.sortColumn);
            if (c.descending)
                list->clickColumn(c.sortColumn);
        }
        for (int row : c.selectedBefore)
            WinSendMsg(list, LM_SELECTITEM, row, 1);
        // Lets the list work out its scroll range first; the maximum read on the next line would
        // otherwise be out of date.
        QApplication::processEvents();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());

        // The whole fill goes in with one call, onto a list that is sorted, selected and scrolled
        // as the case says.
        ASSERT_TRUE(WinSetListRows(list, c.after));
        QApplication::processEvents();
        EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0), static_cast<MRESULT>(c.after.size()));
        std::vector<std::string> shown;
        for (int place = 0; place < list->model()->rowCount(); ++place)
            shown.push_back(list->model()->index(place, 0).data().toString().toStdString());
        EXPECT_EQ(shown, c.shownAfter);
        for (std::size_t row = 0; row < c.after.size(); ++row) {
            ItemTextBuffer text;
            WinSendMsg(list, LM_QUERYITEMTEXT, static_cast<MPARAM>(row), MPFROMP(&text));
            EXPECT_EQ(text.text, c.after[row]) << "rows keep the order they were given in";
        }
        // Asked from LIT_FIRST, the message gives the first selected row, so LIT_NONE means there
        // is none. Old row numbers left selected would now point at other entries.
        EXPECT_EQ(WinSendMsg(list, LM_QUERYSELECTION, LIT_FIRST, 0), LIT_NONE);
        EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
        EXPECT_EQ(list->verticalScrollBar()->value(), 0);
        EXPECT_EQ(list->rows()->sortColumn(), c.sortColumn) << "the chosen order stays";

        // The last row selected by message shows selected where it stands.
        if (c.after.empty())
            continue;
        // The last row is often not at the last place: in the case sorted by name it is a*1, row
        // 3, shown at place 0.
        const int last = static_cast<int>(c.after.size()) - 1;
        WinSendMsg(list, LM_SELECTITEM, last, 1);
        QApplication::processEvents();
        EXPECT_EQ(WinSendMsg(list, LM_QUERYSELECTION, LIT_FIRST, 0), last);
        // Asks for the next selected row after the last one; together with the check before it,
        // this shows that exactly one row is selected.
        EXPECT_EQ(WinSendMsg(list, LM_QUERYSELECTION, last, 0), LIT_NONE);
        const QModelIndexList on = list->selectionModel()->selectedRows();
        ASSERT_EQ(on.size(), 1);
        // Qt's selection counts in places, so the row number goes through placeOf before the two
        // are compared.
        EXPECT_EQ(on.front().row(), list->rows()->placeOf(last));
    }
}

} // namespace
