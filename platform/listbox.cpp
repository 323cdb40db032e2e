/*
 * Shows rows of text in columns and answers list messages about them. RowModel holds the rows as
 * joined strings or reads them from a shared RowSource, and order_ maps places on the screen to
 * row numbers. ListBox keeps the selection as flags by row number, copies them to Qt's selection
 * model, and takes the user's changes back from it. listBoxProc and the functions after it turn
 * messages and calls into work on these two. The flags sorting_, showing_ and fitting_ tell the
 * list's own signal handlers that a change came from the list itself.
 */
#include "platform/listbox.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/drag.h"
#include "platform/painter.h"
#include "platform/translation.h"

namespace platform {

// The old procedure is handed back so that the new one can pass messages on to it; null means the
// window has no procedure to replace.
WindowProc WinSubclassWindow(HWND hwnd, WindowProc proc) {
    auto *host = dynamic_cast<ProcHost *>(hwnd);
    if (!host)
        return nullptr;
    const WindowProc old = host->windowProc();
    host->setWindowProc(proc);
    return old;
}

QString shownText(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Archivers print names in the archive's own bytes; a name that is not
    // UTF-8 is most likely Latin-1, and shown so rather than as marks.
    return view.isValidUtf8() ? QString::fromUtf8(view) : QString::fromLatin1(view);
}

RowModel::RowModel(QStringList titles, const ListBoxData &data)
    : titles_(std::move(titles)), separator_(data.separator), groupedColumns_(data.groupedColumns),
      folderMark_(data.folderMark), rowMarks_(data.rowMarks) {}

// Qt is told of shownRows_, which stays behind the stored rows while hold() is on. An item has no
// children, so a valid parent gives 0.
int RowModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : shownRows_; }

int RowModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

void RowModel::columnSpans(const std::string &row, Span *spans) const {
    // The last columns never hold the separator; a name may: the first
    // column is everything before the last (columns - 1) separators.
    const int columns = std::min(static_cast<int>(titles_.size()), kMaxColumns);
    // Separators are searched from the right. With '|' and three columns, "a|b|10|5" is cut at 6
    // and then at 3, which leaves "a|b", "10" and "5". The search starts at the very end of the
    // row, so a mark word behind the tab must not hold the separator.
    std::size_t end = row.size();
    std::size_t cuts[kMaxColumns] = {};
    int found = 0;
    for (int i = 0; i < columns - 1; ++i) {
        // Looks strictly to the left of the last cut; the test for 0 keeps end - 1 from wrapping
        // round.
        const auto at = end == 0 ? std::string::npos : row.rfind(separator_, end - 1);
        if (at == std::string::npos)
            break;
        cuts[found++] = at;
        end = at;
    }
    for (int column = 0; column < columns; ++column) {
        // A row with too few separators is shown whole in the first column, the others staying
        // empty.
        if (found < columns - 1) {
            spans[column] = column == 0 ? Span{0, row.size()} : Span{0, 0};
            continue;
        }
        // cuts[0] is the last separator; column c starts after cuts[columns-1-c].
        const int fromRight = columns - 1 - column;
        const std::size_t start = column == 0 ? 0 : cuts[fromRight] + 1;
        // The last column ends at a tab: what follows marks the row, unseen.
        const std::size_t stop = fromRight == 0 ? std::min(row.find('\t', start), row.size()) : cuts[fromRight - 1];
        spans[column] = {start, stop - start};
    }
}

RowModel::Span RowModel::columnSpan(const std::string &row, int column) const {
    Span spans[kMaxColumns];
    columnSpans(row, spans);
    return column < kMaxColumns ? spans[column] : Span{0, 0};
}

// For stored texts the view points into rows_, so it must be used before the rows change.
std::string_view RowModel::columnText(int row, int column) const {
    const auto at = static_cast<std::size_t>(row);
    if (source_)
        return source_->column(at, column);
    const Span span = columnSpan(rows_[at], column);
    return std::string_view(rows_[at]).substr(span.start, span.length);
}

std::string RowModel::text(int row) const {
    if (!source_)
        return rows_[static_cast<std::size_t>(row)];
    // Puts the row together in the form stored texts have: columns joined by the separator, then a
    // tab and the mark word if there is one.
    std::string text;
    const int columns = std::min(static_cast<int>(titles_.size()), kMaxColumns);
    for (int column = 0; column < columns; ++column) {
        if (column > 0)
            text += separator_;
        text.append(source_->column(static_cast<std::size_t>(row), column));
    }
    if (const std::string_view mark = source_->mark(static_cast<std::size_t>(row)); !mark.empty())
        text.append(1, '\t').append(mark);
    return text;
}

// A source is shared and const, so a single row can be added or removed only after the rows have
// become texts of the model's own. Row numbers stay the same, and order_ with them.
void RowModel::takeSourceAsTexts() {
    if (!source_)
        return;
    std::vector<std::string> texts;
    texts.reserve(source_->size());
    // text() reads from the source while there is one, so all the texts are made before it is let
    // go.
    for (std::size_t row = 0; row < source_->size(); ++row)
        texts.push_back(text(static_cast<int>(row)));
    source_.reset();
    rows_ = std::move(texts);
}

const RowMark *RowModel::markOf(int row) const {
    if (rowMarks_.empty())
        return nullptr;
    std::string_view word;
    if (source_) {
        word = source_->mark(static_cast<std::size_t>(row));
    } else {
        const std::string &text = rows_[static_cast<std::size_t>(row)];
        // The span of the last column stops at the tab, so whatever lies beyond its end is the
        // mark word.
        const Span last = columnSpan(text, std::min(static_cast<int>(titles_.size()), kMaxColumns) - 1);
        const std::size_t tab = last.start + last.length;
        if (tab >= text.size())
            return nullptr;
        word = std::string_view(text).substr(tab + 1);
    }
    if (word.empty())
        return nullptr;
    // The first mark with this word counts; a word that is not in the table leaves the row
    // unmarked.
    for (const RowMark &mark : rowMarks_)
        if (mark.word == word)
            return &mark;
    return nullptr;
}

QVariant RowModel::markData(const RowMark &mark, int role) const {
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
        return mark.toolTip.empty() ? QVariant() : QVariant(shownText(translated(mark.toolTip)));
    if (role != Qt::DecorationRole)
        return {};
    // The index is worked out from the address, so `mark` must be an element of rowMarks_ itself,
    // as markOf returns it, and not a copy.
    const auto at = static_cast<std::size_t>(&mark - rowMarks_.data());
    if (markIcons_.size() != rowMarks_.size())
        markIcons_.resize(rowMarks_.size());
    // Icons are made when first asked for and kept after that.
    if (markIcons_[at].isNull())
        markIcons_[at] = iconOfBitmap(mark.bitmap);
    return markIcons_[at].isNull() ? QVariant() : QVariant(markIcons_[at]);
}

namespace {

bool allDigits(std::string_view text) {
    // Every number of 19 digits fits in an unsigned 64-bit integer, whose largest value has 20, so
    // the conversion in shownColumn cannot overflow. Longer figures are shown as they stand.
    return !text.empty() && text.size() <= 19 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QString RowModel::shownColumn(int row, int column) const {
    const std::string_view field = columnText(row, column);
    // Bit n stands for column n: a value of 6, binary 110, groups the digits of columns 1 and 2.
    if ((groupedColumns_ >> column & 1u) && allDigits(field))
        return QLocale().toString(std::stoull(std::string(field)));
    return shownText(field);
}

namespace {

bool holdsLetters(std::string_view field) {
    return std::any_of(field.begin(), field.end(), [](char c) {
        // The casts are needed because a negative char is not a valid argument for these
        // functions.
        return !(std::isdigit(static_cast<unsigned char>(c)) || std::ispunct(static_cast<unsigned char>(c)) || c == ' ');
    });
}

} // namespace

// Rows only come at the end between two resets: the rows scanned before
// are not scanned again.
std::vector<RowModel::Widest> RowModel::widestRows() const {
    const int columns = std::min(static_cast<int>(titles_.size()), kMaxColumns);
    // For each column two rows are kept, the longest made up of figures and the longest with
    // letters. Length in bytes does not tell the width on screen, so fitColumns measures both;
    // this spares it measuring every row.
    WidestScan &scan = widestScan_;
    // Another number of columns, or fewer rows than were scanned, makes the earlier result useless
    // and the scan starts afresh.
    if (scan.widest.size() != static_cast<std::size_t>(columns) || scan.rows > shownRows_) {
        scan = WidestScan();
        scan.widest.resize(static_cast<std::size_t>(columns));
        scan.figureLengths.resize(static_cast<std::size_t>(columns), 0);
        scan.wordLengths.resize(static_cast<std::size_t>(columns), 0);
    }
    for (int row = scan.rows; row < shownRows_; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto c = static_cast<std::size_t>(column);
            const std::string_view field = columnText(row, column);
            const bool words = holdsLetters(field);
            int &best = words ? scan.widest[c].words : scan.widest[c].figures;
            std::size_t &length = words ? scan.wordLengths[c] : scan.figureLengths[c];
            // A negative `best` lets the first row in even when its field is empty; among equal
            // lengths the earliest row stays.
            if (best < 0 || field.size() > length) {
                length = field.size();
                best = row;
            }
        }
    }
    scan.rows = shownRows_;
    return scan.widest;
}

QVariant RowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= shownRows_)
        return {};
    // The index holds a place; the texts and marks go by row number.
    const int row = rowAt(index.row());
    if (role == Qt::DisplayRole)
        return shownColumn(row, index.column());
    if (index.column() == 0 && !rowMarks_.empty() &&
        (role == Qt::DecorationRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole ||
         role == Qt::AccessibleDescriptionRole)) {
        if (const RowMark *mark = markOf(row)) {
            if (role == Qt::AccessibleTextRole)
                return mark->spoken.empty() ? QVariant()
                                            : QVariant(shownColumn(row, 0) + QStringLiteral(", ") + shownText(translated(mark->spoken)));
            // A mark that has nothing for this role falls through, so a marked row without an
            // image can still get its folder or file icon.
            if (QVariant shown = markData(*mark, role); shown.isValid())
                return shown;
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::DecorationRole && index.column() == 0 && folderMark_) {
        // Made on first use, when the application and its style exist, and shared by all rows.
        if (folderIcon_.isNull()) {
            const QStyle *style = QApplication::style();
            folderIcon_ = QIcon::fromTheme("folder", style->standardIcon(QStyle::SP_DirIcon));
            fileIcon_ = QIcon::fromTheme("text-x-generic", style->standardIcon(QStyle::SP_FileIcon));
        }
        const std::string_view name = columnText(row, 0);
        // A name that ends in the mark character is a folder: with '/', "docs/" is one and "docs"
        // is a file.
        const bool folder = !name.empty() && name.back() == folderMark_;
        return folder ? folderIcon_ : fileIcon_;
    }
    return {};
}

Qt::ItemFlags RowModel::flags(const QModelIndex &index) const {
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= titles_.size())
        return {};
    if (role == Qt::DisplayRole)
        return titles_[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((section > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

// An empty order_ means that places and row numbers are the same. Otherwise the search is linear,
// and a row that is not shown gives -1.
int RowModel::placeOf(int row) const {
    if (order_.empty())
        return row;
    const auto at = std::find(order_.begin(), order_.end(), row);
    return at == order_.end() ? -1 : static_cast<int>(at - order_.begin());
}

void RowModel::makeOrder() {
    order_.clear();
    if (sortColumn_ < 0 || !orderFunction_)
        return;
    // order_ holds the row number for each place: the rows "b", "a" sorted upwards give {1, 0}. A
    // source sorts itself, but even then an order function must have been set.
    order_ = source_ ? source_->order(sortColumn_, descending_) : orderFunction_(rows_, sortColumn_, descending_);
    // Rows held back are not shown yet, so have no place.
    std::erase_if(order_, [this](int row) { return row < 0 || row >= shownRows_; });
}

void RowModel::sortBy(int column, bool descending) {
    beginResetModel();
    // A column out of range means unsorted, and callers read the outcome back with sortColumn().
    sortColumn_ = column < 0 || column >= titles_.size() ? -1 : column;
    descending_ = descending;
    makeOrder();
    endResetModel();
}

void RowModel::append(std::string row) {
    takeSourceAsTexts();
    // While the list is held no signal goes out; hold(false) shows all such rows at once.
    if (held_) {
        rows_.push_back(std::move(row));
        return;
    }
    // A row added to a sorted list one by one goes to the end; a held
    // list is sorted as a whole when it is shown.
    beginInsertRows({}, shownRows_, shownRows_);
    rows_.push_back(std::move(row));
    shownRows_ = static_cast<int>(rows_.size());
    // A sorted list needs an entry in order_ for every shown row, the new one included.
    if (sortColumn_ >= 0 && orderFunction_)
        order_.push_back(shownRows_ - 1);
    endInsertRows();
}

void RowModel::assign(std::vector<std::string> rows) {
    beginResetModel();
    widestScan_ = WidestScan();
    source_.reset();
    rows_ = std::move(rows);
    shownRows_ = held_ ? 0 : static_cast<int>(rows_.size());
    makeOrder();
    endResetModel();
}

void RowModel::assign(std::shared_ptr<const RowSource> source) {
    beginResetModel();
    widestScan_ = WidestScan();
    rows_.clear();
    // clear() alone would keep the vector's memory.
    rows_.shrink_to_fit();
    source_ = std::move(source);
    shownRows_ = held_ ? 0 : static_cast<int>(rowTotal());
    makeOrder();
    endResetModel();
}

void RowModel::removeRow(int row) {
    if (row < 0 || row >= static_cast<int>(rowTotal()))
        return;
    takeSourceAsTexts();
    widestScan_ = WidestScan();
    const bool shown = row < shownRows_;
    // `row` is a row number, but Qt has to be told the place, which must be looked up while order_
    // still holds the row.
    const int place = shown ? placeOf(row) : -1;
    if (shown)
        beginRemoveRows({}, place, place);
    rows_.erase(rows_.begin() + row);
    // Qt was never told of a row held back, so neither signals nor order_ are concerned.
    if (!shown)
        return;
    if (!order_.empty()) {
        order_.erase(order_.begin() + place);
        // Rows behind the removed one move up by one. Removing row 0 from {2, 0, 3, 1} leaves {2,
        // 3, 1}, which becomes {1, 2, 0}.
        for (int &later : order_)
            later -= later > row ? 1 : 0;
    }
    --shownRows_;
    endRemoveRows();
}

void RowModel::clear() {
    beginResetModel();
    widestScan_ = WidestScan();
    rows_.clear();
    source_.reset();
    order_.clear();
    shownRows_ = 0;
    endResetModel();
}

// The new source must begin with the rows already shown, in the same order: widestScan_ and order_
// are kept for them, and just the rows behind them are announced as new.
void RowModel::extend(std::shared_ptr<const RowSource> source) {
    const int before = shownRows_;
    const int total = static_cast<int>(source->size());
    // With no source to extend, with the list held, or with fewer rows than are shown, everything
    // is replaced instead.
    if (!source_ || held_ || total < before) {
        assign(std::move(source));
        return;
    }
    source_ = std::move(source);
    if (before > 0) // the same rows, maybe marked otherwise
        emit dataChanged(index(0, 0), index(before - 1, columnCount() - 1));
    if (total == before)
        return;
    // A sorted list takes the new rows at its end until it is sorted again.
    beginInsertRows({}, before, total - 1);
    // Raised between the begin and end calls, so that rowCount() changes when Qt expects it to.
    shownRows_ = total;
    if (sortColumn_ >= 0 && orderFunction_)
        for (int row = before; row < total; ++row)
            order_.push_back(row);
    endInsertRows();
}

void RowModel::sortAgain() {
    if (sortColumn_ < 0)
        return;
    // A layout change instead of a reset. Persistent indexes are not moved along with their rows
    // here, which is why ListBox::extendRows sets the selection and the current row again.
    emit layoutAboutToBeChanged();
    makeOrder();
    emit layoutChanged();
}

void RowModel::hold(bool held) {
    held_ = held;
    // Nothing was held back, so the view is spared a reset.
    if (held || shownRows_ == static_cast<int>(rowTotal()))
        return;
    beginResetModel();
    shownRows_ = static_cast<int>(rowTotal());
    makeOrder();
    endResetModel();
}

ListBox::ListBox(QWidget *parent, ULONG style, const ListBoxData &data)
    : QTreeView(parent), proc_(listBoxProc) {
    // The titles are translated whole, separators and all.
    QStringList titles = QString::fromStdString(translated(data.titles)).split(QChar(data.separator));
    model_ = new RowModel(titles, data);
    model_->setParent(this);
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    // The name takes what the other columns, fitted to their contents,
    // leave of the width: it is the one that gets cut otherwise. (The
    // relative widths of the control data give way to this.)
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // 0 means that the user has not set this width and fitColumns chooses it.
    userWidths_.assign(static_cast<std::size_t>(titles.size()), 0);
    setStyle(style);
    // setModel() creates the selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &on, const QItemSelection &off) { takeSelection(on, off); });
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { takeColumnWidth(column, width); });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) { clickColumn(column); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        fitSelectionToRows();
        if (!sorting_) // the same texts: the widths still fit
            fitColumnsLater();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] {
        fitSelectionToRows();
        fitColumnsLater();
    });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { fitSelectionToRows(); });
    fitColumnsLater();
}

// Keeps one flag for each shown row. Rows added at the end start unselected, and sorting does not
// disturb the flags, as they go by row number and not by place.
void ListBox::fitSelectionToRows() {
    // Rows come and go only at the end, or all at once.
    const auto rows = static_cast<std::size_t>(model_->rowCount());
    if (rows == 0)
        selected_.clear();
    selected_.resize(rows, 0);
}

void ListBox::selectRow(int row, bool selected) {
    if (row < 0 || static_cast<std::size_t>(row) >= selected_.size())
        return;
    // The flag is set at once, so nextSelected sees it straight away, while the view follows in a
    // queued call. A thousand rows selected in one go cause one showSelection.
    selected_[static_cast<std::size_t>(row)] = selected ? 1 : 0;
    if (showPending_)
        return;
    showPending_ = true;
    QMetaObject::invokeMethod(this, [this] { showSelection(); }, Qt::QueuedConnection);
}

int ListBox::nextSelected(int after) const {
    // A negative `after` starts at row 0; passing the last result back in walks through the
    // selection until LIT_NONE.
    for (std::size_t row = after < 0 ? 0 : static_cast<std::size_t>(after) + 1; row < selected_.size(); ++row)
        if (selected_[row])
            return static_cast<int>(row);
    return LIT_NONE;
}

// One selection of whole runs (of places) instead of a range per row.
void ListBox::showSelection() {
    showPending_ = false;
    QItemSelection runs;
    const int last = model_->columnCount() - 1;
    const int places = model_->rowCount();
    const auto selectedAt = [this](int place) {
        const auto row = static_cast<std::size_t>(model_->rowAt(place));
        return row < selected_.size() && selected_[row];
    };
    // Selected places 2, 3, 4 and 7 give two ranges, 2 to 4 and 7 to 7.
    for (int place = 0; place < places;) {
        if (!selectedAt(place)) {
            ++place;
            continue;
        }
        int end = place;
        while (end + 1 < places && selectedAt(end + 1))
            ++end;
        runs.select(model_->index(place, 0), model_->index(end, last));
        place = end + 1;
    }
    // Keeps takeSelection from reading the list's own change as the user's.
    showing_ = true;
    selectionModel()->select(runs, QItemSelectionModel::ClearAndSelect);
    showing_ = false;
}

// What the user selects with the mouse or the keyboard, by place.
void ListBox::takeSelection(const QItemSelection &on, const QItemSelection &off) {
    if (showing_)
        return;
    // The ranges come by place and the flags go by row number, hence rowAt. The size test skips
    // rows that have no flag.
    const auto mark = [this](const QItemSelection &ranges, char flag) {
        for (const QItemSelectionRange &range : ranges)
            for (int place = range.top(); place <= range.bottom(); ++place)
                if (const auto row = static_cast<std::size_t>(model_->rowAt(place)); row < selected_.size())
                    selected_[row] = flag;
    };
    mark(off, 0);
    mark(on, 1);
}

void ListBox::removeRow(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < selected_.size())
        selected_.erase(selected_.begin() + row);
    model_->removeRow(row);
}

void ListBox::clickColumn(int column) {
    // The indicator is shown once WinSetListOrder has run; until then a list has no order to click
    // for.
    if (!header()->isSortIndicatorShown())
        return;
    // Clicks on one title go round in three steps: ascending, descending, then back to the order
    // the rows were added in. Another title starts again with ascending.
    int sortColumn = model_->sortColumn();
    bool descending = descending_;
    if (column != sortColumn) {
        sortColumn = column;
        descending = false;
    } else if (!descending) {
        descending = true;
    } else {
        sortColumn = -1;
        descending = false;
    }
    const QModelIndex current = currentIndex();
    // Noted as a row number before the sort, since its place is about to change.
    const int currentRow = current.isValid() ? model_->rowAt(current.row()) : -1;
    sorting_ = true;
    model_->sortBy(sortColumn, descending);
    sorting_ = false;
    descending_ = descending;
    // Reads the column back from the model, which may have turned it into -1; that takes the arrow
    // off the header.
    header()->setSortIndicator(model_->sortColumn(), descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The reset emptied Qt's selection, but selected_ still has the flags, so the same rows are
    // selected at their new places.
    showSelection();
    // The row the user was on stays the current one, in sight.
    if (currentRow < 0)
        return;
    const QModelIndex moved = model_->index(model_->placeOf(currentRow), 0);
    selectionModel()->setCurrentIndex(moved, QItemSelectionModel::NoUpdate);
    scrollTo(moved);
}

void ListBox::clearRows() {
    model_->clear();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void ListBox::setRows(std::vector<std::string> rows) {
    // None of the new rows is selected, whatever the old ones were.
    selected_.clear();
    model_->assign(std::move(rows));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void ListBox::setRows(std::shared_ptr<const RowSource> source) {
    selected_.clear();
    model_->assign(std::move(source));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void ListBox::extendRows(std::shared_ptr<const RowSource> source, bool last) {
    model_->extend(std::move(source));
    // Rows may come in several parts; sorting waits for the part marked as the last, and an
    // unsorted list needs none.
    if (!last || model_->sortColumn() < 0)
        return;
    // Sorted once, at the end: the rows the user selected stay selected, the
    // one they were on stays current, where they see it.
    const QModelIndex current = currentIndex();
    const int currentRow = current.isValid() ? model_->rowAt(current.row()) : -1;
    const int scrolled = verticalScrollBar()->value();
    sorting_ = true;
    model_->sortAgain();
    sorting_ = false;
    // The flags belong to rows that now stand elsewhere, so the view's selection is made anew.
    showSelection();
    // With no current row to bring into sight, the list stays scrolled where it was.
    if (currentRow < 0) {
        verticalScrollBar()->setValue(scrolled);
        return;
    }
    const QModelIndex moved = model_->index(model_->placeOf(currentRow), 0);
    selectionModel()->setCurrentIndex(moved, QItemSelectionModel::NoUpdate);
    scrollTo(moved);
}

// Gives one number for each column, such as "0 90 0 120", where 0 stands for a width fitted to the
// contents.
std::string ListBox::columnWidths() const {
    std::ostringstream text;
    for (std::size_t column = 0; column < userWidths_.size(); ++column)
        text << (column ? " " : "") << userWidths_[column];
    return text.str();
}

void ListBox::setColumnWidths(const std::string &widths) {
    std::istringstream in(widths);
    for (int &width : userWidths_) {
        // Once a read fails the later ones fail too, so missing widths become 0: "0 80" for four
        // columns gives 0, 80, 0, 0.
        if (!(in >> width) || width < 0)
            width = 0;
    }
    userWidths_.front() = 0; // the name always takes the rest
    fitColumnsLater();
}

void ListBox::takeColumnWidth(int column, int width) {
    // Widths set by fitColumns arrive here as well; recording them would turn them into the user's
    // and stop the column from being fitted again.
    if (fitting_ || column <= 0 || static_cast<std::size_t>(column) >= userWidths_.size())
        return;
    userWidths_[static_cast<std::size_t>(column)] = width;
}

void ListBox::fitColumnsLater() {
    // However many rows arrive before the event loop runs again, the columns are fitted once.
    if (fitPending_)
        return;
    fitPending_ = true;
    QMetaObject::invokeMethod(this, [this] { fitColumns(); }, Qt::QueuedConnection);
}

// Each column but the name as wide as its title or its longest text,
// unless the user has made it otherwise.
void ListBox::fitColumns() {
    fitPending_ = false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Without this feature the style leaves the text out of the size it works out.
    option.features |= QStyleOptionViewItem::HasDisplay;
    const std::vector<RowModel::Widest> widest = model_->widestRows();
    fitting_ = true;
    // Starts at 1 because column 0 stretches over what is left.
    for (int column = 1; column < model_->columnCount(); ++column) {
        int width = userWidths_[static_cast<std::size_t>(column)];
        // A width the user has set is used as it is, without measuring.
        if (width <= 0) {
            width = header()->sectionSizeHint(column);
            const RowModel::Widest candidates = widest[static_cast<std::size_t>(column)];
            for (const int row : {candidates.figures, candidates.words}) {
                if (row < 0)
                    continue;
                option.text = model_->shownColumn(row, column);
                // The style adds its own margins round the text, which the bare width of the text
                // would lack.
                width = std::max(width, QWidget::style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width());
            }
        }
        header()->resizeSection(column, width);
    }
    fitting_ = false;
}

void ListBox::setStyle(ULONG style) {
    style_ = style;
    // Extended selection replaces the selection on a plain click and extends it with Ctrl or
    // Shift; with multi-selection a click switches one row and leaves the others.
    setSelectionMode((style & LS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::MultiSelection);
    setHorizontalScrollBarPolicy((style & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::enableUpdate(bool enable) {
    // When updates come back on, the held rows are shown and sorted first, so the view then paints
    // the finished list.
    model_->hold(!enable);
    setUpdatesEnabled(enable);
}

void ListBox::notifyOwner(ULONG code) {
    // The message carries the list's id and the notification code together in the first parameter,
    // and the list itself in the second.
    WinSendMsg(WinQueryWindow(this, QW_OWNER), WM_CONTROL, MPFROM2SHORT(static_cast<int>(WinQueryWindowId(this)), static_cast<int>(code)),
               MPFROMP(this));
}

// The window procedure comes first; QTreeView gets the events it does not take.
bool ListBox::event(QEvent *e) { return takeMessage(this, e, proc_) || QTreeView::event(e); }

void ListBox::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The key ends here and does not reach QTreeView, which has its own use for it.
        notifyOwner(LN_ENTER);
        return;
    }
    QTreeView::keyPressEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *e) {
    // Qt handles the click first, so the selection is up to date when the owner hears of it. A
    // double click on the empty part below the rows is not reported.
    QTreeView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid())
        notifyOwner(LN_ENTER);
}

// Takes the place of Qt's own drag: the window procedure decides what a drag does.
void ListBox::startDrag(Qt::DropActions) { proc_(this, WM_BEGINDRAG, 0, 0); }

bool ListBox::viewportEvent(QEvent *e) {
    // In a scroll area drag events reach the viewport and not the list itself, so they are caught
    // here, and just while the list accepts drops.
    return (acceptDrops() && takeDragEvent(this, e, proc_)) || QTreeView::viewportEvent(e);
}

void ListBox::contextMenuEvent(QContextMenuEvent *e) {
    // The event counts from the viewport, which lies below the header. The point is first moved to
    // the list's own coordinates and then turned to the lower-left origin: in a list 300 high, y 0
    // becomes 299.
    const QPoint p = viewport()->mapTo(this, e->pos());
    proc_(this, WM_CONTEXTMENU, MPFROM2SHORT(p.x(), height() - 1 - p.y()),
          e->reason() == QContextMenuEvent::Keyboard);
}

MRESULT listBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    if (!list)
        return 0;
    // Rows are numbered in the order they were added, whatever the sorting, and the range checks
    // below go by the rows shown.
    RowModel *rows = list->rows();
    switch (msg) {
    case LM_QUERYITEMCOUNT:
        return rows->rowCount();
    case LM_INSERTITEM: {
        const char *text = PVOIDFROMMP<const char>(mp2);
        // A null text adds an empty row.
        rows->append(text ? text : "");
        return rows->rowCount() - 1;
    }
    case LM_DELETEITEM:
        list->removeRow(static_cast<int>(mp1));
        return rows->rowCount();
    case LM_DELETEALL:
        list->clearRows();
        return 1;
    case LM_SELECTITEM: {
        const int row = static_cast<int>(mp1);
        if (row < 0 || row >= rows->rowCount())
            return 0;
        list->selectRow(row, mp2 != 0);
        return 1;
    }
    case LM_QUERYSELECTION:
        return list->nextSelected(static_cast<int>(mp1));
    case LM_QUERYITEMTEXTLENGTH: {
        const int row = static_cast<int>(mp1);
        // Counts bytes, not characters, and includes the tab and mark word where the row has them,
        // just as LM_QUERYITEMTEXT returns them.
        return row >= 0 && row < rows->rowCount() ? static_cast<MRESULT>(rows->text(row).size()) : LIT_NONE;
    }
    case LM_QUERYITEMTEXT: {
        const int row = static_cast<int>(mp1);
        auto *buffer = PVOIDFROMMP<ItemTextBuffer>(mp2);
        if (!buffer || row < 0 || row >= rows->rowCount())
            return 0;
        buffer->text = rows->text(row);
        return static_cast<MRESULT>(buffer->text.size());
    }
    default:
        return 0;
    }
}

ListBox *createListBox(HWND parent, HWND owner, ULONG id, ULONG style, const ListBoxData &data, LONG x,
                       LONG y, LONG cx, LONG cy) {
    // The parent widget owns the list and deletes it with itself.
    auto *list = new ListBox(dynamic_cast<QWidget *>(parent), style, data);
    registerWindow(list, id, owner);
    WinSetWindowPos(list, nullptr, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
    if (style & WS_VISIBLE)
        list->show();
    return list;
}

void WinSetListOrder(HWND hwnd, RowOrder order, int column) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    if (!list)
        return;
    // The function and the visible indicator must both be in place before clickColumn, which
    // returns early without the indicator and sorts at once with it.
    list->rows()->setOrderFunction(std::move(order));
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(true);
    list->header()->setSortIndicator(-1, Qt::AscendingOrder); // the order rows were added in
    if (column >= 0)
        list->clickColumn(column); // as a first click on its title
}

bool WinSetListRows(HWND hwnd, std::vector<std::string> rows) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    if (!list)
        return false;
    list->setRows(std::move(rows));
    return true;
}

bool WinSetListRows(HWND hwnd, std::shared_ptr<const RowSource> rows) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    if (!list)
        return false;
    list->setRows(std::move(rows));
    return true;
}

bool WinExtendListRows(HWND hwnd, std::shared_ptr<const RowSource> rows, bool last) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    if (!list)
        return false;
    list->extendRows(std::move(rows), last);
    return true;
}

bool WinSetWindowULong(HWND hwnd, LONG index, ULONG value) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    // The style is the one value that can be set, and only on a list.
    if (!list || index != QWL_STYLE)
        return false;
    list->setStyle(value);
    return true;
}

bool WinEnableWindowUpdate(HWND hwnd, bool enable) {
    // Tested first because a list is a QWidget too: the general branch would stop the painting but
    // not hold the rows back.
    if (auto *list = dynamic_cast<ListBox *>(hwnd)) {
        list->enableUpdate(enable);
        return true;
    }
    if (auto *w = dynamic_cast<QWidget *>(hwnd)) {
        w->setUpdatesEnabled(enable);
        return true;
    }
    return false;
}

} // namespace platform
