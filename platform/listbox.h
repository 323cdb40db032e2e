#pragma once
// The multi-column list box: rows of several titled columns, each row
// given and read back as one text whose column texts are joined by a
// separator. It answers the list box messages, reports Enter and double
// clicks to its owner as LN_ENTER, and stays quick at 100,000 rows: rows
// are kept as their texts and cut into columns only when shown.
#include <QAbstractTableModel>
#include <QTreeView>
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

// The control data: column titles joined by the separator, and relative
// initial column widths.
struct ListBoxData {
    std::string titles;
    char separator = '*';
    std::vector<int> widths;
};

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
    RowModel(QStringList titles, char separator);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void append(std::string row);
    void removeRow(int row);
    void clear();
    // While held, appended rows are gathered and shown in one step.
    void hold(bool held);
    const std::string &text(int row) const { return rows_[static_cast<std::size_t>(row)]; }

private:
    QString column(const std::string &row, int column) const;

    QStringList titles_;
    char separator_;
    std::vector<std::string> rows_;
    bool held_ = false;
    int shownRows_ = 0;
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

    WindowProc proc_;
    RowModel *model_;
    ULONG style_ = 0;
    std::vector<char> selected_;
    bool showPending_ = false;
    bool showing_ = false;
};

// The list's own procedure: answers the list messages.
MRESULT listBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Creates the control as a child of parent, registered with its id and
// owner, at a lower-left position.
ListBox *createListBox(HWND parent, HWND owner, ULONG id, ULONG style, const ListBoxData &data, LONG x,
                       LONG y, LONG cx, LONG cy);

bool WinSetWindowULong(HWND hwnd, LONG index, ULONG value);
bool WinEnableWindowUpdate(HWND hwnd, bool enable);
} // namespace platform
