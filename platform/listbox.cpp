#include "platform/listbox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/drag.h"

namespace platform {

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

RowModel::RowModel(QStringList titles, char separator) : titles_(std::move(titles)), separator_(separator) {}

int RowModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : shownRows_; }

int RowModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QString RowModel::column(const std::string &row, int column) const {
    // The last columns never hold the separator; a name may: the first
    // column is everything before the last (columns - 1) separators.
    const int columns = static_cast<int>(titles_.size());
    std::size_t end = row.size();
    std::size_t cuts[16];
    int found = 0;
    for (int i = 0; i < columns - 1 && i < 16; ++i) {
        const auto at = end == 0 ? std::string::npos : row.rfind(separator_, end - 1);
        if (at == std::string::npos)
            break;
        cuts[found++] = at;
        end = at;
    }
    // cuts[0] is the last separator; column c starts after cuts[columns-1-c].
    const int fromRight = columns - 1 - column;
    if (found < columns - 1)
        return column == 0 ? shownText(row) : QString();
    const std::size_t start = column == 0 ? 0 : cuts[fromRight] + 1;
    const std::size_t stop = fromRight == 0 ? row.size() : cuts[fromRight - 1];
    return shownText(std::string_view(row).substr(start, stop - start));
}

QVariant RowModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= shownRows_)
        return {};
    if (role == Qt::DisplayRole)
        return column(rows_[static_cast<std::size_t>(index.row())], index.column());
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags RowModel::flags(const QModelIndex &index) const {
    return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < titles_.size())
        return titles_[section];
    return {};
}

void RowModel::append(std::string row) {
    if (held_) {
        rows_.push_back(std::move(row));
        return;
    }
    beginInsertRows({}, shownRows_, shownRows_);
    rows_.push_back(std::move(row));
    shownRows_ = static_cast<int>(rows_.size());
    endInsertRows();
}

void RowModel::removeRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const bool shown = row < shownRows_;
    if (shown)
        beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    if (shown) {
        --shownRows_;
        endRemoveRows();
    }
}

void RowModel::clear() {
    beginResetModel();
    rows_.clear();
    shownRows_ = 0;
    endResetModel();
}

void RowModel::hold(bool held) {
    held_ = held;
    if (held || shownRows_ == static_cast<int>(rows_.size()))
        return;
    beginResetModel();
    shownRows_ = static_cast<int>(rows_.size());
    endResetModel();
}

ListBox::ListBox(QWidget *parent, ULONG style, const ListBoxData &data)
    : QTreeView(parent), proc_(listBoxProc) {
    QStringList titles = QString::fromStdString(data.titles).split(QChar(data.separator));
    model_ = new RowModel(titles, data.separator);
    model_->setParent(this);
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    header()->setStretchLastSection(true);
    int total = 0;
    for (int w : data.widths)
        total += w;
    for (std::size_t i = 0; i < data.widths.size() && total > 0; ++i)
        header()->resizeSection(static_cast<int>(i), 480 * data.widths[i] / total);
    setStyle(style);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &on, const QItemSelection &off) { takeSelection(on, off); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitSelectionToRows(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { fitSelectionToRows(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { fitSelectionToRows(); });
}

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
    selected_[static_cast<std::size_t>(row)] = selected ? 1 : 0;
    if (showPending_)
        return;
    showPending_ = true;
    QMetaObject::invokeMethod(this, [this] { showSelection(); }, Qt::QueuedConnection);
}

int ListBox::nextSelected(int after) const {
    for (std::size_t row = after < 0 ? 0 : static_cast<std::size_t>(after) + 1; row < selected_.size(); ++row)
        if (selected_[row])
            return static_cast<int>(row);
    return LIT_NONE;
}

// One selection of whole runs instead of a range per row.
void ListBox::showSelection() {
    showPending_ = false;
    QItemSelection runs;
    const int last = model_->columnCount() - 1;
    for (std::size_t row = 0; row < selected_.size();) {
        if (!selected_[row]) {
            ++row;
            continue;
        }
        std::size_t end = row;
        while (end + 1 < selected_.size() && selected_[end + 1])
            ++end;
        runs.select(model_->index(static_cast<int>(row), 0), model_->index(static_cast<int>(end), last));
        row = end + 1;
    }
    showing_ = true;
    selectionModel()->select(runs, QItemSelectionModel::ClearAndSelect);
    showing_ = false;
}

// What the user selects with the mouse or the keyboard.
void ListBox::takeSelection(const QItemSelection &on, const QItemSelection &off) {
    if (showing_)
        return;
    for (const QItemSelectionRange &range : off)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (static_cast<std::size_t>(row) < selected_.size())
                selected_[static_cast<std::size_t>(row)] = 0;
    for (const QItemSelectionRange &range : on)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (static_cast<std::size_t>(row) < selected_.size())
                selected_[static_cast<std::size_t>(row)] = 1;
}

void ListBox::setStyle(ULONG style) {
    style_ = style;
    setSelectionMode((style & LS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::MultiSelection);
    setHorizontalScrollBarPolicy((style & LS_HORZSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ListBox::enableUpdate(bool enable) {
    model_->hold(!enable);
    setUpdatesEnabled(enable);
}

void ListBox::notifyOwner(ULONG code) {
    WinSendMsg(WinQueryWindow(this, QW_OWNER), WM_CONTROL, MPFROM2SHORT(static_cast<int>(WinQueryWindowId(this)), static_cast<int>(code)),
               MPFROMP(this));
}

bool ListBox::event(QEvent *e) { return takeMessage(this, e, proc_) || QTreeView::event(e); }

void ListBox::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        notifyOwner(LN_ENTER);
        return;
    }
    QTreeView::keyPressEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *e) {
    QTreeView::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid())
        notifyOwner(LN_ENTER);
}

void ListBox::startDrag(Qt::DropActions) { proc_(this, WM_BEGINDRAG, 0, 0); }

bool ListBox::viewportEvent(QEvent *e) {
    return (acceptDrops() && takeDragEvent(this, e, proc_)) || QTreeView::viewportEvent(e);
}

void ListBox::contextMenuEvent(QContextMenuEvent *e) {
    const QPoint p = viewport()->mapTo(this, e->pos());
    proc_(this, WM_CONTEXTMENU, MPFROM2SHORT(p.x(), height() - 1 - p.y()),
          e->reason() == QContextMenuEvent::Keyboard);
}

namespace {

} // namespace

MRESULT listBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    if (!list)
        return 0;
    RowModel *rows = list->rows();
    switch (msg) {
    case LM_QUERYITEMCOUNT:
        return rows->rowCount();
    case LM_INSERTITEM: {
        const char *text = PVOIDFROMMP<const char>(mp2);
        rows->append(text ? text : "");
        return rows->rowCount() - 1;
    }
    case LM_DELETEITEM:
        rows->removeRow(static_cast<int>(mp1));
        return rows->rowCount();
    case LM_DELETEALL:
        rows->clear();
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
    auto *list = new ListBox(dynamic_cast<QWidget *>(parent), style, data);
    registerWindow(list, id, owner);
    WinSetWindowPos(list, nullptr, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
    if (style & WS_VISIBLE)
        list->show();
    return list;
}

bool WinSetWindowULong(HWND hwnd, LONG index, ULONG value) {
    auto *list = dynamic_cast<ListBox *>(hwnd);
    if (!list || index != QWL_STYLE)
        return false;
    list->setStyle(value);
    return true;
}

bool WinEnableWindowUpdate(HWND hwnd, bool enable) {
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
