/*
 * Shows where the center of gravity lies as three rows, each with a right-aligned bold number
 * beside a wording. The constructor only builds empty labels. okayFocused fills them from
 * cgDialogTexts on the car data held by reference, so each fill reads the data as it stands then.
 * An implausible result brings up a message and ends the dialog as a cancel.
 */
#include "dialogs/cgdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/centerofgravity.h"
#include "platform/platform.h"

namespace veltrace {

CgDialog::CgDialog(Platform& platform, const CarData& car, QWidget* parent)
    : ResultDialog("Center of Gravity ", parent), platform_(platform), car_(car) {
    setObjectName("cg");
    body()->addWidget(boldLabel("The Center of Gravity of your vehicle is positioned:", "Label1"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // A floor on the column, not on the labels: a longer number widens it.
    grid->setColumnMinimumWidth(0, 50);
    for (int row = 0; row < 3; ++row) {
        auto* n = boldLabel(QString());
        // Row 0 gets Label2 and Label3, row 1 Label4 and Label5, row 2 Label6 and Label7.
        n->setObjectName(QStringLiteral("Label%1").arg(2 + 2 * row));
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* w = new QLabel(this);
        w->setObjectName(QStringLiteral("Label%1").arg(3 + 2 * row));
        grid->addWidget(n, row, 0);
        grid->addWidget(w, row, 1);
        numbers_[row] = n;
        wordings_[row] = w;
    }
    // The wording column takes all spare width, so the numbers stay packed at their floor width.
    grid->setColumnStretch(1, 1);
    body()->addLayout(grid);
}

// The labels are filled before the plausibility check, so the message box appears over the
// computed text; finishCancel then closes the dialog.
void CgDialog::okayFocused() {
    const CgDialogTexts t = cgDialogTexts(car_);
    for (int row = 0; row < 3; ++row) {
        numbers_[row]->setText(QString::fromStdString(t.number[row]));
        wordings_[row]->setText(QString::fromStdString(t.wording[row]));
    }
    if (!t.plausible) {
        platform_.showMessage(this, msg::cgUnlikely);
        finishCancel();
    }
}

}  // namespace veltrace
