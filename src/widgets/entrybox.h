#pragma once
// A numeric entry box: highlighted when the focus arrives, the first typed
// character replaces the old value, only digits, the point, Enter and
// Backspace can be typed, a paste inserts only what typing could, and an
// empty box turns back into "0" when the focus leaves.

#include <QLineEdit>
#include <functional>
#include <optional>

namespace veltrace {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);

    // What a paste of `text` inserts: the text without the blanks and line
    // ends around it when typing could have inserted all of it, else nothing.
    static std::optional<QString> pastable(const QString& text);
    // Inserts `text` as typing it would (replacing a highlighted value), or
    // nothing when pastable() refuses it.
    void pasteText(const QString& text);

    // Runs after the box turned normal when the focus leaves, before the
    // empty-text rule. Returning false skips the empty-text rule this time.
    std::function<bool()> beforeEmptyRule;

signals:
    // The focus arrived from the user or the program; not when the window
    // becomes active again after a message box or a menu took the focus from
    // this box, so a question asked here cannot ask itself again.
    void focusArrived();
    // The focus left, after the empty-text rule.
    void focusLeft();
    // Enter was pressed; the owner decides where the focus goes.
    void enterPressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void leave();
    void forget();

    bool highlighted_ = false;
    // A message box, a dialog or a menu took the focus from this box; the box
    // still counts as focused until the focus goes to another control.
    bool focusLent_ = false;
};

}  // namespace veltrace
