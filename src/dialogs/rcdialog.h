#pragma once
// `rc`: the front roll center height, shown without blocking while the input
// window is disabled. Okay moves on to the Rear Roll Center tab, Cancel stays.

#include <QDialog>

class QLabel;
class QPushButton;

namespace veltrace {

struct CarData;

class RcDialog : public QDialog {
    Q_OBJECT
public:
    // A window of its own (no parent), so disabling the input window does
    // not disable it.
    explicit RcDialog(const CarData& car, QWidget* parent = nullptr);

    // Fills the texts from the car; runs each time Okay receives the focus.
    void refresh();

    QPushButton* okayButton() const { return close_; }
    QPushButton* cancelButton() const { return command1_; }

signals:
    // After the dialog closed: Okay (go on to tab 11) or Cancel (stay).
    void okayed();
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // Escape does what Cancel does

private:
    void finish(bool okay);

    const CarData& car_;
    QLabel* lblrcy_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* command1_ = nullptr;
};

}  // namespace veltrace
