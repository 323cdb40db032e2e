#pragma once
// The multi-column list box: rows of several titled columns, each row
// given and read back as one text whose column texts are joined by a
// separator, or kept by their owner (a RowSource) and asked for column by
// column. It answers the list box messages, reports Enter and double
// clicks to its owner as LN_ENTER, and stays quick at 100,000 rows: rows
// are kept as their texts and cut into columns only when shown.
//
// A click on a column title sorts the rows by that column, again the other
// way, a third time back to the order they were added in. Sorting changes
// only what is shown where: the list messages keep numbering rows in the
// order they were added, so a row index always means the same row.
#include <QAbstractTableModel>
#include <QIcon>
#include <QTreeView>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/proc_host.h"
#include "platform/window.h"

namespace platform {

inline constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
inline constexpr ULONG LM_INSERTITEM = 0x0161;
inline constexpr ULONG LM_DELETEITEM = 0x0163;
inline constexpr ULONG LM_SELECTITEM = 0x0164;
inline constexpr ULONG LM_QUERYSELECTION = 0x0165;
inline constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0167;
inline constexpr ULONG LM_QUERYITEMTEXT = 0x0168;
inline constexpr ULONG LM_DELETEALL = 0x016E;

inline constexpr LONG LIT_END = -1;
inline constexpr LONG LIT_FIRST = -1;
inline constexpr LONG LIT_NONE = -1;

inline constexpr ULONG LN_SELECT = 1;
inline constexpr ULONG LN_ENTER = 5;

inline constexpr ULONG LS_MULTIPLESEL = 0x00000001;
inline constexpr ULONG LS_NOADJUSTPOS = 0x00000004;
inline constexpr ULONG LS_HORZSCROLL = 0x00000008;
inline constexpr ULONG LS_EXTENDEDSEL = 0x00000010;

inline constexpr LONG QWL_STYLE = -8;

// What a row's mark (the text after its last column's tab) shows: an image
// beside its first column (an image id, see iconOfBitmap), a tool tip, and
// the word a screen reader says after the row's name.
struct RowMark {
    std::string_view word;
    ULONG bitmap = 0;
    std::string_view toolTip = {};
    std::string_view spoken = {};
};

// The control data: column titles joined by the separator, and relative
// initial column widths. A row's last column ends at a tab: what follows
// marks the row and is not shown.
struct ListBoxData {
    std::string titles;
    char separator = '*';
    std::vector<int> widths;
    // Columns (bit n: column n) whose whole numbers are shown with the
    // locale's digit grouping; the row keeps the figure as given.
    unsigned groupedColumns = 0;
    // A row whose first column ends with this character is shown as a
    // folder (0: none).
    char folderMark = 0;
    // The marks rows may carry (none: marks are only hidden).
    std::span<const RowMark> rowMarks = {};
};

// Rows kept by their owner rather than as texts: the list asks for what it
// shows. As the list messages read it, a row's text is its columns joined
// by the separator, with a tab and its mark word after the last.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual std::size_t size() const = 0;
    virtual std::string_view column(std::size_t row, int column) const = 0;
    // The word that marks the row ("" for none).
    virtual std::string_view mark(std::size_t row) const = 0;
    // The indexes of the rows in the order of the column.
    virtual std::vector<int> order(int column, bool descending) const = 0;
};

// The indexes of the rows in the order that sorts them by the column,
// ascending or descending.
using RowOrder = std::function<std::vector<int>(const std::vector<std::string> &rows, int column, bool descending)>;

// LM_QUERYITEMTEXT: mp1 = the row index, mp2 = this. Indexes are whole
// numbers, not 16-bit: a list may hold more than 65,535 rows.
struct ItemTextBuffer {
    std::string text;
};

// A row's bytes as shown: UTF-8 when they are valid UTF-8, else Latin-1.
// The row itself keeps its bytes unchanged.
QString shownText(std::string_view bytes);

class RowModel : public QAbstractTableModel {
public:
    RowModel(QStringList titles, const ListBoxData &data);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void append(std::string row);
    // All rows at once in place of the ones there were, shown in one step
    // (in the chosen order).
    void assign(std::vector<std::string> rows);
    // The same from their owner, who keeps them.
    void assign(std::shared_ptr<const RowSource> source);
    // The owner's rows again, the same ones first and more after them (a
    // listing that goes on): the view keeps its place, its selection and its
    // order, the new rows after the others. Any other rows as assign.
    void extend(std::shared_ptr<const RowSource> source);
    // Sorts the rows again by the column they are sorted by, if any.
    void sortAgain();
    void removeRow(int row);
    void clear();
    // While held, appended rows are gathered and shown in one step.
    void hold(bool held);
    // The row's text as the list messages give it.
    std::string text(int row) const;

    // Shown rows in the order of the column (-1: the order they were added
    // in); kept for rows added later.
    void setOrderFunction(RowOrder order) { orderFunction_ = std::move(order); }
    void sortBy(int column, bool descending);
    int sortColumn() const { return sortColumn_; }
    // The row (as the list messages number it) shown at a place, and back.
    int rowAt(int place) const { return order_.empty() ? place : order_[static_cast<std::size_t>(place)]; }
    int placeOf(int row) const;

    // A column's text as shown.
    QString shownColumn(int row, int column) const;
    // For each column, the shown rows whose text there is the longest: one
    // among figures (digits and their marks, as wide in any order) and one
    // among words, which a byte count cannot weigh against figures (-1 for
    // none).
    struct Widest {
        int figures = -1;
        int words = -1;
    };
    std::vector<Widest> widestRows() const;

private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };
    static constexpr int kMaxColumns = 16;
    // Where each column's text stands in a row.
    void columnSpans(const std::string &row, Span *spans) const;
    Span columnSpan(const std::string &row, int column) const;
    std::string_view columnText(int row, int column) const;
    // The row's mark, if it carries one of rowMarks_.
    const RowMark *markOf(int row) const;
    std::size_t rowTotal() const { return source_ ? source_->size() : rows_.size(); }
    // Rows added or removed one by one are kept as texts.
    void takeSourceAsTexts();
    QVariant markData(const RowMark &mark, int role) const;
    void makeOrder();

    // The widest rows found so far, and how many rows were looked at.
    struct WidestScan {
        int rows = 0;
        std::vector<Widest> widest;
        std::vector<std::size_t> figureLengths, wordLengths;
    };
    mutable WidestScan widestScan_;

    QStringList titles_;
    char separator_;
    unsigned groupedColumns_;
    char folderMark_;
    std::span<const RowMark> rowMarks_;
    mutable std::vector<QIcon> markIcons_; // by rowMarks_ index, made when first shown
    std::vector<std::string> rows_;
    std::shared_ptr<const RowSource> source_; // when set, rows_ is empty
    bool held_ = false;
    int shownRows_ = 0;
    RowOrder orderFunction_;
    int sortColumn_ = -1;
    bool descending_ = false;
    std::vector<int> order_; // place -> row while sorted, else empty
    mutable QIcon folderIcon_, fileIcon_;
};

class ListBox : public QTreeView, public ProcHost {
public:
    ListBox(QWidget *parent, ULONG style, const ListBoxData &data);

    WindowProc windowProc() const override { return proc_; }
    void setWindowProc(WindowProc proc) override { proc_ = proc; }

    RowModel *rows() const { return model_; }

    // The selection as the list messages see it: one flag per row, so that
    // selecting or reading 100,000 rows one by one stays linear. The view
    // is brought in line once control returns to the event loop.
    void selectRow(int row, bool selected);
    int nextSelected(int after) const;

    void setStyle(ULONG style);
    ULONG style() const { return style_; }
    void enableUpdate(bool enable);

    // What a click on a column's title does: sorts by it, then the other
    // way, then back to the order the rows were added in.
    void clickColumn(int column);
    bool sortedDescending() const { return descending_; }
    // Removes a row (as the list messages number it) with its selection.
    void removeRow(int row);
    // Empties the list; the next rows start at the top.
    void clearRows();
    // Puts these rows in place of all there were, none selected, from the
    // top: one step for the view however many rows there are.
    void setRows(std::vector<std::string> rows);
    void setRows(std::shared_ptr<const RowSource> source);
    // More rows from their owner after the ones shown (RowModel::extend),
    // scroll position and selection kept; the last time, a sorted list is
    // sorted again, its current row kept in sight.
    void extendRows(std::shared_ptr<const RowSource> source, bool last);

    // Widths the user gave columns by dragging ("0" where a column fits
    // its contents), as saved with the list's position.
    std::string columnWidths() const;
    void setColumnWidths(const std::string &widths);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    // A drag of rows is WM_BEGINDRAG; drags over the list go to its procedure.
    void startDrag(Qt::DropActions supportedActions) override;
    bool viewportEvent(QEvent *e) override;

private:
    void notifyOwner(ULONG code);
    void showSelection();
    void takeSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void fitSelectionToRows();
    void fitColumnsLater();
    void fitColumns();
    void takeColumnWidth(int column, int width);

    WindowProc proc_;
    RowModel *model_;
    ULONG style_ = 0;
    std::vector<char> selected_; // by row, not by place
    bool showPending_ = false;
    bool showing_ = false;
    bool fitPending_ = false;
    bool fitting_ = false;
    bool sorting_ = false;
    std::vector<int> userWidths_; // 0: fits its contents
    bool descending_ = false;
};

// The list's own procedure: answers the list messages.
MRESULT listBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Creates the control as a child of parent, registered with its id and
// owner, at a lower-left position.
ListBox *createListBox(HWND parent, HWND owner, ULONG id, ULONG style, const ListBoxData &data, LONG x,
                       LONG y, LONG cx, LONG cy);
// Lets the user sort the list by clicking a column's title; it starts in
// the order the rows are added in, or sorted by `column` ascending.
void WinSetListOrder(HWND list, RowOrder order, int column = -1);
// Fills the list with these rows in place of all it had (as LM_DELETEALL
// and an LM_INSERTITEM per row would, but in one step); false for a window
// that is no list.
bool WinSetListRows(HWND list, std::vector<std::string> rows);
bool WinSetListRows(HWND list, std::shared_ptr<const RowSource> rows);
// The same rows and more after them, the view kept (ListBox::extendRows).
bool WinExtendListRows(HWND list, std::shared_ptr<const RowSource> rows, bool last);

bool WinSetWindowULong(HWND hwnd, LONG index, ULONG value);
bool WinEnableWindowUpdate(HWND hwnd, bool enable);
} // namespace platform
