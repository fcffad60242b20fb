/*
 * Keeps popups and font-sized widgets in step with a window's font by hanging small QObject
 * helpers on them as children, so each helper is deleted with the widget it serves. A follower
 * filters the owner window's events and copies its font to the popup after each font change. A
 * menu-bar watcher gives a follower to each menu of the bar, existing or added later. A refitter
 * reruns a sizing callback after the widget's own font changes. The follower's object name is how
 * later calls find, replace or skip an existing one.
 */
#include "widgets/lettering.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace veltrace {
namespace {

// Parented to the popup; it outlives a destroyed source window because the QPointer then reads
// null.
class FontFollower : public QObject {
public:
    FontFollower(QWidget* popup, QWidget* source) : QObject(popup), popup_(popup), source_(source) {
        // followWindowFont and MenuWatcher::follow find a direct child by this name.
        setObjectName(QStringLiteral("fontFollower"));
        source->installEventFilter(this);
        apply();
    }
    // Once the source window is gone there is no filter left to remove.
    ~FontFollower() override {
        if (source_) source_->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == source_ && event->type() == QEvent::FontChange) apply();
        return false;
    }

private:
    // Sets the font only when it differs, so an equal font causes no font change on the popup.
    void apply() {
        if (source_ && popup_->font() != source_->font()) popup_->setFont(source_->font());
    }
    QWidget* popup_;
    QPointer<QWidget> source_;
};

// Filters the widget it is parented to, so the callback lives as long as that widget and reruns
// after each of its font changes.
class Refitter : public QObject {
public:
    Refitter(QWidget* w, std::function<void()> fit) : QObject(w), fit_(std::move(fit)) {
        w->installEventFilter(this);
        fit_();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange) fit_();
        return false;
    }

private:
    std::function<void()> fit_;
};

// Makes every drop-down menu of a menu bar follow, also one the bar makes
// later (the overflow menu of a narrow window).
class MenuWatcher : public QObject {
public:
    MenuWatcher(QMenuBar* bar, QWidget* owner) : QObject(bar), bar_(bar), owner_(owner) {
        bar->installEventFilter(this);
        // findChildren searches recursively, so submenus parented to a menu get a follower too.
        for (QMenu* menu : bar->findChildren<QMenu*>()) followWindowFont(menu, owner);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != bar_) return false;
        // ChildPolished comes after the child is polished, so the cast in follow() can succeed
        // here.
        if (event->type() == QEvent::ChildPolished) {
            follow(static_cast<QChildEvent*>(event)->child());
        } else if (event->type() == QEvent::ChildAdded) {
            // Not a menu yet while its constructor runs.
            QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
            // The queued call runs after the constructor has finished; if the child is destroyed
            // first, the QPointer reads null and qobject_cast yields null.
            QMetaObject::invokeMethod(
                this, [this, child] { follow(child); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // A menu can reach here twice, from ChildAdded and from ChildPolished; the name check keeps
    // its first follower. Nothing happens once the owner is gone.
    void follow(QObject* child) {
        auto* menu = qobject_cast<QMenu*>(child);
        if (menu && owner_ &&
            !menu->findChild<QObject*>(QStringLiteral("fontFollower"), Qt::FindDirectChildrenOnly))
            followWindowFont(menu, owner_);
    }
    QMenuBar* bar_;
    QPointer<QWidget> owner_;
};

}  // namespace

void followWindowFontInMenus(QMenuBar* bar, QWidget* owner) {
    if (bar && owner) new MenuWatcher(bar, owner);
}

void refitOnFontChange(QWidget* w, std::function<void()> fit) {
    if (w) new Refitter(w, std::move(fit));
}

// Example: a sample 50 pixels wide with contents margins of 3 on each side gives a minimum width
// of 58 pixels.
void reserveTextWidth(QWidget* w, const QString& sample) {
    refitOnFontChange(w, [w, sample] {
        const QMargins m = w->contentsMargins();
        const int text = w->fontMetrics().horizontalAdvance(sample);
        w->setMinimumWidth(text + m.left() + m.right() + 2);
    });
}

void followWindowFont(QWidget* popup, QWidget* owner) {
    if (!popup || !owner) return;
    // Removing the old follower lets a new owner replace it. The removal happens even when the
    // popup turns out to be its own source below.
    delete popup->findChild<FontFollower*>(QStringLiteral("fontFollower"),
                                           Qt::FindDirectChildrenOnly);
    QWidget* source = owner->window();
    // A popup that is itself the owner's window would only follow its own font.
    if (source == popup) return;
    new FontFollower(popup, source);
}

}  // namespace veltrace
