#pragma once
// `cg`: where the center of gravity lies. Okay moves on to the Unsprung
// Weight tab; Cancel stays; an implausible height is reported and the dialog
// then closes as Cancel.

#include <array>

#include "dialogs/resultdialog.h"

class QLabel;

namespace veltrace {

struct CarData;
class Platform;

class CgDialog : public ResultDialog {
    Q_OBJECT
public:
    CgDialog(Platform& platform, const CarData& car, QWidget* parent = nullptr);

    QLabel* number(int row) const { return numbers_.at(row); }    // Label2, 4, 6
    QLabel* wording(int row) const { return wordings_.at(row); }  // Label3, 5, 7

protected:
    void okayFocused() override;

private:
    Platform& platform_;
    const CarData& car_;
    std::array<QLabel*, 3> numbers_{};
    std::array<QLabel*, 3> wordings_{};
};

}  // namespace veltrace
