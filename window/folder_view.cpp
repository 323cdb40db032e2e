#include "window/folder_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <set>

#include "window/window_state.h"
#include "window/commands.h"
#include "window/contents_view.h"
#include "window/view_command.h"
#include "controls/status_bar.h"
#include "controls/toolbar.h"
#include "core/folder_tree.h"
#include "core/program.h"
#include "core/requests.h"
#include "core/settings.h"
#include "archivers/backend.h"
#include "archivers/contents_list.h"
#include "archivers/contents_order.h"
#include "archivers/operations.h"
#include "platform/accessible.h"
#include "platform/drag.h"
#include "platform/file_helpers.h"
#include "platform/translation.h"
#include "platform/listbox.h"

namespace app {
namespace {

using namespace platform;

constexpr const char *kPaneName = "pelzorFolderView";
constexpr const char *kFilterName = "pelzorFilter";
constexpr const char *kCountsName = "pelzorEntryCounts";
// Room for "100,000 of 100,000 entries, 100,000 selected"; the progress
// bar covers it while a run goes on.
constexpr LONG kCountsWidth = 240;

ListBox *flatList(const INFO &info) { return dynamic_cast<ListBox *>(info.hList); }

// The folder list's own procedure, with the flat list's routes: its pop-up
// menu and drops go to the client, a drag of its rows is a drag out.
MRESULT folderListProc(HWND list, ULONG msg, MPARAM mp1, MPARAM mp2) {
    HWND owner = WinQueryWindow(list, QW_OWNER);
    switch (msg) {
    case DM_DRAGLEAVE:
    case DM_DRAGOVER:
    case DM_DROP:
    case WM_CONTEXTMENU:
        return WinSendMsg(owner, msg, mp1, mp2);
    case WM_BEGINDRAG:
        if (const INFO *info = infoOf(owner); info && !info->szArchive.empty())
            return WinSendMsg(owner, WMP_DRAGOUT, 0, 0);
        return 0;
    default:
        return listBoxProc(list, msg, mp1, mp2);
    }
}

class FolderPane : public QWidget {
public:
    explicit FolderPane(INFO &info) : QWidget(dynamic_cast<QWidget *>(info.hWndClient)), info_(info) {
        setObjectName(kPaneName);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        makeFilterBar(*layout);
        pathBar_ = new QWidget(this);
        pathLayout_ = new QHBoxLayout(pathBar_);
        pathLayout_->setContentsMargins(2, 1, 2, 1);
        pathLayout_->setSpacing(0);
        layout->addWidget(pathBar_);
        // The flat list's columns, folder icons and sorting.
        using archivers::ContentsColumn;
        constexpr unsigned grouped = 1u << static_cast<int>(ContentsColumn::Size) |
                                     1u << static_cast<int>(ContentsColumn::OrigSize);
        const ListBoxData data{kListTitles, archivers::kContentsSeparator, {5, 3, 2, 2, 1}, grouped, '/',
                               contentsRowMarks()};
        list_ = createListBox(this, info.hWndClient, ID_FOLDER_LIST, listStyle(info.fExSel) & ~WS_VISIBLE, data,
                              0, 0, 100, 100);
        list_->show();
        layout->addWidget(list_, 1);
        WinSetAccessibleName(list_, platform::translated(PELZOR_TEXT("Archive folder")));
        WinSubclassWindow(list_, folderListProc);
        // By name from the start (folders first), as file managers show a
        // folder; a click on a title changes it.
        WinSetListOrder(list_, foldersFirstOrder, 0);
        WinSetDropTarget(list_, true);
        list_->installEventFilter(this);
        list_->viewport()->installEventFilter(this);
        filter_->installEventFilter(this);
        connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { passSelection(); });
        // The counts follow both lists' rows and selections.
        for (ListBox *each : {flatList(info), list_}) {
            if (!each)
                continue;
            connect(each->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { countsLater(); });
            connect(each->model(), &QAbstractItemModel::modelReset, this, [this] { countsLater(); });
            connect(each->model(), &QAbstractItemModel::rowsInserted, this, [this] { countsLater(); });
            connect(each->model(), &QAbstractItemModel::rowsRemoved, this, [this] { countsLater(); });
        }
        hide();
    }

    // Once control is back in the event loop, however many changes came.
    void countsLater() {
        if (countsPending_)
            return;
        countsPending_ = true;
        QTimer::singleShot(0, this, [this] {
            countsPending_ = false;
            showCounts();
        });
    }

    void showCounts() const {
        auto *bar = dynamic_cast<QWidget *>(info_.hWndStatusbar);
        auto *item = bar ? bar->findChild<QWidget *>(kCountsName) : nullptr;
        const ListBox *flat = flatList(info_);
        if (!item || !flat)
            return;
        if (info_.szArchive.empty()) {
            WinSetWindowText(item, "");
            return;
        }
        const ListBox *shown = isHidden() ? flat : list_;
        int selected = 0;
        for (int row = shown->nextSelected(-1); row != LIT_NONE; row = shown->nextSelected(row))
            ++selected;
        WinSetWindowText(item, entryCountsText(shown->rows()->rowCount(), flat->rows()->rowCount(), selected,
                                               !isHidden()));
    }

    ListBox *list() const { return list_; }
    // The view is on (read from the settings once, changed by the toggle).
    bool on = false;
    const std::string &path() const { return path_; }

    // The tree of the flat list's rows; the same folder as before while it
    // is there, else the nearest one above it.
    void rebuild() {
        ListBox *flat = flatList(info_);
        if (!flat)
            return;
        if (info_.szArchive != archive_)
            path_.clear(); // another archive starts at its top
        archive_ = info_.szArchive;
        tree_ = FolderTree::fromListing(listedEntries(info_));
        int folder = tree_.find(path_);
        while (folder < 0 && !path_.empty()) {
            path_.pop_back();
            path_.erase(path_.rfind('/') == std::string::npos ? 0 : path_.rfind('/') + 1);
            folder = tree_.find(path_);
        }
        stale_ = false;
        folder_ = folder < 0 ? FolderTree::kTop : folder;
        path_ = tree_.folder(folder_).path;
        if (!filterOpen_)
            enter(folder_);
    }

    // Rows added at the flat list's end join the tree; the folder shown is
    // shown again with them, its selection and scroll position kept.
    void grow() {
        if (stale_)
            return; // made whole when it is next shown
        const archivers::Listing &listed = listedEntries(info_);
        if (listed.size() < tree_.rowCount()) {
            markStale();
            return;
        }
        for (std::size_t row = tree_.rowCount(); row < listed.size(); ++row) {
            const archivers::Entry e = listed[row];
            tree_.addRow(e.name, archivers::sizeValue(e.size), archivers::sizeValue(e.origSize));
        }
        tree_.finish();
        if (filterOpen_)
            return; // the filter's rows are matched again once the listing ends
        std::set<int> selected; // what each selected line stands for
        for (int line = list_->nextSelected(-1); line != LIT_NONE; line = list_->nextSelected(line))
            selected.insert(shown_.rows[static_cast<std::size_t>(line)]);
        const QModelIndex current = list_->currentIndex();
        const int currentOf = current.isValid() ? shown_.rows[static_cast<std::size_t>(list_->rows()->rowAt(current.row()))]
                                                : 0;
        const int scrolled = list_->verticalScrollBar()->value();
        shown_ = folderRows(tree_, folder_, listed);
        WinSetListRows(list_, shown_.lines);
        for (std::size_t line = 0; line < shown_.rows.size(); ++line) {
            if (selected.contains(shown_.rows[line]))
                list_->selectRow(static_cast<int>(line), true);
            if (current.isValid() && shown_.rows[line] == currentOf)
                list_->selectionModel()->setCurrentIndex(
                    list_->model()->index(list_->rows()->placeOf(static_cast<int>(line)), 0),
                    QItemSelectionModel::NoUpdate);
        }
        list_->verticalScrollBar()->setValue(scrolled);
    }

    void markStale() { stale_ = true; }
    bool stale() const { return stale_; }

    void enter(int folder) {
        folder_ = folder;
        path_ = tree_.folder(folder).path;
        shown_ = folderRows(tree_, folder, listedEntries(info_));
        WinSetListRows(list_, shown_.lines);
        showPath();
        showTitle();
        passSelection();
    }

    // The title says where the user is: "Pelzor [/x/a.zip] docs/".
    void showTitle() const {
        if (!on || info_.szArchive.empty())
            return;
        std::string title = std::string(kProductName) + " [" + unquoted(info_.szArchive) + "]";
        if (!path_.empty())
            title += " " + path_;
        WinSetWindowText(info_.hWndTitleBar, title);
    }

    bool enterPath(const std::string &path) {
        const int folder = tree_.find(path);
        if (folder < 0)
            return false;
        enter(folder);
        return true;
    }

    void setFilter(const std::string &text) { filter_->setText(QString::fromStdString(text)); }

    void up() {
        if (folder_ != FolderTree::kTop)
            enter(tree_.folder(folder_).parent);
    }

    // The shown row stands for a folder.
    bool isFolderRow(int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < shown_.rows.size() &&
               FolderRows::isFolder(shown_.rows[static_cast<std::size_t>(row)]);
    }

    std::vector<std::string> selectedFolders() const {
        std::vector<std::string> paths;
        for (int row = list_->nextSelected(-1); row != LIT_NONE; row = list_->nextSelected(row))
            if (isFolderRow(row))
                paths.push_back(tree_.folder(FolderRows::folderOf(shown_.rows[static_cast<std::size_t>(row)])).path);
        return paths;
    }

    bool anyFolderSelected() const {
        for (int row = list_->nextSelected(-1); row != LIT_NONE; row = list_->nextSelected(row))
            if (isFolderRow(row))
                return true;
        return false;
    }

    void selectAll(bool select) {
        for (int row = 0; row < list_->rows()->rowCount(); ++row)
            list_->selectRow(row, select);
        passSelection();
    }

    // A selected folder as one pattern, a selected file by its name.
    archivers::FileList patterns() const {
        archivers::FileList files;
        ListBox *flat = flatList(info_);
        std::vector<std::string> folders;
        for (int row = list_->nextSelected(-1); row != LIT_NONE; row = list_->nextSelected(row)) {
            if (static_cast<std::size_t>(row) >= shown_.rows.size())
                break;
            const int target = shown_.rows[static_cast<std::size_t>(row)];
            if (FolderRows::isFolder(target))
                folders.push_back(tree_.folder(FolderRows::folderOf(target)).path);
            else
                files.add({entryNameOfRow(info_, target), true});
        }
        // The archiver matches each pattern against every entry: sibling
        // folders go in as few patterns as match exactly them.
        for (std::string &pattern : folderPatterns(folders))
            files.add({std::move(pattern), false});
        int selected = 0;
        for (int row = flat->nextSelected(-1); row != LIT_NONE; row = flat->nextSelected(row))
            ++selected;
        files.setEveryListedEntry(selected == flat->rows()->rowCount());
        return files;
    }

    // The flat list selects what the shown selection stands for.
    void passSelection() {
        ListBox *flat = flatList(info_);
        if (!flat)
            return;
        // Nothing selected before or now (a filter key over 100,000 rows):
        // nothing to pass on, nor to show later.
        if (list_->nextSelected(-1) == LIT_NONE && flat->nextSelected(-1) == LIT_NONE)
            return;
        for (int row = 0; row < flat->rows()->rowCount(); ++row)
            flat->selectRow(row, false);
        for (int row = list_->nextSelected(-1); row != LIT_NONE; row = list_->nextSelected(row)) {
            if (static_cast<std::size_t>(row) >= shown_.rows.size())
                break;
            const int target = shown_.rows[static_cast<std::size_t>(row)];
            if (!FolderRows::isFolder(target)) {
                flat->selectRow(target, true);
                continue;
            }
            for (const int beneath : tree_.rowsBeneath(FolderRows::folderOf(target)))
                flat->selectRow(beneath, true);
        }
    }


    // The filter: the field above the list; while it holds a text, the
    // list shows every entry whose own name holds it (case aside), with
    // its path, and the selection stands for those rows only.
    bool filtering() const { return filterOpen_; }

    void openFilter() {
        if (!filterOpen_) {
            filterOpen_ = true;
            filterArchive_ = info_.szArchive;
            shownFilter_.clear();
            filterBar_->show();
        }
    }

    void focusFilter() {
        filter_->setFocus();
        filter_->selectAll();
    }

    // Back to the view the filter came from: the folder, or the flat list.
    void closeFilter() {
        if (!filterOpen_)
            return;
        filterOpen_ = false;
        const QSignalBlocker quiet(filter_);
        filter_->clear();
        filterBar_->hide();
        foldedNames_.clear();
        shownFilter_.clear();
        pathBar_->show();
        if (on) {
            if (stale_)
                rebuild();
            else
                enter(folder_);
            list_->setFocus();
            return;
        }
        hide();
        if (ListBox *flat = flatList(info_)) {
            flat->show();
            flat->setFocus();
        }
        countsLater();
    }

    // The list's rows changed under an open filter: shown again from the new
    // rows; another archive, or none, closes it.
    void refilter() {
        const ListBox *flat = flatList(info_);
        if (info_.szArchive.empty() || info_.szArchive != filterArchive_ || !flat || flat->rows()->rowCount() == 0) {
            closeFilter();
            return;
        }
        foldedNames_.clear();
        shownFilter_.clear();
        applyFilter(filter_->text());
    }

    // What one keystroke costs: the rows are matched against the new text
    // (among the last matches when the text only grew) and shown.
    void applyFilter(const QString &text) {
        const QString wanted = text.toCaseFolded();
        if (wanted.isEmpty()) {
            shownFilter_.clear();
            pathBar_->setVisible(on);
            if (on)
                enter(folder_);
            else
                showFlatRows({}, true);
            return;
        }
        pathBar_->hide();
        if (!flatList(info_))
            return;
        foldNames();
        std::vector<int> matches;
        const bool narrower = !shownFilter_.isEmpty() && wanted.contains(shownFilter_);
        if (narrower) {
            for (const int row : shown_.rows)
                if (foldedNames_[static_cast<std::size_t>(row)].contains(wanted))
                    matches.push_back(row);
        } else {
            for (std::size_t row = 0; row < foldedNames_.size(); ++row)
                if (foldedNames_[row].contains(wanted))
                    matches.push_back(static_cast<int>(row));
        }
        const bool same = !shownFilter_.isEmpty() && matches == shown_.rows;
        shownFilter_ = wanted;
        if (!same) // a longer text often matches the same rows: nothing to show anew
            showFlatRows(std::move(matches), false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (filterOpen_ && (watched == filter_ || watched == list_) && isEscape(*e))
            return takeEscape(*e);
        if (watched == filter_ && e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
                list_->setFocus();
                return true;
            }
            return false;
        }
        if (watched == list_ && e->type() == QEvent::KeyPress)
            return takeKey(*static_cast<QKeyEvent *>(e));
        if (watched == list_->viewport() && e->type() == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(e);
            const QModelIndex at = list_->indexAt(mouse->position().toPoint());
            if (mouse->button() != Qt::LeftButton || !at.isValid())
                return false;
            const int row = list_->rows()->rowAt(at.row());
            if (!isFolderRow(row))
                return false; // the list views it
            enterShown(row);
            return true;
        }
        return false;
    }

private:
    void makeFilterBar(QVBoxLayout &layout) {
        filterBar_ = new QWidget(this);
        auto *row = new QHBoxLayout(filterBar_);
        row->setContentsMargins(2, 1, 2, 1);
        auto *label = new QLabel("Filte&r:", filterBar_);
        filter_ = new QLineEdit(filterBar_);
        filter_->setObjectName(kFilterName);
        filter_->setPlaceholderText(QString::fromStdString(platform::translated(PELZOR_TEXT("Part of a name; Esc closes"))));
        filter_->setAccessibleName("Filter");
        label->setBuddy(filter_);
        row->addWidget(label);
        row->addWidget(filter_, 1);
        layout.addWidget(filterBar_);
        filterBar_->hide();
        connect(filter_, &QLineEdit::textChanged, this, [this](const QString &text) { applyFilter(text); });
    }

    static bool isEscape(const QEvent &e) {
        return (e.type() == QEvent::ShortcutOverride || e.type() == QEvent::KeyPress) &&
               static_cast<const QKeyEvent &>(e).key() == Qt::Key_Escape &&
               static_cast<const QKeyEvent &>(e).modifiers() == Qt::NoModifier;
    }

    // Escape closes the filter, unless a run goes on: then it is Cancel.
    bool takeEscape(QEvent &e) {
        if (info_.iPending != 0)
            return false;
        if (e.type() == QEvent::ShortcutOverride) {
            e.accept(); // the key comes here as a key press, not as Cancel
            return true;
        }
        closeFilter();
        return true;
    }

    // Each row's own name (the last part of its path), case folded, made
    // once per filter and list.
    void foldNames() {
        const archivers::Listing &listed = listedEntries(info_);
        if (foldedNames_.size() == listed.size())
            return;
        foldedNames_.clear();
        foldedNames_.reserve(listed.size());
        for (const archivers::Entry &e : listed) {
            std::string_view name = e.name;
            if (name.ends_with('/'))
                name.remove_suffix(1);
            const auto slash = name.rfind('/');
            if (slash != std::string_view::npos)
                name.remove_prefix(slash + 1);
            foldedNames_.push_back(shownText(name).toCaseFolded());
        }
    }

    // The flat list's rows (every one, or these), under their full paths.
    void showFlatRows(std::vector<int> rows, bool every) {
        ListBox *flat = flatList(info_);
        if (!flat)
            return;
        if (every) {
            rows.resize(static_cast<std::size_t>(flat->rows()->rowCount()));
            for (std::size_t row = 0; row < rows.size(); ++row)
                rows[row] = static_cast<int>(row);
        }
        std::vector<std::string> lines;
        lines.reserve(rows.size());
        for (const int row : rows)
            lines.push_back(flat->rows()->text(row));
        WinSetListRows(list_, std::move(lines));
        shown_.lines.clear();
        shown_.rows = std::move(rows);
        passSelection();
    }

    bool takeKey(const QKeyEvent &key) {
        const bool up = key.key() == Qt::Key_Backspace ||
                        (key.key() == Qt::Key_Up && key.modifiers() == Qt::AltModifier);
        if (up && filterOpen_)
            return false; // the filter's rows have no folder to go up from
        if (up) {
            this->up();
            return true;
        }
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        const QModelIndex current = list_->currentIndex();
        const int row = current.isValid() ? list_->rows()->rowAt(current.row()) : -1;
        if (isFolderRow(row)) {
            enterShown(row);
            return true;
        }
        return false; // the list asks to view the selection
    }

    void enterShown(int row) {
        enter(FolderRows::folderOf(shown_.rows[static_cast<std::size_t>(row)]));
        // The first row is the current one, nothing selected.
        if (list_->rows()->rowCount() > 0)
            list_->selectionModel()->setCurrentIndex(list_->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    }

    void showPath() {
        // A part may be the very button whose click brought us here.
        while (QLayoutItem *item = pathLayout_->takeAt(0)) {
            if (QWidget *w = item->widget()) {
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete item;
        }
        const std::vector<int> chain = tree_.chain(folder_);
        for (const int f : chain) {
            if (f != FolderTree::kTop)
                pathLayout_->addWidget(new QLabel("/", pathBar_));
            auto *part = new QToolButton(pathBar_);
            part->setAutoRaise(true);
            const std::string text = f == FolderTree::kTop ? topName() : std::string(tree_.name(f));
            part->setText(shownText(text).replace('&', "&&"));
            part->setEnabled(f != folder_);
            connect(part, &QToolButton::clicked, this, [this, f] { enter(f); });
            pathLayout_->addWidget(part);
        }
        pathLayout_->addStretch(1);
    }

    std::string topName() const {
        const std::string archive = unquoted(info_.szArchive);
        return archive.empty() ? std::string("/") : std::filesystem::path(archive).filename().string();
    }

    INFO &info_;
    bool countsPending_ = false;
    QWidget *filterBar_ = nullptr;
    QLineEdit *filter_ = nullptr;
    bool filterOpen_ = false;
    std::string filterArchive_;
    QString shownFilter_;               // the text the shown rows match
    std::vector<QString> foldedNames_; // by flat row
    QWidget *pathBar_;
    QHBoxLayout *pathLayout_;
    ListBox *list_;
    FolderTree tree_;
    int folder_ = FolderTree::kTop;
    std::string path_;
    std::string archive_;
    FolderRows shown_;
    bool stale_ = true;
};

FolderPane *paneOf(const INFO &info) {
    auto *client = dynamic_cast<QWidget *>(info.hWndClient);
    return client ? dynamic_cast<FolderPane *>(client->findChild<QWidget *>(kPaneName, Qt::FindDirectChildrenOnly))
                  : nullptr;
}

// The menu item and the tool button show whether the view is on.
void markMenuItem(const INFO &info, bool on) {
    controls::Toolbar_CheckItem(info.hWndToolbar, CMD_FOLDER_VIEW, on);
    auto *bar = dynamic_cast<QMenuBar *>(info.hWndMenu);
    if (!bar)
        return;
    for (QAction *pullDown : bar->actions())
        if (QMenu *menu = pullDown->menu())
            for (QAction *item : menu->actions())
                if (item->data().toUInt() == CMD_FOLDER_VIEW) {
                    item->setCheckable(true);
                    item->setChecked(on);
                }
}

bool wanted(const INFO &info) {
    const FolderPane *pane = paneOf(info);
    return pane && pane->on;
}

} // namespace

constexpr const char *kEntriesOf = PELZOR_COUNT_TEXT("%1 of %n entries");
constexpr const char *kSelected = PELZOR_COUNT_TEXT(", %n selected");

std::string entryCountsText(int shown, int total, int selected, bool part) {
    const QLocale locale;
    const std::string totalShown = locale.toString(total).toStdString();
    std::string text = part ? platform::counted(kEntriesOf, "%1 of %n entry", total, totalShown,
                                                {locale.toString(shown).toStdString()})
                            : entriesText(total, totalShown);
    if (selected > 0)
        text += platform::counted(kSelected, ", %n selected", selected, locale.toString(selected).toStdString());
    return text;
}

void createEntryCounts(INFO &info) {
    HWND item = controls::Statusbar_AddItem(info.hWndStatusbar, 0, 2, -kCountsWidth, 20, "", "8.Helv");
    auto *widget = dynamic_cast<QWidget *>(item);
    if (!widget)
        return;
    widget->setObjectName(kCountsName);
    // As wide as its longest text in its font, frame and margins included:
    // a fixed width cut ", 4,000 selected" at larger fonts.
    const QString longest = QString::fromStdString(entryCountsText(99999, 99999, 99999, true));
    const LONG needed = widget->fontMetrics().horizontalAdvance(longest) + 12;
    if (needed > kCountsWidth)
        controls::Statusbar_SetItemWidth(info.hWndStatusbar, item, needed);
    if (FolderPane *pane = paneOf(info))
        pane->showCounts();
}

void createFolderView(INFO &info) {
    auto *pane = new FolderPane(info);
    pane->on = readSetting(info.program->ini, settings::kFolderView) != 0;
}

bool clearFilter(INFO &info) {
    FolderPane *pane = paneOf(info);
    if (!pane || !pane->filtering())
        return false;
    pane->closeFilter();
    return true;
}

void showFolderViewToggle(const INFO &info) { markMenuItem(info, wanted(info)); }

bool folderViewShown(const INFO &info) {
    const FolderPane *pane = paneOf(info);
    return pane && (pane->on || pane->filtering());
}

void placeFolderView(INFO &info) {
    FolderPane *pane = paneOf(info);
    ListBox *flat = flatList(info);
    if (!pane || !flat)
        return;
    const bool on = wanted(info);
    markMenuItem(info, on);
    if (!on && !pane->filtering()) {
        pane->hide();
        return;
    }
    if (on && pane->stale())
        pane->rebuild();
    pane->setGeometry(flat->geometry());
    pane->showTitle();
    flat->hide();
    pane->show();
    pane->raise();
    if (pane->filtering())
        return; // the focus stays where the user has it
    if (flat->hasFocus() || !pane->list()->hasFocus())
        pane->list()->setFocus();
}

void refillFolderView(INFO &info) {
    FolderPane *pane = paneOf(info);
    if (!pane)
        return;
    // Made when the view is first shown, not on every listing.
    pane->markStale();
    if (wanted(info))
        pane->rebuild();
    if (pane->filtering())
        pane->refilter();
}

void growFolderView(INFO &info) {
    if (FolderPane *pane = paneOf(info))
        pane->grow();
}

void styleFolderView(INFO &info) {
    if (FolderPane *pane = paneOf(info))
        WinSetWindowULong(pane->list(), QWL_STYLE, listStyle(info.fExSel));
}

void selectAllShown(INFO &info, bool select) {
    if (FolderPane *pane = paneOf(info))
        pane->selectAll(select);
}

bool showFolder(INFO &info, const std::string &path) {
    FolderPane *pane = paneOf(info);
    if (!pane || !wanted(info) || pane->filtering())
        return false;
    if (pane->stale())
        pane->rebuild();
    return pane->enterPath(path);
}

void setFilterText(INFO &info, const std::string &text) {
    FolderPane *pane = paneOf(info);
    if (!pane)
        return;
    if (!pane->filtering()) {
        pane->openFilter();
        placeFolderView(info);
        pane->applyFilter({});
    }
    pane->setFilter(text);
}

std::vector<std::string> selectedFolders(const INFO &info) {
    const FolderPane *pane = paneOf(info);
    if (!pane || !wanted(info) || pane->filtering())
        return {};
    return pane->selectedFolders();
}

std::string currentFolder(const INFO &info) {
    const FolderPane *pane = paneOf(info);
    return pane && wanted(info) ? pane->path() : std::string();
}

std::optional<archivers::FileList> selectedFolderPatterns(INFO &info) {
    const FolderPane *pane = paneOf(info);
    if (!pane || !pane->on || !pane->anyFolderSelected())
        return std::nullopt;
    // A back-end that reads an escaped pattern exactly gets one per folder;
    // the others every name beneath it.
    const archivers::Backend *backend = archivers::backendFor(info.program->ini, unquoted(info.szArchive));
    if (!backend || backend->folders != archivers::Folders::AsPattern)
        return std::nullopt;
    return pane->patterns();
}

MRESULT folderViewCommand(HWND client, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(client);
    FolderPane *pane = paneOf(info);
    if (!pane)
        return 0;
    pane->closeFilter();
    const bool on = !pane->on;
    pane->on = on;
    writeSetting(info.program->ini, settings::kFolderView, on ? 1 : 0);
    if (!on) {
        pane->hide();
        if (auto *flat = flatList(info)) {
            flat->show();
            flat->setFocus();
        }
        markMenuItem(info, false);
        if (!info.szArchive.empty())
            setTitle(info, info.szArchive);
        pane->countsLater();
        return 0;
    }
    placeFolderView(info);
    pane->countsLater();
    return 0;
}

MRESULT filterCommand(HWND client, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(client);
    FolderPane *pane = paneOf(info);
    if (!pane)
        return 0;
    const bool opening = !pane->filtering();
    pane->openFilter();
    if (opening) {
        placeFolderView(info);
        pane->applyFilter({});
    }
    pane->focusFilter();
    return 0;
}

MRESULT viewUnlessFolder(HWND client, ULONG msg, MPARAM mp1, MPARAM mp2) {
    INFO &info = *infoOf(client);
    if (const FolderPane *pane = paneOf(info); pane && wanted(info) && pane->anyFolderSelected()) {
        setStatus(info, PELZOR_TEXT("A folder cannot be viewed: Enter opens it."));
        return 0;
    }
    return viewCommand(client, msg, mp1, mp2);
}

} // namespace app
