/*
 * Builds the Fuel tab from four numbered boxes, the Alcohol / Pump Gas pair and a picture. The
 * boxes come from the shared InputBoxes, so their text lives in the InputTexts model. The pair's
 * toggled handlers keep the two boxes opposite and write car_.fueltype as "alcohol" or empty.
 * Apply runs addedfuel with the Alcohol state, shows its message and moves to the Add Weight tab.
 */
#include "app/fuelpage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputboxes.h"
#include "app/navigator.h"
#include "app/pageparts.h"
#include "app/picturelayout.h"
#include "calc/weightchange.h"
#include "platform/calcmessages.h"
#include "platform/platform.h"

namespace veltrace {

void showRunMessages(Platform& platform, QWidget* parent, const WeightRun& run) {
    // Shows at most one message: the one messageFor gives for the run's outcome, if any.
    if (const auto m = messageFor(run.outcome)) platform.showMessage(parent, *m);
}

FuelPage::FuelPage(CarData& car, InputBoxes& boxes, Platform& platform, Navigator& nav,
                   QWidget* parent)
    : QGroupBox("Fuel", parent), car_(car), inputs_(boxes.model()), platform_(platform), nav_(nav) {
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
        boxes, InputGroup::Fuel,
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

    tabChain({boxes.box(Input::FuelToAxle), boxes.box(Input::FuelHeight),
              boxes.box(Input::FuelToCenterline), boxes.box(Input::FuelGallons), chkalcohol_,
              chkpump_, apply_, clear_});
    // Enter in the gallons box moves to Alcohol instead of the next numbered box.
    boxes.setEnterTarget(Input::FuelGallons, chkalcohol_);

    // A change made by the program runs the same rule as a click.
    connect(chkalcohol_, &QCheckBox::toggled, this, &FuelPage::alcoholClicked);
    connect(chkpump_, &QCheckBox::toggled, this, &FuelPage::pumpClicked);
    connect(apply_, &QPushButton::clicked, this, &FuelPage::apply);
    connect(clear_, &QPushButton::clicked, this, &FuelPage::clear);
}

// Exactly one of the pair is checked after any click.
void FuelPage::alcoholClicked(bool checked) {
    // Set only while clearForNew runs.
    if (rulesOff_) return;
    if (checked) {
        // Example: checking Alcohol unchecks Pump Gas. pumpClicked(false) then sets "alcohol" and
        // re-checks Alcohol, which is already checked and emits nothing. If Pump Gas was already
        // unchecked, no signal fires at all.
        chkpump_->setChecked(false);
        car_.fueltype = "alcohol";
    } else {
        car_.fueltype.clear();
        chkpump_->setChecked(true);
    }
}

void FuelPage::pumpClicked(bool checked) {
    if (rulesOff_) return;
    if (checked) {
        chkalcohol_->setChecked(false);
        car_.fueltype.clear();
    } else {
        car_.fueltype = "alcohol";
        chkalcohol_->setChecked(true);
    }
}

void FuelPage::enter() {
    // Checking one box makes its handler uncheck the other, so enter always leaves exactly one
    // checked.
    if (car_.fueltype == "alcohol")
        chkalcohol_->setChecked(true);
    else
        chkpump_->setChecked(true);
}

// Run one after the other, the pair's rules would turn a new car into an
// alcohol car (clearing Pump Gas checks Alcohol); a new car has no fuel type.
void FuelPage::clearForNew() {
    // Stops both handlers, so both boxes end unchecked and fueltype is not touched.
    rulesOff_ = true;
    chkalcohol_->setChecked(false);
    chkpump_->setChecked(false);
    rulesOff_ = false;
}

void FuelPage::addedfuel() {
    showRunMessages(platform_, window(),
                    veltrace::addedfuel(inputs_, car_, chkalcohol_->isChecked()));
}

void FuelPage::apply() {
    addedfuel();
    nav_.selectTab(Tab::AddWeight);
}

// Gallons are zeroed and addedfuel runs before the three distances are reset, so that run sees
// zero gallons with the old distances.
void FuelPage::clear() {
    inputs_.setText(Input::FuelGallons, "0");
    addedfuel();
    for (Input::Id i : {Input::FuelToAxle, Input::FuelHeight, Input::FuelToCenterline})
        inputs_.setText(i, "0");
}

}  // namespace veltrace
