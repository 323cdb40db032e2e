/*
 * Reports painted windows to screen readers through Qt's accessibility. installAccessibility
 * registers paintedFactory, which wraps a PmWindow in a PaintedAccessible; that lists the shown
 * child windows first and then one PartAccessible per painted part. Both kinds ask the window for
 * its AccessibleParts through partsOf on every question and keep no copy of the answer. The part
 * interfaces live in Qt's cache, while the window's interface keeps their ids and removes them
 * when it is destroyed.
 */
#include "platform/accessible.h"

#include <QAccessibleWidget>
#include <vector>

namespace platform {
namespace {

// Gives null for no widget as well as for a window that answers 0, so callers need one test for
// both.
AccessibleParts *partsOf(QWidget *w) {
    return w ? PVOIDFROMMP<AccessibleParts>(WinSendMsg(w, WM_QUERYACCESSIBLE, 0, 0)) : nullptr;
}

QString qstring(const std::string &text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QAccessible::Role qtRole(AccRole role) {
    switch (role) {
    case AccRole::ToolBar: return QAccessible::ToolBar;
    case AccRole::StatusBar: return QAccessible::StatusBar;
    case AccRole::Client: break;
    }
    return QAccessible::Client;
}

// One painted button: a child of its window's interface, known to Qt's
// cache by id, removed with that interface.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QWidget *window, int index) : window_(window), index_(index) {}

    // A part's interface stays in the cache when the window later reports fewer parts; index 4 is
    // then invalid for a count of 4 or less.
    bool isValid() const override { return !window_.isNull() && parts() && index_ < parts()->partCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        AccessibleParts *p = parts();
        if (!p || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        return qstring(p->partName(index_));
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        AccessibleParts *p = parts();
        if (!p || window_.isNull())
            return {};
        // partRect counts y upwards from the window's lower edge, Qt downwards from the upper one.
        // In a window 100 high, a part with xLeft 5, xRight 45, yBottom 10 and yTop 30 becomes x
        // 5, y 70, 40 wide and 20 high.
        const RECTL r = p->partRect(index_);
        const int h = window_->height();
        const QRect local(static_cast<int>(r.xLeft), h - static_cast<int>(r.yTop), static_cast<int>(r.xRight - r.xLeft),
                          static_cast<int>(r.yTop - r.yBottom));
        return QRect(window_->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.disabled = !enabled();
        s.invisible = window_.isNull() || !window_->isVisible();
        if (AccessibleParts *p = parts(); p && p->partCheckable(index_)) {
            s.checkable = true;
            s.checked = p->partChecked(index_);
        }
        return s;
    }

    // Qt asks here for the action interface; without this answer it would not find doAction, and a
    // screen reader could not press the part.
    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && enabled())
            parts()->pressPart(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    AccessibleParts *parts() const { return partsOf(window_.data()); }
    // The order matters: partsOf gives null for a destroyed window, so window_ is used only after
    // parts() has answered.
    bool enabled() const { return parts() && window_->isEnabled() && parts()->partEnabled(index_); }

    QPointer<QWidget> window_;
    int index_;
};

// A painted window: its child windows first, then its painted parts.
class PaintedAccessible : public QAccessibleWidget {
public:
    explicit PaintedAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Client) {}
    // registerAccessibleInterface handed the parts to Qt's cache, so they are removed by id rather
    // than deleted directly.
    ~PaintedAccessible() override {
        for (QAccessible::Id id : partIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override {
        AccessibleParts *p = partsOf(widget());
        return p ? qtRole(p->role()) : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (AccessibleParts *p = partsOf(widget()); p && !p->name().empty())
                return qstring(p->name());
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()) + partCount(); }

    // Indexes run through the shown child windows and on into the parts: with 2 windows and 3
    // parts, index 1 is a window, index 3 is part 1 and index 5 gives null.
    QAccessibleInterface *child(int index) const override {
        const std::vector<QAccessibleInterface *> shown = shownChildren();
        const int widgets = static_cast<int>(shown.size());
        if (index >= 0 && index < widgets)
            return shown[static_cast<std::size_t>(index)];
        const int part = index - widgets;
        if (part < 0 || part >= partCount())
            return nullptr;
        return partInterface(part);
    }

    // Mirrors the numbering of child: a part's index is its own number plus the count of shown
    // windows. A part whose interface has not been made yet has no id here to compare with.
    int indexOfChild(const QAccessibleInterface *child) const override {
        const std::vector<QAccessibleInterface *> shown = shownChildren();
        for (std::size_t i = 0; i < partIds_.size(); ++i)
            if (QAccessible::accessibleInterface(partIds_[i]) == child)
                return static_cast<int>(shown.size() + i);
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == child)
                return static_cast<int>(i);
        return -1;
    }

    // x and y are screen coordinates, as is the rectangle from PartAccessible::rect; a point
    // outside the parts goes to the base class.
    QAccessibleInterface *childAt(int x, int y) const override {
        for (int i = 0; i < partCount(); ++i)
            if (QAccessibleInterface *part = partInterface(i); part->rect().contains(x, y))
                return part;
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // The child windows a user can see: one hidden behind another (the flat
    // list while the folder view stands in its place) is left out, as a
    // screen reader would otherwise read it as if it were there.
    std::vector<QAccessibleInterface *> shownChildren() const {
        std::vector<QAccessibleInterface *> shown;
        // The base class is named on purpose: this class's own childCount and child call
        // shownChildren and would recurse without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *each = QAccessibleWidget::child(i);
            const auto *w = each ? qobject_cast<const QWidget *>(each->object()) : nullptr;
            if (each && !(w && w->isHidden()))
                shown.push_back(each);
        }
        return shown;
    }

    int partCount() const {
        AccessibleParts *p = partsOf(widget());
        return p ? p->partCount() : 0;
    }

    QAccessibleInterface *partInterface(int part) const {
        // Fills the list in order up to the wanted part, so that partIds_[i] belongs to part i:
        // with one id present, asking for part 3 makes 1, 2 and 3. Later calls find the same
        // interface by its id.
        while (partIds_.size() <= static_cast<std::size_t>(part)) {
            auto *made = new PartAccessible(widget(), static_cast<int>(partIds_.size()));
            partIds_.push_back(QAccessible::registerAccessibleInterface(made));
        }
        return QAccessible::accessibleInterface(partIds_[static_cast<std::size_t>(part)]);
    }

    mutable std::vector<QAccessible::Id> partIds_;
};

// Null lets Qt try its other factories for an object that is not a PmWindow.
QAccessibleInterface *paintedFactory(const QString &, QObject *object) {
    if (auto *pm = dynamic_cast<PmWindow *>(object))
        return new PaintedAccessible(pm);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The static's initializer runs once, so further calls install no second factory.
    static const bool installed = (QAccessible::installFactory(paintedFactory), true);
    (void)installed;
}

void WinAnnounceNameChange(HWND hwnd) {
    if (auto *w = dynamic_cast<QWidget *>(hwnd); w && QAccessible::isActive()) {
        QAccessibleEvent event(w, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

bool WinSetAccessibleName(HWND hwnd, const std::string &name) {
    auto *w = dynamic_cast<QWidget *>(hwnd);
    if (!w)
        return false;
    w->setAccessibleName(qstring(name));
    return true;
}

} // namespace platform
