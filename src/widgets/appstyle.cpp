/*
 * A proxy style that draws some elements in code instead of taking them from the base style. It
 * replaces the two toolbar extension icons with a scalable chevron engine. When the base style is
 * Fusion, it also draws the four small arrow primitives and group box frames itself. The group box
 * frame comes from a 13 by 13 table that is turned into an image once: the frame's corners and top
 * and bottom edges are stretched from that image, while its sides and interior are filled with
 * solid colours read from the table's middle row. Every other icon and primitive goes to the base
 * style.
 */
#include "widgets/appstyle.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyleOption>
#include <algorithm>
#include <cstdint>

namespace veltrace {
namespace {

// Two chevrons pointing right (or down), drawn to any size.
class ChevronEngine : public QIconEngine {
public:
    // QIcon copies its engine through clone, so the orientation is the engine's only state.
    explicit ChevronEngine(Qt::Orientation orientation) : orientation_(orientation) {}

    // Draws in a 16-unit square centred on the rect and scaled to its shorter side; a 24 by 32
    // rect gives side 24 and scale 1.5. The chevrons start at x -5 and 0.5 and are each 4 wide and
    // 8 tall. The colour is the application palette's ButtonText, taken from the Disabled group
    // for a disabled icon. save and restore leave the caller's painter transform as it was.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const qreal side = std::min(rect.width(), rect.height());
        // An empty rect draws nothing, which also avoids scaling by zero.
        if (side <= 0) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.center() + QPointF(0.5, 0.5));
        // A 90 degree turn makes the right-pointing chevrons point down.
        if (orientation_ == Qt::Vertical) painter->rotate(90);
        painter->scale(side / 16.0, side / 16.0);
        QPainterPath path;
        for (qreal x : {-5.0, 0.5}) {
            path.moveTo(x, -4);
            path.lineTo(x + 4, 0);
            path.lineTo(x, 4);
        }
        const QPalette::ColorGroup group =
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        QPen pen(QPalette().color(group, QPalette::ButtonText), 1.6);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setPen(pen);
        painter->drawPath(path);
        painter->restore();
    }

    QIconEngine* clone() const override { return new ChevronEngine(orientation_); }

private:
    Qt::Orientation orientation_;
};

// Fusion's group box frame as a nine-patch: 6-pixel corners around a middle
// row and column that stretch. Each pixel is grey level << 8 | opacity.
constexpr int kPatch = 13;
// With a 13-pixel patch and 6-pixel corners, column and row 6 are the only stretched ones, and the
// far corners start at 7.
constexpr int kCorner = 6;
// clang-format off
constexpr std::uint16_t kFrame[kPatch][kPatch] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0x270d, 0x5d34, 0x6c34, 0x7532, 0x7532, 0x7532, 0x7532, 0x7532, 0x7532, 0x6c34, 0x6637, 0x150c},
    {0, 0x6239, 0x5a1f, 0x000a, 0x0008, 0x0007, 0x0007, 0x0007, 0x0007, 0x0008, 0x000a, 0x5e1e, 0x5b35},
    {0, 0x6c34, 0x0009, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0009, 0x6c34},
    {0, 0x7532, 0x0008, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0008, 0x7532},
    {0, 0x7532, 0x0007, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0007, 0x7532},
    {0, 0x7532, 0x0007, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0007, 0x7532},
    {0, 0x7532, 0x0007, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0007, 0x7532},
    {0, 0x7532, 0x0007, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0007, 0x7532},
    {0, 0x7532, 0x0008, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0008, 0x7532},
    {0, 0x6c34, 0x0009, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0009, 0x6c34},
    {0, 0x5b35, 0x5e1e, 0x000a, 0x0008, 0x0007, 0x0007, 0x0007, 0x0007, 0x0008, 0x000a, 0x5a1f, 0x6239},
    {0, 0x150c, 0x6637, 0x6c34, 0x7532, 0x7532, 0x7532, 0x7532, 0x7532, 0x7532, 0x6c34, 0x5d34, 0x270d},
};
// clang-format on

const QImage& framePatch() {
    // Built on first use as a function-local static and reused after that. Each entry is split
    // into its high byte, used for all three colour channels, and its low byte, used as alpha. The
    // image is converted to premultiplied form once, so each draw does not have to convert it.
    static const QImage patch = [] {
        QImage image(kPatch, kPatch, QImage::Format_ARGB32);
        for (int y = 0; y < kPatch; ++y)
            for (int x = 0; x < kPatch; ++x) {
                const int grey = kFrame[y][x] >> 8;
                image.setPixel(x, y, qRgba(grey, grey, grey, kFrame[y][x] & 0xff));
            }
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }();
    return patch;
}

}  // namespace

AppStyle::AppStyle(const QString& base) : QProxyStyle(base) {}

// Only the two toolbar extension pixmaps are replaced. The new QIcon owns the engine, and option
// and widget are not used for these two.
QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const {
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return QIcon(new ChevronEngine(Qt::Horizontal));
    case SP_ToolBarVerticalExtensionButton:
        return QIcon(new ChevronEngine(Qt::Vertical));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

// The frame starts 3 pixels down, and further down by the taller of the radio indicator and the
// font's line when the widget is not a QGroupBox, is checkable or has a title. For example, a font
// height of 17 and an indicator height of 13 give top 20.
void AppStyle::drawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    int top = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                        option->fontMetrics.height());
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    const int l = frame.left();
    const int t = frame.top();
    const int w = frame.width();
    const int h = frame.height();
    // Below 12 pixels in either direction the corners would overlap, so the base style draws the
    // frame.
    if (w < 2 * kCorner || h < 2 * kCorner) {
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, painter, widget);
        return;
    }
    const QImage& patch = framePatch();
    auto part = [&](const QRect& target, const QRect& source) {
        painter->drawImage(target, patch, source);
    };
    // Corners come from patch columns and rows 0 to 5 and 7 to 12. The top and bottom edges
    // stretch the single column 6; a frame 100 wide gives edges 88 wide.
    const int far = kPatch - kCorner;
    part({l, t, kCorner, kCorner}, {0, 0, kCorner, kCorner});
    part({l + w - kCorner, t, kCorner, kCorner}, {far, 0, kCorner, kCorner});
    part({l, t + h - kCorner, kCorner, kCorner}, {0, far, kCorner, kCorner});
    part({l + w - kCorner, t + h - kCorner, kCorner, kCorner}, {far, far, kCorner, kCorner});
    part({l + kCorner, t, w - 2 * kCorner, kCorner}, {kCorner, 0, 1, kCorner});
    part({l + kCorner, t + h - kCorner, w - 2 * kCorner, kCorner}, {kCorner, far, 1, kCorner});
    // Between the corners every row repeats the middle one: nothing, the
    // line, the inner line, the shade, and the same mirrored. It is filled in
    // bands: one blend over a whole page makes the raster engine start worker
    // threads, which costs more than it saves.
    const int bottom = t + h - kCorner;
    // Reads row kCorner, the patch's middle row, which every side row repeats.
    const auto shade = [](int column) {
        const int grey = kFrame[kCorner][column] >> 8;
        return QColor(grey, grey, grey, kFrame[kCorner][column] & 0xff);
    };
    // Height 200 leaves 188 middle rows, filled in bands of 64, 64 and 60.
    for (int y = t + kCorner; y < bottom; y += 64) {
        const int rows = std::min(64, bottom - y);
        // Screen columns l+1 and l+2 take patch columns 1 and 2, and their mirrors l+w-1 and l+w-2
        // take patch columns 12 and 11.
        for (int c = 1; c <= 2; ++c) {
            painter->fillRect(QRect(l + c, y, 1, rows), shade(c));
            painter->fillRect(QRect(l + w - c, y, 1, rows), shade(kPatch - c));
        }
        // Starting at l+3 and running w-5 wide, the fill covers columns l+3 through l+w-3, just
        // meeting the right-hand columns.
        painter->fillRect(QRect(l + 3, y, w - 5, rows), shade(3));
    }
}

// Only the four arrows and the group box frame are drawn here, and only over Fusion.
void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown ||
                       element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
    if ((!arrow && element != PE_FrameGroupBox) || baseStyle()->name() != QLatin1String("fusion")) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (element == PE_FrameGroupBox) {
        drawGroupBoxFrame(option, painter, widget);
        return;
    }
    const QRect& rect = option->rect;
    // A rect no more than 1 pixel wide or high draws no arrow.
    if (rect.width() <= 1 || rect.height() <= 1) return;
    // Fusion's arrow: a triangle 8 by 4, in the text colour, muted.
    const qreal across = std::min({8.0, qreal(rect.width()), qreal(rect.height())});
    // A 6 by 20 rect gives across 6 and a 6 by 3 box. Left and right arrows transpose it to 3 by
    // 6.
    QSizeF size(across, across / 2);
    if (element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight) size.transpose();
    QRectF box(QPointF(0, 0), size);
    // Centring on the QRectF keeps the fractional centre that integer QRect rounding would lose.
    box.moveCenter(QRectF(rect).center());
    QPolygonF triangle;
    switch (element) {
    case PE_IndicatorArrowDown:
        triangle << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
        break;
    case PE_IndicatorArrowRight:
        triangle << box.topLeft() << box.bottomLeft() << QPointF(box.right(), box.center().y());
        break;
    case PE_IndicatorArrowLeft:
        triangle << box.topRight() << box.bottomRight() << QPointF(box.left(), box.center().y());
        break;
    // Only the up arrow reaches the default case, since the check above lets only the four arrows
    // through.
    default:
        triangle << box.bottomLeft() << box.bottomRight() << QPointF(box.center().x(), box.top());
        break;
    }
    QColor colour = option->palette.windowText().color();
    // Alpha 160 of 255 mutes the window text colour.
    colour.setAlpha(160);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPolygon(triangle);
    painter->restore();
}

}  // namespace veltrace
