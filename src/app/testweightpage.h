#pragma once
// The Add Weight and Subtract Weight tabs (`frmaddweight`,
// `frmsubtractweight`): a test weight put on the car or taken off it, its
// place (four boxes), the "behind the rear axle" box, and the corner weights
// and percentages it gives.

#include <QGroupBox>
#include <array>

#include "cardata/inputs.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltrace {

struct CarData;
class InputBoxes;
class InputTexts;
class Navigator;
class Platform;

class TestWeightPage : public QGroupBox {
    Q_OBJECT
public:
    enum Kind { Add, Subtract };
    TestWeightPage(Kind kind, CarData& car, InputBoxes& boxes, Platform& platform, Navigator& nav,
                   QWidget* parent);

    // `add_weight` or `subtract_weight`, its messages shown, then the labels.
    void run();
    // The result labels from the current scale weights.
    void fillLabels();

    // Box B of the kind's page takes the sign the check box gives: negative
    // behind the axle.
    static void signBoxB(InputTexts& inputs, Kind kind, bool behind);
    static InputGroup group(Kind kind);

    Input::Id firstBox() const { return own_[0]; }
    QCheckBox* behindAxleBox() const { return behind_; }
    QPushButton* testButton() const { return test_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* clearButton() const { return clear_; }

    // Corner weights LF, RF, LR, RR; percentages front, rear, left, right.
    QLabel* cornerLabel(int i) const { return corners_.at(i); }
    QLabel* percentLabel(int i) const { return percents_.at(i); }

private:
    void behindClicked(bool checked);
    void apply();
    void clear();

    Kind kind_;
    CarData& car_;
    InputTexts& inputs_;
    Platform& platform_;
    Navigator& nav_;
    InputRange own_;
    QCheckBox* behind_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::array<QLabel*, 4> corners_{};
    std::array<QLabel*, 4> percents_{};
};

}  // namespace veltrace
