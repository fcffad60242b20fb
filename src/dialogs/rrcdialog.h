#pragma once
// `rrc`: the rear roll center height. Okay moves on to the Motion Ratios
// tab; Cancel stays.

#include "dialogs/resultdialog.h"

class QLabel;

namespace veltrace {

struct CarData;

class RrcDialog : public ResultDialog {
    Q_OBJECT
public:
    explicit RrcDialog(const CarData& car, QWidget* parent = nullptr);

    QLabel* height() const { return label2_; }  // Label2

protected:
    void okayFocused() override;

private:
    const CarData& car_;
    QLabel* label2_ = nullptr;
};

}  // namespace veltrace
