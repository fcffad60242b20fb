#pragma once
// `rc`: the front roll center height. Okay moves on to the Rear Roll Center
// tab, Cancel stays. The Front Roll Center page keeps one and shows it again
// after each Apply.

#include "dialogs/resultdialog.h"

class QLabel;

namespace veltrace {

struct CarData;

class RcDialog : public ResultDialog {
    Q_OBJECT
public:
    explicit RcDialog(const CarData& car, QWidget* parent = nullptr);

    QLabel* height() const { return lblrcy_; }   // lblrcy
    QLabel* wording() const { return label2_; }  // Label2

protected:
    void okayFocused() override;

private:
    const CarData& car_;
    QLabel* lblrcy_ = nullptr;
    QLabel* label2_ = nullptr;
};

}  // namespace veltrace
