/*
 * Lays out the wheel-rate dialog as one six-column grid. Each value row has two halves of name,
 * value and unit, with bold headings spanning all six columns. When Okay takes the focus, the four
 * rate labels are filled from wrRateTexts and the front and rear labels from rollcouple. Both read
 * inputs_ and car_, which are references, so those objects must outlive the dialog.
 */
#include "dialogs/wrdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/wheelrate.h"

namespace veltrace {
namespace {

// "Left =" value unit, in one half of a row.
QLabel* valueRow(QGridLayout* grid, int row, int half, const QString& name, const QString& unit,
                 QWidget* parent) {
    // Half 0 takes columns 0 to 2 and half 1 takes columns 3 to 5. For example, half 1 puts the
    // name in column 3, the value in 4 and the unit in 5. Only the value label is returned, for
    // filling later; the name and unit labels are reached only through parent.
    auto* value = new QLabel(parent);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(new QLabel(name, parent), row, half * 3);
    grid->addWidget(value, row, half * 3 + 1);
    grid->addWidget(new QLabel(unit, parent), row, half * 3 + 2);
    return value;
}

}  // namespace

WrDialog::WrDialog(const InputTexts& inputs, CarData& car, QWidget* parent)
    : ResultDialog("Wheel Rates & Roll Couple Distribution", parent), inputs_(inputs), car_(car) {
    setObjectName("wr");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    // Column 3 holds the right half's names, so this sets the least width the right-hand names
    // get.
    grid->setColumnMinimumWidth(3, 40);
    // Floors on the value columns, not on the labels: a longer number widens them.
    grid->setColumnMinimumWidth(1, 60);
    grid->setColumnMinimumWidth(4, 60);
    grid->addWidget(boldLabel("Front Wheels:"), 0, 0, 1, 6);
    rates_[at(Wheel::LF)] = valueRow(grid, 1, 0, "Left =", "lbs./in.", this);
    rates_[at(Wheel::RF)] = valueRow(grid, 1, 1, "Right =", "lbs./in.", this);
    grid->addWidget(boldLabel("Rear wheels:"), 2, 0, 1, 6);
    rates_[at(Wheel::LR)] = valueRow(grid, 3, 0, "Left =", "lbs./in.", this);
    rates_[at(Wheel::RR)] = valueRow(grid, 3, 1, "Right =", "lbs./in.", this);
    grid->addWidget(
        boldLabel("The roll stiffness percentages of your vehicle are as followed:"), 4, 0, 1, 6);
    front_ = valueRow(grid, 5, 0, "Front =", "%", this);
    rear_ = valueRow(grid, 5, 1, "Rear =", "%", this);
    // names is indexed by at(w), so it must list the object names in the order at() numbers the
    // wheels.
    const char* names[] = {"lblLF", "lblRF", "lblLR", "lblRR"};  // wheel order
    for (Wheel w : kWheels) rates_[at(w)]->setObjectName(names[at(w)]);
    front_->setObjectName("lblfront");
    rear_->setObjectName("lblrear");
    body()->addLayout(grid);
}

void WrDialog::okayFocused() {
    const RollCouple rc = rollcouple(inputs_, car_);
    const auto rates = wrRateTexts(car_);
    // rates_ is filled by index 0 to 3, so wrRateTexts must give at least four texts, in the same
    // order at() uses.
    for (int i = 0; i < 4; ++i) rates_[i]->setText(QString::fromStdString(rates[i]));
    // With no roll moment at all there is no split to show.
    front_->setText(QString::fromStdString(rc.frontText));
    rear_->setText(QString::fromStdString(rc.rearText));
}

}  // namespace veltrace
