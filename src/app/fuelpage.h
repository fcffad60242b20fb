#pragma once
// The Fuel tab (`frmfuel`): its four boxes, the Alcohol / Pump Gas pair,
// Apply, Clear.

#include <QGroupBox>

class QCheckBox;
class QPushButton;

namespace veltrace {

struct CarData;
class InputBoxes;
class InputTexts;
class Navigator;
class Platform;
struct WeightRun;

class FuelPage : public QGroupBox {
    Q_OBJECT
public:
    FuelPage(CarData& car, InputBoxes& boxes, Platform& platform, Navigator& nav, QWidget* parent);

    // Entering the tab: the pair follows fueltype.
    void enter();
    // New: both boxes cleared; fueltype stays as New set it.
    void clearForNew();
    // `addedfuel`, its messages shown.
    void addedfuel();

    QCheckBox* alcoholBox() const { return chkalcohol_; }
    QCheckBox* pumpGasBox() const { return chkpump_; }
    QPushButton* applyButton() const { return apply_; }
    QPushButton* clearButton() const { return clear_; }

private:
    void alcoholClicked(bool checked);
    void pumpClicked(bool checked);
    void apply();
    void clear();

    CarData& car_;
    InputTexts& inputs_;
    Platform& platform_;
    Navigator& nav_;
    QCheckBox* chkalcohol_ = nullptr;
    QCheckBox* chkpump_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* clear_ = nullptr;
    bool rulesOff_ = false;
};

// Shows the messages a weight or fuel run collected, in order.
void showRunMessages(Platform& platform, QWidget* parent, const WeightRun& run);

}  // namespace veltrace
