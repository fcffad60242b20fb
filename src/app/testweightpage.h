#pragma once
// Tabs 8 and 9 (`frmaddweight`, `frmsubtractweight`): a test weight put on
// the car or taken off it, its place (boxes 22..25 or 26..29), the "behind
// the rear axle" box, and the corner weights and percentages it gives.

#include <QGroupBox>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltrace {

struct InputContext;
class InputTexts;

class TestWeightPage : public QGroupBox {
    Q_OBJECT
public:
    enum Kind { Add, Subtract };
    TestWeightPage(Kind kind, InputContext& ctx, QWidget* parent);

    // `add_weight` or `subtract_weight`, its messages shown, then the labels.
    void run();
    // The result labels from the current scale weights.
    void fillLabels();

    // Box B (`box`) takes the sign the check box gives: negative behind the axle.
    static void signBoxB(InputTexts& inputs, int box, bool behind);

    int firstBox() const { return first_; }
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
    InputContext& ctx_;
    int first_;
    QCheckBox* behind_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::array<QLabel*, 4> corners_{};
    std::array<QLabel*, 4> percents_{};
};

}  // namespace veltrace
