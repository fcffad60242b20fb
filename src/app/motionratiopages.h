#pragma once
// The three screens of the Motion Ratios tab (`frmleftfront`,
// `frmrightfront`, `frmrear`). Which one the tab shows is the check mark of
// the "Left Front", "Right Front" and "Rear" menu items.

#include <QObject>
#include <array>

#include "app/tabs.h"
#include "cardata/inputs.h"

class QLabel;
class QPushButton;
class QWidget;

namespace veltrace {

struct CarData;
class InputBoxes;
class InputTexts;
class Navigator;

class MotionRatioPages : public QObject {
    Q_OBJECT
public:
    // The frames are children of `parent`, hidden and disabled until shown.
    MotionRatioPages(CarData& car, InputBoxes& boxes, Navigator& nav, QWidget* parent);

    QWidget* frame(int i) const { return frames_.at(i); }

    // Entering the tab: shows the screen the check marks choose.
    void enter();

    QPushButton* nextButton(int i) const { return btnmrnext_.at(i); }  // btnmrnext
    QPushButton* backButton(int i) const { return btnmrback_.at(i); }  // btnmrback
    QPushButton* applyButton() const { return btnapply9_; }            // btnapply(9)
    QPushButton* clearButton(int i) const { return btncancel_.at(i); } // btncancel(10 + i)

private:
    QWidget* buildFrame(int i, QWidget* parent);
    void goTo(MotionScreen screen);  // check the item of a screen, re-enter the tab
    void showFrame(MotionScreen screen);
    void prepareD(MotionScreen screen, double value);

    CarData& car_;
    InputBoxes& boxes_;
    InputTexts& inputs_;
    Navigator& nav_;
    std::array<QWidget*, 3> frames_{};
    std::array<QPushButton*, 3> btnmrnext_{};
    std::array<QPushButton*, 3> btnmrback_{};
    std::array<QPushButton*, 3> btncancel_{};
    QPushButton* btnapply9_ = nullptr;
    // The D row of the two front screens: letter label and caption.
    std::array<QLabel*, 2> dLetter_{};
    std::array<QLabel*, 2> dCaption_{};
};

}  // namespace veltrace
