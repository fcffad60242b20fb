#include "widgets/entrybox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

#include "cardata/textrules.h"
#include "widgets/fittext.h"
#include "widgets/lettering.h"

namespace veltrace {
namespace {

bool typable(QChar c) { return (c >= '0' && c <= '9') || c == '.'; }

// The focus went to another window or a menu, not to another control.
bool windowReason(Qt::FocusReason r) {
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason ||
           r == Qt::MenuBarFocusReason;
}

bool isFunctionKey(int key) { return key >= Qt::Key_F1 && key <= Qt::Key_F35; }

// A drop inserts its text as it is, so it must be exactly what could be typed.
bool droppable(const QMimeData* data) {
    return data->hasText() && EntryBox::pastable(data->text()) == data->text();
}

bool movesCursor(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

}  // namespace

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    setText("0");
    setHighlighted(false);
    showStartWhenIdle(this);  // a long value shows its first digits
    // The program may move the focus on while a message box or a menu has it
    // (or while the window is inactive, when Qt tells this box nothing): the
    // box has been left once another control of its window takes the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (focusLent_ && now && now != this && now->window() == window() &&
            !qobject_cast<QMenuBar*>(now))
            leave();
    });
}

void EntryBox::setHighlighted(bool on) {
    highlighted_ = on;
    QPalette p = palette();
    p.setColor(QPalette::Base, on ? QColor(0, 0, 160) : QColor(Qt::white));
    p.setColor(QPalette::Text, on ? QColor(Qt::white) : QColor(Qt::black));
    p.setColor(QPalette::Highlight, on ? QColor(0, 0, 160) : palette().color(QPalette::Highlight));
    p.setColor(QPalette::HighlightedText, QColor(Qt::white));
    setPalette(p);
}

std::optional<QString> EntryBox::pastable(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (QChar c : t)
        if (!typable(c)) return std::nullopt;
    return t;
}

void EntryBox::pasteText(const QString& text) {
    const std::optional<QString> t = pastable(text);
    if (!t || isReadOnly()) return;
    if (highlighted_) {
        clear();
        setHighlighted(false);
    }
    insert(*t);
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focusLent_ && windowReason(event->reason())) {
        focusLent_ = false;  // back from a message box or a menu
        return;
    }
    // Also when the focus was put here while the window was inactive and
    // arrives only with the activation (a dialog's Okay, a window shown).
    focusLent_ = false;
    setHighlighted(true);
    emit focusArrived();
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Losing the focus to a message box or a menu is not leaving the box.
    if (windowReason(event->reason())) {
        if (isVisible())
            focusLent_ = true;
        else
            forget();
        return;
    }
    leave();
}

void EntryBox::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    if (focusLent_) forget();
}

// A box hidden (its window hidden, closed or being destroyed) no longer holds
// the focus; when the focus comes back it arrives anew. Its owner's leave
// rules do not run then: the owner may be half destroyed.
void EntryBox::forget() {
    focusLent_ = false;
    setHighlighted(false);
}

void EntryBox::leave() {
    focusLent_ = false;
    setHighlighted(false);
    bool emptyRule = true;
    if (beforeEmptyRule) emptyRule = beforeEmptyRule();
    const std::string t = text().toStdString();
    if (emptyRule && t.empty())
        setText("0");
    else if (!leadingNumberFits(t))  // digits too many to hold read as 0: show that
        setText(QString::fromStdString(plainText(leadingNumber(t))));
    emit focusLeft();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (isFunctionKey(key)) {
        event->ignore();  // the window's function-key rule takes it
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QGuiApplication::clipboard()->text());
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Only a key that types or erases replaces the value; Alt, Ctrl, Escape
    // and the like leave the box as it is, highlight and all. Enter moves on
    // and keeps the value, so passing through a box never zeroes it.
    const bool edits = !command && ((printable && typable(typed.at(0))) ||
                                    key == Qt::Key_Backspace || key == Qt::Key_Delete);
    if (highlighted_ && edits) {
        clear();
        setHighlighted(false);
    } else if (highlighted_ && (movesCursor(key) || (enter && !command))) {
        setHighlighted(false);
    }
    if (command) {
        // No shortcuts that could cut, paste letters or undo past the rules.
        if (movesCursor(key)) QLineEdit::keyPressEvent(event);
        return;
    }
    if (enter) {
        emit enterPressed();
        return;
    }
    if (printable && !typable(typed.at(0))) return;  // discarded
    QLineEdit::keyPressEvent(event);
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    // What an input method commits is typed, so the same rule holds.
    if (!event->commitString().isEmpty()) {
        pasteText(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    followWindowFont(menu, this);
    // The menu's Paste goes through the same rule as Ctrl+V.
    for (QAction* a : menu->actions()) {
        // Qt connects it by name in some versions, by member pointer in others.
        const bool paste = disconnect(a, SIGNAL(triggered()), this, SLOT(paste())) ||
                           disconnect(a, &QAction::triggered, this, &QLineEdit::paste);
        if (!paste) continue;
        connect(a, &QAction::triggered, this,
                [this] { pasteText(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection; it obeys the typing rules too.
    QClipboard* clip = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clip->supportsSelection()) {
        pasteText(clip->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void EntryBox::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppable(event->mimeData())) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void EntryBox::dropEvent(QDropEvent* event) {
    if (!droppable(event->mimeData())) {
        event->ignore();
        return;
    }
    if (highlighted_ && event->source() != this) {
        clear();
        setHighlighted(false);
    }
    QLineEdit::dropEvent(event);
}

}  // namespace veltrace
