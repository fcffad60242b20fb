#include "dialogs/rcdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/frontrollcenter.h"

namespace veltrace {

RcDialog::RcDialog(const CarData& car, QWidget* parent)
    : ResultDialog(QStringLiteral("Front Roll Center"), parent, "close", "Command1"), car_(car) {
    setObjectName(QStringLiteral("rc"));
    auto* lblrc = new QLabel(QStringLiteral("The Front Roll Center for your vehicle is positioned:"),
                             this);
    lblrc->setObjectName(QStringLiteral("lblrc"));
    QFont bold = lblrc->font();
    bold.setBold(true);
    lblrc->setFont(bold);
    body()->addWidget(lblrc);

    lblrcy_ = new QLabel(this);
    lblrcy_->setObjectName(QStringLiteral("lblrcy"));
    lblrcy_->setFont(bold);
    lblrcy_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    auto* height = new QHBoxLayout;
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
