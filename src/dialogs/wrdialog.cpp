#include "dialogs/wrdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/wheelrate.h"

namespace veltrace {
namespace {

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// "Left =" value unit, in one half of a row.
QLabel* valueRow(QGridLayout* grid, int row, int half, const QString& name, const QString& unit,
                 QWidget* parent) {
    auto* value = new QLabel(parent);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(60);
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
    grid->setColumnMinimumWidth(3, 40);
    grid->addWidget(heading("Front Wheels:", this), 0, 0, 1, 6);
    rates_[0] = valueRow(grid, 1, 0, "Left =", "lbs./in.", this);
    rates_[1] = valueRow(grid, 1, 1, "Right =", "lbs./in.", this);
    grid->addWidget(heading("Rear wheels:", this), 2, 0, 1, 6);
    rates_[2] = valueRow(grid, 3, 0, "Left =", "lbs./in.", this);
    rates_[3] = valueRow(grid, 3, 1, "Right =", "lbs./in.", this);
    grid->addWidget(
        heading("The roll stiffness percentages of your vehicle are as followed:", this), 4, 0, 1, 6);
    front_ = valueRow(grid, 5, 0, "Front =", "%", this);
    rear_ = valueRow(grid, 5, 1, "Rear =", "%", this);
    const char* names[] = {"lblLF", "lblRF", "lblLR", "lblRR"};
    for (int i = 0; i < 4; ++i) rates_[i]->setObjectName(names[i]);
    front_->setObjectName("lblfront");
    rear_->setObjectName("lblrear");
    body()->addLayout(grid);
}

void WrDialog::okayFocused() {
    const RollCouple rc = rollcouple(inputs_, car_);
    const auto rates = wrRateTexts(car_);
    for (int i = 0; i < 4; ++i) rates_[i]->setText(QString::fromStdString(rates[i]));
    // With no roll moment at all there is no split to show.
    front_->setText(QString::fromStdString(rc.frontText));
    rear_->setText(QString::fromStdString(rc.rearText));
}

}  // namespace veltrace
