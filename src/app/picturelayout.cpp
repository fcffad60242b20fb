/*
 * Lays out a page's diagram and the parts around it in one of two arrangements, chosen again on
 * every resize. The roomy arrangement is tried first and the diagram's scale is measured. If the
 * scale falls below kSmallestScale, the narrow arrangement is tried, and the roomy one comes back
 * if narrow gives a smaller scale. In the narrow arrangement, a binary search caps the picture's
 * width until the rows beside it fit the height. settle() runs the layouts at once so each
 * measurement sees the new geometry.
 */
#include "app/picturelayout.h"

#include <QGridLayout>
#include <QtMath>
#include <vector>

namespace veltrace {

// Only the layout items are deleted; the widgets keep their parent until arrange adds them again.
// Stretches are reset over the old row and column counts so none carry over from the previous
// arrangement.
void emptyGrid(QGridLayout& grid) {
    const int rows = grid.rowCount(), columns = grid.columnCount();
    while (QLayoutItem* item = grid.takeAt(0)) delete item;  // not the widget
    for (int r = 0; r < rows; ++r) grid.setRowStretch(r, 0);
    for (int c = 0; c < columns; ++c) grid.setColumnStretch(c, 0);
}

PictureLayout::PictureLayout(Diagram diagram, QWidget* picture, QWidget* place, Arrange arrange,
                             QWidget* parent)
    : QWidget(parent), diagram_(diagram), picture_(picture), place_(place), arrange_(std::move(arrange)) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    lay(false);
}

// Narrow: the picture spans two rows in column 0, with the rows top right and the side panel below
// them. Roomy: without a side panel the picture spans both columns.
PictureLayout::Arrange PictureLayout::rowsUnderOrBeside(QWidget* picture, QWidget* side, QWidget* rows) {
    return [=](QGridLayout& grid, bool narrow) {
        if (narrow) {
            grid.addWidget(picture, 0, 0, 2, 1);
            grid.addWidget(rows, 0, 1);
            if (side) grid.addWidget(side, 1, 1);
            grid.setRowStretch(1, 1);
            grid.setColumnStretch(1, 1);
            return;
        }
        grid.addWidget(picture, 0, 0, 1, side ? 1 : 2);
        if (side) grid.addWidget(side, 0, 1);
        grid.addWidget(rows, 1, 0, 1, 2);
        grid.setRowStretch(0, 1);
        grid.setColumnStretch(0, 3);
        grid.setColumnStretch(1, 2);
    };
}

// Example: if roomy gives 0.48, which is below 0.55, narrow is tried; if narrow gives only 0.40,
// roomy is laid again.
void PictureLayout::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lay(false);
    const qreal roomy = scale();
    if (roomy >= kSmallestScale) return;
    lay(true);
    if (scale() < roomy) lay(false);
}

void PictureLayout::lay(bool narrow) {
    // The grid is refilled only on the first call or when the arrangement changes. The width cap
    // is cleared first so a cap from an earlier narrow pass does not remain.
    if (!laid_ || narrow != narrow_) {
        emptyGrid(*grid_);
        picture_->setMaximumWidth(QWIDGETSIZE_MAX);
        arrange_(*grid_, narrow);
        laid_ = true;
        narrow_ = narrow;
    }
    settle();
    if (!narrow) return;
    // The picture no wider than its diagram uses at the height it has, and
    // narrower still while the rows beside it want more height than there
    // is, down to the smallest scale.
    const QSizeF natural = aspect(diagram_);
    // extra is the width the picture has beyond the place. widest is the width at which the
    // diagram's height fills the place's height. narrowest is the width at the smallest scale, but
    // never below the picture's minimum hint and never above widest.
    const int extra = picture_->width() - place_->width();
    int widest = extra + qCeil(natural.width() * place_->height() / natural.height());
    int narrowest = qMax(picture_->minimumSizeHint().width(), extra + qCeil(natural.width() * kSmallestScale));
    narrowest = qMin(widest, narrowest);
    auto fits = [&](int w) {
        picture_->setMaximumWidth(w);
        grid_->invalidate();
        return grid_->minimumHeightForWidth(width()) <= height();
    };
    // The search stops when the bounds are within 2 pixels and then keeps the lower bound.
    if (!fits(widest)) {
        while (widest - narrowest > 2) {
            const int middle = (widest + narrowest) / 2;
            if (fits(middle))
                narrowest = middle;
            else
                widest = middle;
        }
        picture_->setMaximumWidth(narrowest);
    }
    settle();
}

// Lays the parts out now, at the present size, so that the diagram's room
// can be measured.
void PictureLayout::settle() {
    // Activates the grid first, then the layouts of the place's ancestors below this widget,
    // outermost first, down to the place's own parent.
    std::vector<QLayout*> layouts = {grid_};
    for (QWidget* w = place_->parentWidget(); w && w != this; w = w->parentWidget())
        if (w->layout()) layouts.insert(layouts.begin() + 1, w->layout());
    for (QLayout* l : layouts) {
        l->invalidate();
        l->activate();
    }
}

// Divides the width of fittedRect for the diagram's natural size within the place by the natural
// width.
qreal PictureLayout::scale() const {
    const QSizeF natural = aspect(diagram_);
    return fittedRect(QRectF(place_->rect()), natural).width() / natural.width();
}

}  // namespace veltrace
