#include "dialogs/rrcdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/rearrollcenter.h"

namespace veltrace {

RrcDialog::RrcDialog(const CarData& car, QWidget* parent)
    : ResultDialog("Rear Roll Center", parent), car_(car) {
    setObjectName("rrc");
    auto* heading = new QLabel("The rear roll center of your vehicle is positioned:", this);
    heading->setObjectName("Label1");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    body()->addWidget(heading);
    auto* row = new QHBoxLayout;
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    label2_->setFont(bold);
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_->setMinimumWidth(50);
    auto* label3 = new QLabel("inches above the ground.", this);
    label3->setObjectName("Label3");
    row->addWidget(label2_);
    row->addWidget(label3, 1);
    body()->addLayout(row);
}

void RrcDialog::okayFocused() { label2_->setText(QString::fromStdString(rrcDialogText(car_))); }

}  // namespace veltrace
