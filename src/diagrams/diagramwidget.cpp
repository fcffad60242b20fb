/*
 * Paints one Diagram through paintDiagram() and sizes itself from aspect(). That size is the size
 * hint and half of it is the minimum. Height follows width in the same proportion, and
 * setDiagram() updates the geometry before it repaints.
 */
#include "diagrams/diagramwidget.h"

#include <QPainter>
#include <QSizePolicy>
#include <QtMath>

#include "diagrams/drawkit.h"

namespace veltrace {

DiagramWidget::DiagramWidget(Diagram diagram, QWidget* parent)
    : QWidget(parent), diagram_(diagram) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DiagramWidget::setDiagram(Diagram diagram) {
    if (diagram == diagram_)
        return;
    diagram_ = diagram;
    updateGeometry();
    update();
}

QSize DiagramWidget::sizeHint() const { return aspect(diagram_).toSize(); }

QSize DiagramWidget::minimumSizeHint() const {
    return (aspect(diagram_) * 0.5).toSize();
}

int DiagramWidget::heightForWidth(int width) const {
    QSizeF natural = aspect(diagram_);
    // With a natural size of 400 by 300 and a width of 200, this gives ceil(200 * 300 / 400) =
    // 150. Rounding up never leaves the widget shorter than the proportion asks.
    return qCeil(width * natural.height() / natural.width());
}

void DiagramWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintDiagram(painter, QRectF(rect()), diagram_, draw::smallestTextOf(this));
}

}  // namespace veltrace
