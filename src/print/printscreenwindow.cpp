/*
 * Shows a captured screen image in a borderless tool window whose only child, the capture view,
 * fills it without margins and paints the image scaled to fit.
 */
#include "print/printscreenwindow.h"

#include <QPainter>
#include <QVBoxLayout>

namespace veltrace {

CaptureView::CaptureView(QWidget* parent) : QWidget(parent) {}

void CaptureView::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

QRect CaptureView::pictureRect() const {
    // A null picture gives an empty rectangle, and paintEvent then draws only the white
    // background.
    if (picture_.isNull()) return {};
    // The picture is fitted inside the widget at its own proportions and then centred across. For
    // example, 1920 x 1080 in a 1000 x 400 box becomes 711 x 400 at x = 144, y = 0.
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, 0), fitted);
}

void CaptureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isNull()) painter.drawImage(pictureRect(), picture_);
}

PrintScreenWindow::PrintScreenWindow(QWidget* parent)
    // A tool window stays out of the task bar.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), image1_(new CaptureView(this)) {
    setObjectName("printscreen");
    setWindowTitle("Form1");
    image1_->setObjectName("Image1");
    image1_->setMinimumSize(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image1_);
}

void PrintScreenWindow::setPicture(const QImage& picture) {
    image1_->setPicture(picture);
}

}  // namespace veltrace
