/*
 * Shows an A-arm picture in a widget, either drawn or read from a file. showPicture stores which
 * kind it is: `drawing_` holds a parsed picture, or `file_` holds the pixmap read from disk. At
 * most one of them is ever set. pictureRect and paintEvent both fit that picture, keeping its
 * proportions, into the widget's rectangle.
 */
#include "diagrams/armpictureview.h"

#include <QDir>
#include <QPainter>

#include "diagrams/diagrams.h"
#include "diagrams/drawkit.h"

namespace veltrace {

ArmPictureView::ArmPictureView(QWidget* parent) : QWidget(parent) {}

void ArmPictureView::showPicture(const QString& name, const QString& folder) {
    // A name that parses becomes a drawing; the old pixmap is dropped first so an earlier file
    // cannot show through.
    drawing_ = parseArmPictureName(name);
    file_ = QPixmap();
    // A file is read only for a nonempty name that is not drawable; a failed load leaves the view
    // empty.
    if (!drawing_ && !name.isEmpty()) {
        QPixmap read;
        if (read.load(QDir(folder).filePath(name)))
            file_ = read;
    }
    update();
}

QRect ArmPictureView::pictureRect() const {
    if (isEmpty())
        return QRect();
    // For example, a drawing in an 800x400 widget scales 400x300 by 4/3, giving a centred 533x400
    // area that is rounded outward to whole pixels.
    const QSizeF natural = drawing_ ? QSizeF(kArmPictureSize) : QSizeF(file_.size());
    return fittedRect(QRectF(rect()), natural).toAlignedRect();
}

void ArmPictureView::paintEvent(QPaintEvent*) {
    if (isEmpty())
        return;
    QPainter painter(this);
    if (drawing_) {
        paintArmDiagram(painter, QRectF(rect()), *drawing_, draw::smallestTextOf(this));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(fittedRect(QRectF(rect()), QSizeF(file_.size())), file_, QRectF(file_.rect()));
}

}  // namespace veltrace
