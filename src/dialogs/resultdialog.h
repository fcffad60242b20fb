#pragma once
// What the result dialogs `cg`, `rc`, `rrc` and `wr` share: a child window of
// the window it reports to, with no close box, the buttons "Okay" and
// "Cancel", and texts that are filled each time Okay receives the focus
// (which it does when the dialog is shown). The opener shows it with open()
// (window-modal) or show(), and reads okayed() or cancelled().

#include <QDialog>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltrace {

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* okayButton() const { return okay_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Showing enables the dialog (also when its parent window has just been
    // disabled), puts the focus on Okay and fills the texts once, whether or
    // not the window system reports the focus.
    void setVisible(bool visible) override;

signals:
    // Emitted after the dialog closed itself.
    void okayed();
    void cancelled();

protected:
    // `okayName` and `cancelName` are the buttons' object names.
    ResultDialog(const QString& caption, QWidget* parent, const char* okayName = "Command1",
                 const char* cancelName = "Command2");

    // The controls above the buttons go here.
    QVBoxLayout* body() const { return body_; }
    // A bold label: the headings and the numbers.
    QLabel* boldLabel(const QString& text, const char* name = nullptr);
    // Fills the texts; may close the dialog.
    virtual void okayFocused() = 0;
    // Closes the dialog as Cancel does.
    void finishCancel();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Escape, or a close from the window system
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(bool okay);
    void runOkayFocused();

    QVBoxLayout* body_ = nullptr;
    QPushButton* okay_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool finished_ = false;
    bool filling_ = false;
    int focusFills_ = 0;
};

}  // namespace veltrace
