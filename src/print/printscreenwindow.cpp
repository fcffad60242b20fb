#include "print/printscreenwindow.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace veltrace {

PrintScreenWindow::PrintScreenWindow(QWidget* parent)
    // A tool window stays out of the task bar.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), image1_(new QLabel(this)) {
    setObjectName("printscreen");
    setWindowTitle("Form1");
    image1_->setObjectName("Image1");
    image1_->setScaledContents(true);
    image1_->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image1_);
}

void PrintScreenWindow::setPicture(const QImage& picture) {
    image1_->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace veltrace
