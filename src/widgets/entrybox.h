#pragma once
// A numeric entry box: highlighted when the focus arrives, the first key
// replaces the old value, only digits, the point, Enter and Backspace can be
// typed, and an empty box turns back into "0" when the focus leaves.

#include <QLineEdit>
#include <functional>

namespace veltrace {

class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EntryBox(QWidget* parent = nullptr);

    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool on);

    // Numbered and analysis boxes leave F1 to F3 to their window: the box
    // keeps its text and its highlight. The A-arm boxes do not.
    void setPassesFunctionKeys(bool on) { passesFunctionKeys_ = on; }

    // Runs when the focus arrives from the user or the program; not when the
    // window merely becomes active again (after a message box closes), so a
    // question asked here cannot ask itself again.
    std::function<void()> onFocusArrived;

    // Runs after the box turned normal when the focus leaves, before the
    // empty-text rule. Returning false skips the empty-text rule this time.
    std::function<bool()> beforeEmptyRule;

    // Runs last when the focus leaves (after the empty-text rule).
    std::function<void()> onLeft;

signals:
    // Enter was pressed; the owner decides where the focus goes.
    void enterPressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool highlighted_ = false;
    bool passesFunctionKeys_ = true;
};

}  // namespace veltrace
