#pragma once
// The Sway Bar tab (`Frmswaybar`): its four boxes and one of four diagrams,
// chosen by the box being edited and the kind of bar.

#include <QGroupBox>
#include <array>

#include "cardata/inputs.h"

class QCheckBox;
class QPushButton;

namespace veltrace {

struct CarData;
class InputBoxes;
class Navigator;

class SwayBarPage : public QGroupBox {
    Q_OBJECT
public:
    enum View { Stock = 0, Diameters, BarLength, ArmLength };

    SwayBarPage(CarData& car, InputBoxes& boxes, Navigator& nav, QWidget* parent);

    // Entering the tab, after the frame is shown.
    void enter();

    // swaybartype = "nascar".
    void set_swaybar();
    // Hides the four diagrams.
    void swaybar_hide();

    // The diagram shown now, -1 when none.
    int visibleView() const;

    QCheckBox* stockBox() const { return chkswaybar_; }
    QPushButton* applyButton() const { return btnapply_; }  // btnapply(10)
    QPushButton* clearButton() const { return btncancel_; } // btncancel(13)

private:
    void boxFocused(Input::Id index);
    void stockClicked(bool checked);

    CarData& car_;
    InputBoxes& boxes_;
    Navigator& nav_;
    QCheckBox* chkswaybar_ = nullptr;
    QPushButton* btnapply_ = nullptr;
    QPushButton* btncancel_ = nullptr;
    std::array<QWidget*, 4> views_{};  // picsbstock, picsbnascarA, C, D
};

}  // namespace veltrace
