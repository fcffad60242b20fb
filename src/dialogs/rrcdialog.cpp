/*
 * Builds the rear roll center dialog: a bold heading over one row that pairs a right-aligned bold
 * number with its unit. The number is filled from rrcDialogText(car_) each time Okay takes the
 * focus. car_ is a reference, so the CarData must outlive the dialog.
 */
#include "dialogs/rrcdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/rearrollcenter.h"

namespace veltrace {

RrcDialog::RrcDialog(const CarData& car, QWidget* parent)
    : ResultDialog("Rear Roll Center", parent), car_(car) {
    setObjectName("rrc");
    body()->addWidget(boldLabel("The rear roll center of your vehicle is positioned:", "Label1"));
    auto* row = new QGridLayout;
    // A floor on the column, not on the label: a longer number widens it.
    row->setColumnMinimumWidth(0, 50);
    // Column 1 takes all the spare width, so the number stays pressed against its unit.
    row->setColumnStretch(1, 1);
    label2_ = boldLabel(QString(), "Label2");
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* label3 = new QLabel("inches above the ground.", this);
    label3->setObjectName("Label3");
    row->addWidget(label2_, 0, 0);
    row->addWidget(label3, 0, 1);
    body()->addLayout(row);
}

// The text is worked out from car_ as it stands at that moment, so a changed car shows on the next
// showing.
void RrcDialog::okayFocused() { label2_->setText(QString::fromStdString(rrcDialogText(car_))); }

}  // namespace veltrace
