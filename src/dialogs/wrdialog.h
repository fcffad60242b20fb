#pragma once
// `wr`: the four wheel rates and the roll stiffness split. Shown modeless
// (the input window stays usable); Okay goes on to the analysis window,
// Cancel stays.

#include <array>

#include "cardata/inputs.h"
#include "dialogs/resultdialog.h"

class QLabel;

namespace veltrace {

struct CarData;
class InputTexts;

class WrDialog : public ResultDialog {
    Q_OBJECT
public:
    WrDialog(const InputTexts& inputs, CarData& car, QWidget* parent = nullptr);

    QLabel* rate(Wheel w) const { return rates_.at(at(w)); }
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
