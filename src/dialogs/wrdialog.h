#pragma once
// `wr`: the four wheel rates and the roll stiffness split. Shown modeless
// (the input window stays usable); Okay goes on to the analysis window,
// Cancel stays.

#include <array>

#include "dialogs/resultdialog.h"

class QLabel;

namespace veltrace {

struct CarData;
class InputTexts;

class WrDialog : public ResultDialog {
    Q_OBJECT
public:
    WrDialog(const InputTexts& inputs, CarData& car, QWidget* parent = nullptr);

    // 0 left front, 1 right front, 2 left rear, 3 right rear.
    QLabel* rate(int wheel) const { return rates_.at(wheel); }
    QLabel* frontPercent() const { return front_; }
    QLabel* rearPercent() const { return rear_; }

protected:
    void okayFocused() override;

private:
    const InputTexts& inputs_;
    CarData& car_;
    std::array<QLabel*, 4> rates_{};
    QLabel* front_ = nullptr;
    QLabel* rear_ = nullptr;
};

}  // namespace veltrace
