/*
 * Shows the front roll center height as a bold right-aligned number beside its wording, centered
 * on one line, with the buttons named close and Command1. Each time okayFocused runs it refills
 * both labels from rcDialogTexts on the current car data, with no plausibility check.
 */
#include "dialogs/rcdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/frontrollcenter.h"

namespace veltrace {

RcDialog::RcDialog(const CarData& car, QWidget* parent)
    : ResultDialog(QStringLiteral("Front Roll Center"), parent, "close", "Command1"), car_(car) {
    setObjectName(QStringLiteral("rc"));
    body()->addWidget(boldLabel("The Front Roll Center for your vehicle is positioned:", "lblrc"));
    lblrcy_ = boldLabel(QString(), "lblrcy");
    lblrcy_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    auto* height = new QHBoxLayout;
    // Stretches on both sides keep the number and wording together in the middle however wide the
    // dialog grows.
    height->addStretch(1);
    height->addWidget(lblrcy_);
    height->addWidget(label2_);
    height->addStretch(1);
    body()->addLayout(height);
}

void RcDialog::okayFocused() {
    const RcDialogTexts t = rcDialogTexts(car_);
    lblrcy_->setText(QString::fromStdString(t.height));
    label2_->setText(QString::fromStdString(t.wording));
}

}  // namespace veltrace
