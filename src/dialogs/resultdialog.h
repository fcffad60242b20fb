#pragma once
// What the result dialogs `cg`, `rrc` and `wr` share: a window of its own with
// no close box, the buttons "Okay" and "Cancel", and texts that are filled
// each time Okay receives the focus (which it does when the dialog opens).

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace veltrace {

class ResultDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* okayButton() const { return okay_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Shows the dialog without blocking, with the focus on Okay; the texts are
    // filled once here whether or not the window system reports the focus.
    void present();

signals:
    // Emitted after the dialog closed itself.
    void okayed();
    void cancelled();

protected:
    // No parent: disabling the input window must not disable the dialog.
    explicit ResultDialog(const QString& caption);

    // The controls above the buttons go here.
    QVBoxLayout* body() const { return body_; }
    // Fills the texts; may close the dialog.
    virtual void okayFocused() = 0;
    // Closes the dialog as Cancel does.
    void finishCancel();
    // Okay: hides and closes, then okayed().
    virtual void okayClicked();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Escape, or a close from the window system
    void closeEvent(QCloseEvent* event) override;

private:
    void runOkayFocused();

    QVBoxLayout* body_ = nullptr;
    QPushButton* okay_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool finished_ = false;
    bool filling_ = false;
    int focusFills_ = 0;
};

}  // namespace veltrace
