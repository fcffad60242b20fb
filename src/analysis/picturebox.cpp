/*
 * PictureBox draws a fixed-size sheet scaled into the widget. toWidget() gives one scale factor
 * for both axes plus a centring offset. paintEvent paints the subclass's paintPicture in sheet
 * units through that transform, and relayout() moves the pinned child widgets with the same
 * transform on resize, font change, layout request and show. CarPicture, TrackPicture and
 * DiagonalPicture each draw fixed shapes in sheet units; CarPicture also places weight widgets
 * just outside its tires.
 */
#include "analysis/picturebox.h"

#include "analysis/pageparts.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace veltrace {

PictureBox::PictureBox(const char* name, QSizeF sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet) {
    setObjectName(name);
    setMinimumSize(80, 60);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// At its natural size the sheet is drawn at scale 1.
QSize PictureBox::sizeHint() const { return sheet_.toSize(); }

void PictureBox::pin(QWidget* child, QPointF at, Qt::Alignment align) {
    child->setParent(this);
    // Pins are kept for the widget's lifetime and placed again on every relayout.
    pins_.push_back({child, at, align});
    relayout();
}

QTransform PictureBox::toWidget() const {
    // The smaller ratio makes the whole sheet fit. Example: sheet 520x300 in a 1040x400 widget
    // gives ratios 2 and 1.333, so s = 1.333; the sheet then spans 693.3 wide, dx = 173.3 and dy =
    // 0.
    const qreal s = qMin(width() / sheet_.width(), height() / sheet_.height());
    const qreal dx = (width() - sheet_.width() * s) / 2;
    const qreal dy = (height() - sheet_.height() * s) / 2;
    return QTransform(s, 0, 0, s, dx, dy);
}

void PictureBox::relayout() {
    const QTransform t = toWidget();
    for (const Pin& pin : pins_) {
        // adjustSize first, so the size used below matches the child's current text and font.
        pin.child->adjustSize();
        const QSize sz = pin.child->size();
        QPointF p = t.map(pin.at);
        // AlignRight puts the child's right edge on the point, AlignLeft its left edge, and
        // neither centres it; the vertical flags work the same way. Example: a 60-wide child
        // centred on x = 100 gets its left edge at 70.
        if (pin.align & Qt::AlignRight)
            p.rx() -= sz.width();
        else if (!(pin.align & Qt::AlignLeft))
            p.rx() -= sz.width() / 2.0;
        if (pin.align & Qt::AlignBottom)
            p.ry() -= sz.height();
        else if (!(pin.align & Qt::AlignTop))
            p.ry() -= sz.height() / 2.0;
        pin.child->move(p.toPoint());
    }
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Under this transform paintPicture works in sheet units and scales with the widget.
    p.setTransform(toWidget());
    paintPicture(p);
}

void PictureBox::resizeEvent(QResizeEvent*) { relayout(); }

bool PictureBox::event(QEvent* e) {
    // The base class handles the event first. LayoutRequest arrives when a child's size hint
    // changes, such as after new text, so pins follow text changes as well as font changes.
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutRequest ||
        e->type() == QEvent::Show)
        relayout();
    return r;
}

namespace {

// The pixel size is in sheet units, so text grows with the painter's scale.
QFont sheetFont(qreal px, bool bold = false) {
    QFont f;
    f.setPixelSize(qRound(px));
    f.setBold(bold);
    return f;
}

// Text centred on `at` over a white patch, so lines behind stay readable.
void tag(QPainter& p, QPointF at, const QString& text, qreal px, bool bold = true) {
    p.save();
    p.setFont(sheetFont(px, bold));
    const QFontMetricsF fm(p.font());
    // The patch is 6 wider and 2 taller than the text, then centred on at.
    QRectF r(0, 0, fm.horizontalAdvance(text) + 6, fm.height() + 2);
    r.moveCenter(at);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// Builds a triangle whose point is tip and whose base lies size back along angleDeg, measured from
// +x towards +y, with a half-width of 0.45*size. Example: angle 0, size 12 gives base corners at
// tip + (-12, +-5.4).
void arrowHead(QPainter& p, QPointF tip, qreal angleDeg, qreal size) {
    const qreal a = qDegreesToRadians(angleDeg);
    const QPointF back(-qCos(a) * size, -qSin(a) * size);
    const QPointF side(-qSin(a) * size * 0.45, qCos(a) * size * 0.45);
    QPolygonF head;
    head << tip << tip + back + side << tip + back - side;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 140));
    p.drawPolygon(head);
    p.restore();
}

}  // namespace

CarPicture::CarPicture(const char* name, qreal sheetWidth, qreal centerX, QWidget* parent)
    : PictureBox(name, QSizeF(sheetWidth, 300), parent), centerX_(centerX) {}

QPointF CarPicture::beside(bool front, bool right) const {
    // dx = 70 + 12 + 8 = 90; with centerX 260 the right side is at x = 350 and the left at x =
    // 170.
    const qreal dx = kHalfTrack + kTireW / 2 + 8;
    return {centerX_ + (right ? dx : -dx), front ? kFrontY : kRearY};
}

void CarPicture::pinWeight(int corner, QWidget* value, const char* lbsName, int chars) {
    // Corners 0 and 1 are front; odd corners are on the right.
    const bool front = corner < 2, right = corner % 2 == 1;
    // Right wheels pin the pair's left edge and left wheels its right edge, so the figures always
    // extend away from the car.
    pin(withUnit(value, lbsName, "lbs.", this, chars), beside(front, right),
        (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void CarPicture::paintPicture(QPainter& p) {
    const qreal cx = centerX_;
    // Axles first, so the body covers their middle.
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.drawLine(QPointF(cx - kHalfTrack, kFrontY), QPointF(cx + kHalfTrack, kFrontY));
    p.drawLine(QPointF(cx - kHalfTrack, kRearY), QPointF(cx + kHalfTrack, kRearY));

    // Body: a pointed nose, straight sides, a square tail.
    QPainterPath body;
    // The outline is symmetric about cx: the nose is at y = 12, the tail at 286, and the widest
    // point is 50 either side.
    body.moveTo(cx, 12);
    body.cubicTo(cx + 30, 14, cx + 44, 30, cx + 46, 60);
    body.lineTo(cx + 50, 270);
    body.quadTo(cx + 50, 286, cx + 34, 286);
    body.lineTo(cx - 34, 286);
    body.quadTo(cx - 50, 286, cx - 50, 270);
    body.lineTo(cx - 46, 60);
    body.cubicTo(cx - 44, 30, cx - 30, 14, cx, 12);
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(214, 226, 242));
    p.drawPath(body);

    // Cockpit and windscreen.
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(cx - 26, 118, 52, 78), 16, 16);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.drawLine(QPointF(cx - 24, 112), QPointF(cx + 24, 112));
    p.setFont(sheetFont(11, true));
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(cx - 40, 34, 80, 16), Qt::AlignCenter, "FRONT");

    // Tires.
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(45, 45, 45));
    // The four tires are centred at (cx +-70, 70 or 230), each 24 by 48.
    for (qreal y : {kFrontY, kRearY})
        for (int side : {-1, 1})
            p.drawRoundedRect(
                QRectF(cx + side * kHalfTrack - kTireW / 2, y - kTireL / 2, kTireW, kTireL), 5, 5);
}

TrackPicture::TrackPicture(const char* name, QWidget* parent)
    : PictureBox(name, QSizeF(400, 300), parent) {}

void TrackPicture::paintPicture(QPainter& p) {
    // The dotted path runs midway across the track: (150 + 88) / 2 = 119.
    const QPointF c(200, 160);
    const qreal outer = 150, inner = 88, line = 119;

    // Infield and track surface: a U-turn whose straights run down the sheet.
    QPainterPath track;
    // The outline goes up the outer left edge, over the top from 180 to 0 degrees, down and across
    // the bottom, then up the inner edge and back over the inner arc before closing.
    track.moveTo(c.x() - outer, 300);
    track.lineTo(c.x() - outer, c.y());
    track.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), 180, -180);
    track.lineTo(c.x() + outer, 300);
    track.lineTo(c.x() + inner, 300);
    track.lineTo(c.x() + inner, c.y());
    track.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), 0, 180);
    track.lineTo(c.x() - inner, 300);
    track.closeSubpath();
    // The grass fill goes down first, then the grey track on top of it.
    p.fillRect(QRectF(0, 0, 400, 300), QColor(226, 240, 222));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(200, 200, 200));
    p.drawPath(track);

    const QPointF a(c.x() - line, c.y()), b(c.x() + line, c.y());

    // The path the car drives from A to B, dotted, with its direction.
    QPen dotted(QColor(20, 40, 140), 3, Qt::DotLine, Qt::RoundCap);
    p.setPen(dotted);
    p.setBrush(Qt::NoBrush);
    // drawArc angles are in sixteenths of a degree; starting at 180 and sweeping -180 goes over
    // the top from A to B.
    p.drawArc(QRectF(c.x() - line, c.y() - line, 2 * line, 2 * line), 180 * 16, -180 * 16);
    const qreal tipAngle = 40.0;  // degrees before B, measured at the centre
    // With r = 119 and 40 degrees the tip lands about (291.2, 83.5).
    const QPointF tip(c.x() + line * qCos(qDegreesToRadians(tipAngle)),
                      c.y() - line * qSin(qDegreesToRadians(tipAngle)));
    // On this clockwise path the direction at 40 degrees is 90 - 40 = 50 degrees below +x, so the
    // head points on towards B.
    arrowHead(p, tip, 90 - tipAngle, 12);

    // The diameter, solid, straight across from A to B.
    p.setPen(QPen(Qt::black, 2.5));
    // The diameter is 2 * 119 = 238 sheet units long.
    p.drawLine(a, b);

    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(a, 6, 6);
    p.drawEllipse(b, 6, 6);
    // The letters sit 24 units below each dot, clear of its 6-unit radius.
    tag(p, a + QPointF(0, 24), "A", 20);
    tag(p, b + QPointF(0, 24), "B", 20);
}

DiagonalPicture::DiagonalPicture(const char* name, QWidget* parent)
    : PictureBox(name, QSizeF(260, 260), parent) {}

// (90, 90) lies on the line from (50, 50) to (210, 210), and (170, 90) on the other diagonal,
// where x + y = 260, so each figure sits on the upper half of its diagonal.
QPointF DiagonalPicture::onLfRr() const { return {90, 90}; }
QPointF DiagonalPicture::onRfLr() const { return {170, 90}; }

void DiagonalPicture::paintPicture(QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 30), 2.5));
    p.drawLine(QPointF(50, 50), QPointF(210, 210));
    p.drawLine(QPointF(210, 50), QPointF(50, 210));
    // Each corner tag sits 20 units beyond the end of its line.
    tag(p, {30, 30}, "LF", 15);
    tag(p, {230, 30}, "RF", 15);
    tag(p, {30, 230}, "LR", 15);
    tag(p, {230, 230}, "RR", 15);
}

}  // namespace veltrace
