/*
 * Shows a tip while the pointer rests on one of several areas of a widget. The first tip set on a
 * window makes a ToolTips child, which keeps the areas and filters the window's events; later
 * calls find it again among the window's children. A tool tip event is turned into a lower-left
 * point, looked up in the areas and answered through QToolTip.
 */
#include "platform/tool_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct TipArea {
    ULONG id;
    RECTL area;
    QString text;
};

// Kept on the window itself, so it goes with it; answers the window's
// tool tip requests.
class ToolTips : public QObject {
public:
    explicit ToolTips(QWidget *window) : QObject(window), window_(window) { window->installEventFilter(this); }

    void set(ULONG id, const RECTL &area, const QString &text) {
        // Erasing first makes a repeated id a replacement; with an empty text nothing is added
        // back.
        std::erase_if(areas_, [id](const TipArea &a) { return a.id == id; });
        if (!text.isEmpty())
            areas_.push_back({id, area, text});
    }

    // The result points into areas_, so it holds only until the next set(). Where areas overlap,
    // the one nearest the front of the list wins.
    const TipArea *at(const POINTL &pt) const {
        const auto found = std::find_if(areas_.begin(), areas_.end(),
                                        [&pt](const TipArea &a) { return WinPtInRect(0, &a.area, &pt); });
        return found == areas_.end() ? nullptr : &*found;
    }

    bool eventFilter(QObject *watched, QEvent *e) override {
        if (watched != window_ || e->type() != QEvent::ToolTip)
            return false;
        auto *help = static_cast<QHelpEvent *>(e);
        const int height = window_->height();
        // Qt counts y from the top, the areas from the bottom: in a window 100 high, Qt's y of 10
        // becomes 89.
        const TipArea *tip = at({help->pos().x(), height - 1 - help->pos().y()});
        if (!tip) {
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        // Qt's rectangle, top-left origin: the tip goes when the pointer
        // leaves the area.
        const QRect rect(static_cast<int>(tip->area.xLeft), height - static_cast<int>(tip->area.yTop),
                         static_cast<int>(tip->area.xRight - tip->area.xLeft),
                         static_cast<int>(tip->area.yTop - tip->area.yBottom));
        QToolTip::showText(help->globalPos(), tip->text, window_, rect);
        return true;
    }

private:
    QWidget *window_;
    std::vector<TipArea> areas_;
};

// A query passes make as false, so asking for a tip adds no object or event filter to the window.
ToolTips *tipsOf(QWidget *window, bool make) {
    for (QObject *child : window->children())
        if (auto *tips = dynamic_cast<ToolTips *>(child))
            return tips;
    return make ? new ToolTips(window) : nullptr;
}

} // namespace

bool WinSetToolTip(HWND hwnd, ULONG id, const RECTL &area, const char *text) {
    auto *window = dynamic_cast<QWidget *>(hwnd);
    if (!window)
        return false;
    tipsOf(window, true)->set(id, area, QString::fromUtf8(text ? text : ""));
    return true;
}

std::string WinQueryToolTip(HWND hwnd, const POINTL &at) {
    auto *window = dynamic_cast<QWidget *>(hwnd);
    const ToolTips *tips = window ? tipsOf(window, false) : nullptr;
    const TipArea *tip = tips ? tips->at(at) : nullptr;
    return tip ? tip->text.toStdString() : std::string();
}

} // namespace platform
