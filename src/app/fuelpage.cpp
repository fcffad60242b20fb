#include "app/fuelpage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputcontext.h"
#include "app/pageparts.h"
#include "app/picturelayout.h"
#include "calc/weightchange.h"
#include "platform/calcmessages.h"

namespace veltrace {

void showRunMessages(InputContext& ctx, const WeightRun& run) {
    if (const auto m = messageFor(run.outcome)) ctx.platform.showMessage(ctx.window, *m);
}

FuelPage::FuelPage(InputContext& ctx, QWidget* parent) : QGroupBox("Fuel", parent), ctx_(ctx) {
    setObjectName("frmfuel");
    auto* outer = new QVBoxLayout(this);
    QWidget* place = diagramPlace(Diagram::Fuel, this);
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    chkalcohol_ = new QCheckBox("Alcohol", side);
    chkalcohol_->setObjectName("chkalcohol");
    chkpump_ = new QCheckBox("Pump Gas", side);
    chkpump_->setObjectName("chkpump");
    column->addWidget(chkalcohol_);
    column->addWidget(chkpump_);
    column->addStretch(1);
    column->addWidget(conversionsPanel(side));

    auto* rows = new QWidget(this);
    QGridLayout* grid = letteredRows(
        ctx.boxes, 18,
        {"Distance from center of fuel cell to axle center.  (inches)",
         "Distance from center of fuel cell to ground while at ride height.  (inches)",
         "Distance from center of fuel cell to chassis centerline.  (inches)",
         "Number of gallons of fuel in fuel cell."},
        this);
    grid->setContentsMargins(0, 0, 0, 0);
    rows->setLayout(grid);
    outer->addWidget(
        new PictureLayout(Diagram::Fuel, place, place, PictureLayout::rowsUnderOrBeside(place, side, rows), this),
        1);
    outer->addSpacing(6);
    apply_ = new QPushButton("Apply", this);
    apply_->setObjectName("btnapply5");
    clear_ = new QPushButton("Clear", this);
    clear_->setObjectName("btncancel5");
    outer->addLayout(buttonRow({apply_, clear_}));

    InputBoxes& b = ctx.boxes;
    tabChain({b.box(18), b.box(19), b.box(20), b.box(21), chkalcohol_, chkpump_, apply_, clear_});

    // A change made by the program runs the same rule as a click.
    connect(chkalcohol_, &QCheckBox::toggled, this, &FuelPage::alcoholClicked);
    connect(chkpump_, &QCheckBox::toggled, this, &FuelPage::pumpClicked);
    connect(apply_, &QPushButton::clicked, this, &FuelPage::apply);
    connect(clear_, &QPushButton::clicked, this, &FuelPage::clear);
}

// Exactly one of the pair is checked after any click.
void FuelPage::alcoholClicked(bool checked) {
    if (rulesOff_) return;
    if (checked) {
        chkpump_->setChecked(false);
        ctx_.car.fueltype = "alcohol";
    } else {
        ctx_.car.fueltype.clear();
        chkpump_->setChecked(true);
    }
}

void FuelPage::pumpClicked(bool checked) {
    if (rulesOff_) return;
    if (checked) {
        chkalcohol_->setChecked(false);
        ctx_.car.fueltype.clear();
    } else {
        ctx_.car.fueltype = "alcohol";
        chkalcohol_->setChecked(true);
    }
}

void FuelPage::enter() {
    if (ctx_.car.fueltype == "alcohol")
        chkalcohol_->setChecked(true);
    else
        chkpump_->setChecked(true);
}

// Run one after the other, the pair's rules would turn a new car into an
// alcohol car (clearing Pump Gas checks Alcohol); a new car has no fuel type.
void FuelPage::clearForNew() {
    rulesOff_ = true;
    chkalcohol_->setChecked(false);
    chkpump_->setChecked(false);
    rulesOff_ = false;
}

void FuelPage::addedfuel() {
    showRunMessages(ctx_, veltrace::addedfuel(ctx_.inputs, ctx_.car, chkalcohol_->isChecked()));
}

void FuelPage::apply() {
    addedfuel();
    ctx_.selectTab(8);
}

void FuelPage::clear() {
    ctx_.inputs.setText(21, "0");
    addedfuel();
    for (int i : {18, 19, 20}) ctx_.inputs.setText(i, "0");
}

}  // namespace veltrace
