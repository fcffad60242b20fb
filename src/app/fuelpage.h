#pragma once
// Tab 7 (`frmfuel`): boxes 18..21, the Alcohol / Pump Gas pair, Apply, Clear.

#include <QGroupBox>

class QCheckBox;
class QPushButton;

namespace veltrace {

struct InputContext;
struct WeightRun;

class FuelPage : public QGroupBox {
    Q_OBJECT
public:
    FuelPage(InputContext& ctx, QWidget* parent);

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

    InputContext& ctx_;
    QCheckBox* chkalcohol_ = nullptr;
    QCheckBox* chkpump_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* clear_ = nullptr;
    bool rulesOff_ = false;
};

// Shows the messages a weight or fuel run collected, in order.
void showRunMessages(InputContext& ctx, const WeightRun& run);

}  // namespace veltrace
