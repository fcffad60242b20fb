#include "dialogs/rcdialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/frontrollcenter.h"

namespace veltrace {

RcDialog::RcDialog(const CarData& car, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), car_(car) {
    setObjectName(QStringLiteral("rc"));
    setWindowTitle(QStringLiteral("Front Roll Center"));
    setModal(false);

    auto* lblrc = new QLabel(QStringLiteral("The Front Roll Center for your vehicle is positioned:"),
                             this);
    lblrc->setObjectName(QStringLiteral("lblrc"));
    QFont bold = lblrc->font();
    bold.setBold(true);
    lblrc->setFont(bold);

    lblrcy_ = new QLabel(this);
    lblrcy_->setObjectName(QStringLiteral("lblrcy"));
    lblrcy_->setFont(bold);
    lblrcy_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));

    close_ = new QPushButton(QStringLiteral("Okay"), this);
    close_->setObjectName(QStringLiteral("close"));
    command1_ = new QPushButton(QStringLiteral("Cancel"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    close_->installEventFilter(this);

    auto* height = new QHBoxLayout;
    height->addStretch(1);
    height->addWidget(lblrcy_);
    height->addWidget(label2_);
    height->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    buttons->addWidget(command1_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblrc);
    layout->addSpacing(10);
    layout->addLayout(height);
    layout->addSpacing(14);
    layout->addLayout(buttons);

    connect(close_, &QPushButton::clicked, this, [this] { finish(true); });
    connect(command1_, &QPushButton::clicked, this, [this] { finish(false); });
}

void RcDialog::refresh() {
    const RcDialogTexts t = rcDialogTexts(car_);
    lblrcy_->setText(QString::fromStdString(t.height));
    label2_->setText(QString::fromStdString(t.wording));
}

void RcDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Okay takes the focus on opening; filling here as well keeps the texts
    // right when the window system holds the focus back.
    refresh();
    close_->setFocus(Qt::OtherFocusReason);
}

bool RcDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == close_ && event->type() == QEvent::FocusIn) refresh();
    return QDialog::eventFilter(watched, event);
}

void RcDialog::reject() { finish(false); }

void RcDialog::finish(bool okay) {
    setEnabled(false);
    hide();
    if (okay)
        emit okayed();
    else
        emit cancelled();
}

}  // namespace veltrace
