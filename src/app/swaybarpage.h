#pragma once
// The Sway Bar tab (`Frmswaybar`): boxes 44..47 and one of four diagrams,
// chosen by the box being edited and the kind of bar.

#include <QGroupBox>
#include <array>

class QCheckBox;
class QPushButton;

namespace veltrace {

struct InputContext;

class SwayBarPage : public QGroupBox {
    Q_OBJECT
public:
    enum View { Stock = 0, Diameters, BarLength, ArmLength };

    SwayBarPage(InputContext& ctx, QWidget* parent);

    // The tab-13 handler's part after the frame is shown.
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
    void boxFocused(int index);
    void stockClicked(bool checked);

    InputContext& ctx_;
    QCheckBox* chkswaybar_ = nullptr;
    QPushButton* btnapply_ = nullptr;
    QPushButton* btncancel_ = nullptr;
    std::array<QWidget*, 4> views_{};  // picsbstock, picsbnascarA, C, D
};

}  // namespace veltrace
