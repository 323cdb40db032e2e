#include "window/folder_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "window/window_state.h"
#include "window/commands.h"
#include "window/contents_view.h"
#include "window/view_command.h"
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
#include "platform/listbox.h"

namespace app {
namespace {

using namespace platform;

constexpr const char *kPaneName = "pelzorFolderView";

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
        pathBar_ = new QWidget(this);
        pathLayout_ = new QHBoxLayout(pathBar_);
        pathLayout_->setContentsMargins(2, 1, 2, 1);
        pathLayout_->setSpacing(0);
        layout->addWidget(pathBar_);
        // The flat list's columns, folder icons and sorting.
        using archivers::ContentsColumn;
        constexpr unsigned grouped = 1u << static_cast<int>(ContentsColumn::Size) |
                                     1u << static_cast<int>(ContentsColumn::OrigSize);
        const ListBoxData data{kListTitles, archivers::kContentsSeparator, {5, 3, 2, 2, 1}, grouped, '/'};
        list_ = createListBox(this, info.hWndClient, ID_FOLDER_LIST, listStyle(info.fExSel) & ~WS_VISIBLE, data,
                              0, 0, 100, 100);
        list_->show();
        layout->addWidget(list_, 1);
        WinSetAccessibleName(list_, "Archive folder");
        WinSubclassWindow(list_, folderListProc);
        WinSetListOrder(list_, foldersFirstOrder);
        WinSetDropTarget(list_, true);
        list_->installEventFilter(this);
        list_->viewport()->installEventFilter(this);
        connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { passSelection(); });
        hide();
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
        std::vector<std::string_view> lines;
        lines.reserve(static_cast<std::size_t>(flat->rows()->rowCount()));
        for (int row = 0; row < flat->rows()->rowCount(); ++row)
            lines.push_back(flat->rows()->text(row));
        tree_ = FolderTree::fromContentsLines(lines);
        int folder = tree_.find(path_);
        while (folder < 0 && !path_.empty()) {
            path_.pop_back();
            path_.erase(path_.rfind('/') == std::string::npos ? 0 : path_.rfind('/') + 1);
            folder = tree_.find(path_);
        }
        enter(folder < 0 ? FolderTree::kTop : folder);
        stale_ = false;
    }

    void markStale() { stale_ = true; }
    bool stale() const { return stale_; }

    void enter(int folder) {
        folder_ = folder;
        path_ = tree_.folder(folder).path;
        ListBox *flat = flatList(info_);
        shown_ = folderRows(tree_, folder,
                            [flat](int row) -> std::string_view { return flat->rows()->text(row); });
        WinEnableWindowUpdate(list_, false);
        WinSendMsg(list_, LM_DELETEALL, 0, 0);
        for (const std::string &line : shown_.lines)
            WinSendMsg(list_, LM_INSERTITEM, LIT_END, MPFROMP(line.c_str()));
        WinEnableWindowUpdate(list_, true);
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

    void up() {
        if (folder_ != FolderTree::kTop)
            enter(tree_.folder(folder_).parent);
    }

    // The shown row stands for a folder.
    bool isFolderRow(int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < shown_.rows.size() &&
               FolderRows::isFolder(shown_.rows[static_cast<std::size_t>(row)]);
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
        for (int row = list_->nextSelected(-1); row != LIT_NONE; row = list_->nextSelected(row)) {
            if (static_cast<std::size_t>(row) >= shown_.rows.size())
                break;
            const int target = shown_.rows[static_cast<std::size_t>(row)];
            if (FolderRows::isFolder(target))
                files.add({folderPattern(tree_.folder(FolderRows::folderOf(target)).path), false});
            else
                files.add({archivers::entryNameOf(flat->rows()->text(target)), true});
        }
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

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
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
    bool takeKey(const QKeyEvent &key) {
        const bool up = key.key() == Qt::Key_Backspace ||
                        (key.key() == Qt::Key_Up && key.modifiers() == Qt::AltModifier);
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

// The menu item shows whether the view is on.
void markMenuItem(const INFO &info, bool on) {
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

void createFolderView(INFO &info) {
    auto *pane = new FolderPane(info);
    pane->on = readSetting(info.program->ini, settings::kFolderView) != 0;
}

bool folderViewShown(const INFO &info) {
    return wanted(info);
}

void placeFolderView(INFO &info) {
    FolderPane *pane = paneOf(info);
    ListBox *flat = flatList(info);
    if (!pane || !flat)
        return;
    const bool on = wanted(info);
    markMenuItem(info, on);
    if (!on) {
        pane->hide();
        return;
    }
    if (pane->stale())
        pane->rebuild();
    pane->setGeometry(flat->geometry());
    pane->showTitle();
    flat->hide();
    pane->show();
    pane->raise();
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
}

void styleFolderView(INFO &info) {
    if (FolderPane *pane = paneOf(info))
        WinSetWindowULong(pane->list(), QWL_STYLE, listStyle(info.fExSel));
}

void selectAllShown(INFO &info, bool select) {
    if (FolderPane *pane = paneOf(info))
        pane->selectAll(select);
}

std::string currentFolder(const INFO &info) {
    const FolderPane *pane = paneOf(info);
    return pane && wanted(info) ? pane->path() : std::string();
}

std::optional<archivers::FileList> selectedFolderPatterns(INFO &info) {
    const FolderPane *pane = paneOf(info);
    if (!pane || !pane->on || !pane->anyFolderSelected())
        return std::nullopt;
    // The Info-ZIP programs read an escaped pattern exactly; the others get
    // every name beneath the folder.
    const archivers::Backend *backend = archivers::backendFor(info.program->ini, unquoted(info.szArchive));
    if (!backend || backend->extract.names != archivers::NameStyle::UnzipEntries ||
        backend->remove.names != archivers::NameStyle::ZipEntries)
        return std::nullopt;
    return pane->patterns();
}

MRESULT folderViewCommand(HWND client, ULONG, MPARAM, MPARAM) {
    INFO &info = *infoOf(client);
    FolderPane *pane = paneOf(info);
    if (!pane)
        return 0;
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
        return 0;
    }
    placeFolderView(info);
    return 0;
}

MRESULT viewUnlessFolder(HWND client, ULONG msg, MPARAM mp1, MPARAM mp2) {
    INFO &info = *infoOf(client);
    if (const FolderPane *pane = paneOf(info); pane && wanted(info) && pane->anyFolderSelected()) {
        setStatus(info, "A folder cannot be viewed: Enter opens it.");
        return 0;
    }
    return viewCommand(client, msg, mp1, mp2);
}

} // namespace app
