#pragma once
// The three screens of the Motion Ratios tab (`frmleftfront`,
// `frmrightfront`, `frmrear`). Which one the tab shows is the check mark of
// the "Left Front", "Right Front" and "Rear" menu items.

#include <QObject>
#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace veltrace {

struct InputContext;

class MotionRatioPages : public QObject {
    Q_OBJECT
public:
    // The frames are children of `parent`, hidden and disabled until shown.
    MotionRatioPages(InputContext& ctx, QWidget* parent);

    QWidget* frame(int i) const { return frames_.at(i); }

    // The tab-12 handler: shows the screen the check marks choose.
    void enter();

    QPushButton* nextButton(int i) const { return btnmrnext_.at(i); }  // btnmrnext
    QPushButton* backButton(int i) const { return btnmrback_.at(i); }  // btnmrback
    QPushButton* applyButton() const { return btnapply9_; }            // btnapply(9)
    QPushButton* clearButton(int i) const { return btncancel_.at(i); } // btncancel(10 + i)

private:
    QWidget* buildFrame(int i, QWidget* parent);
    void goTo(int screenIndex);  // check the item of a screen, re-enter tab 12
    void showFrame(int i);
    void prepareD(int i, double value);

    InputContext& ctx_;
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
