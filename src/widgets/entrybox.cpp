#include "widgets/entrybox.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "widgets/fittext.h"

namespace veltrace {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {
    setText("0");
    setHighlighted(false);
    showStartWhenIdle(this);  // a long value shows its first digits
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

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool reactivated = event->reason() == Qt::ActiveWindowFocusReason ||
                             event->reason() == Qt::PopupFocusReason;
    if (reactivated) return;
    setHighlighted(true);
    if (onFocusArrived) onFocusArrived();
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Losing the focus to a message box or a menu is not leaving the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    setHighlighted(false);
    bool emptyRule = true;
    if (beforeEmptyRule) emptyRule = beforeEmptyRule();
    if (emptyRule && text().isEmpty()) setText("0");
    if (onLeft) onLeft();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (passesFunctionKeys_ && (key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_F3)) {
        event->ignore();  // the window's function-key rule takes it
        return;
    }
    if (highlighted_) {
        const bool keeps = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Shift ||
                           key == Qt::Key_Tab || key == Qt::Key_Backtab;
        if (!keeps) clear();
        setHighlighted(false);
    } else if (key != Qt::Key_Shift) {
        setHighlighted(false);
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint()) {
        const QChar c = typed.at(0);
        if (!(c.isDigit() && c.unicode() < 128) && c != '.') return;  // discarded
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        // No shortcuts that could paste letters or undo past the rules.
        if (key != Qt::Key_Left && key != Qt::Key_Right) return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace veltrace
