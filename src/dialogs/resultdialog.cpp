#include "dialogs/resultdialog.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/lettering.h"

namespace veltrace {

ResultDialog::ResultDialog(const QString& caption, QWidget* parent, const char* okayName,
                           const char* cancelName)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(caption);
    // Lettered as the window it reports to, which scales its type with its size.
    followWindowFont(this, parent);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 14, 18, 14);
    outer->setSpacing(10);
    body_ = new QVBoxLayout;
    body_->setSpacing(8);
    outer->addLayout(body_);
    outer->addStretch(1);
    auto* buttons = new QHBoxLayout;
    okay_ = new QPushButton("Okay", this);
    okay_->setObjectName(okayName);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName(cancelName);
    okay_->setAutoDefault(true);
    cancel_->setAutoDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(okay_);
    buttons->addSpacing(24);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    okay_->installEventFilter(this);
    connect(okay_, &QPushButton::clicked, this, [this] { finish(true); });
    connect(cancel_, &QPushButton::clicked, this, [this] { finish(false); });
}

QLabel* ResultDialog::boldLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text, this);
    if (name) label->setObjectName(name);
    // Only the weight is set, so the size still follows the window's lettering.
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void ResultDialog::setVisible(bool visible) {
    if (!visible || isVisible()) {
        QDialog::setVisible(visible);
        return;
    }
    finished_ = false;
    setEnabled(true);
    const int before = focusFills_;
    QDialog::setVisible(true);
    raise();
    activateWindow();
    okay_->setFocus(Qt::OtherFocusReason);
    if (focusFills_ == before && !finished_) runOkayFocused();
}

bool ResultDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == okay_ && event->type() == QEvent::FocusIn) {
        // The dialog becoming active again (after a message box) is not the
        // focus arriving at Okay.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            isVisible() && !finished_) {
            ++focusFills_;
            runOkayFocused();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ResultDialog::runOkayFocused() {
    if (filling_) return;
    filling_ = true;
    okayFocused();
    filling_ = false;
}

// Disables and closes the dialog, then tells the opener.
void ResultDialog::finish(bool okay) {
    if (finished_) return;
    finished_ = true;
    setEnabled(false);
    hide();
    close();
    if (okay)
        emit okayed();
    else
        emit cancelled();
}

void ResultDialog::finishCancel() { finish(false); }

void ResultDialog::reject() { finishCancel(); }

void ResultDialog::closeEvent(QCloseEvent* event) {
    // However the dialog goes, the window it disabled must come back.
    if (!finished_) {
        finished_ = true;
        hide();
        emit cancelled();
    }
    event->accept();
}

}  // namespace veltrace
