// The motion-ratio corners and the sway bar views.

#include <QPainterPath>
#include <QtMath>

#include "diagrams/drawkit.h"
#include "diagrams/paintroutines.h"

namespace veltrace::paint {
using namespace draw;

namespace {

// A tube cross-section: hatched ring.
void tubeSection(QPainter& p, QPointF c, qreal outer, qreal inner) {
    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    QPainterPath hole;
    hole.addEllipse(c, inner, inner);
    ring = ring.subtracted(hole);
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, inner, inner);
    p.restore();
}

void diameters(QPainter& p, QPointF c, qreal outer, qreal inner) {
    tubeSection(p, c, outer, inner);
    centerline(p, c - QPointF(0, outer + 8), c + QPointF(0, outer + 8));
    const qreal rowA = c.y() + outer + 18;
    extension(p, c + QPointF(-outer, 0), QPointF(c.x() - outer, rowA + 4));
    extension(p, c + QPointF(outer, 0), QPointF(c.x() + outer, rowA + 4));
    // Off the middle, where the centerline ends.
    dimension(p, QPointF(c.x() - outer, rowA), QPointF(c.x() + outer, rowA), QStringLiteral("A"), 0.3);
    // The hole is too small for its letter: lead it out to the right.
    dimension(p, QPointF(c.x() - inner, c.y()), QPointF(c.x() + inner, c.y()), QString());
    extension(p, QPointF(c.x() + inner, c.y()), QPointF(c.x() + outer + 14, c.y()));
    const QString b = QStringLiteral("B");
    tag(p, QPointF(c.x() + outer + 18 + letterBox(b, QPointF()).width() / 2, c.y()), b);
}

// The straight, splined bar seen from above, running across the car.
void splinedBar(QPainter& p, qreal left, qreal right, qreal y, qreal thickness) {
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(left, y - thickness / 2, right - left, thickness));
    p.setPen(pen(0.7));
    for (qreal end : {left, right - 22}) {
        for (qreal x = end + 3; x < end + 22; x += 3.5)
            p.drawLine(QPointF(x, y - thickness / 2), QPointF(x, y + thickness / 2));
    }
    p.restore();
}

// A frame-mounted bearing tube around the bar, seen from above.
void barMount(QPainter& p, qreal x, qreal y, qreal thickness) {
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x - 14, y - thickness / 2 - 6, 28, thickness + 12));
    p.restore();
}

// Low in the right corner of a sway bar view, clear of the bar and its
// dimension above, its word inside the picture however large it comes out.
void frontArrowLowRight(QPainter& p, qreal tipY) {
    const qreal x = qMin<qreal>(400, 416 - letterBox(QStringLiteral("FRONT"), QPointF(), 10, true).width() / 2);
    frontArrow(p, QPointF(x, tipY), QPointF(x, tipY + 26));
}

}  // namespace

void motionRatioFront(QPainter& p, bool left) {
    // Seen from the front, the car's left is the picture's right: the left
    // corner has the centerline on the left, the right corner is its mirror.
    const qreal width = 420;
    auto X = [&](qreal x) { return left ? x : width - x; };
    auto P = [&](qreal x, qreal y) { return QPointF(X(x), y); };

    const qreal armY = 176;
    const qreal barY = 146;
    const QPointF pivot = P(124, armY);
    const QPointF spring = P(204, armY);
    const QPointF swayLink = P(260, armY);
    const QPointF ball = P(326, armY);
    const QPointF upperPivot = P(150, 75);
    const QPointF upperBall = P(316, 80);

    // Words grow away from what they name, towards the open side.
    const Side outward = left ? Side::Right : Side::Left;
    const Side inward = left ? Side::Left : Side::Right;
    beside(p, QPointF(8, 14), Side::Right,
           left ? QStringLiteral("left front, seen from the front") : QStringLiteral("right front, seen from the front"),
           10, true);
    centerline(p, P(40, 28), P(40, 276));
    beside(p, P(44, 284), outward, QStringLiteral("centerline"), 9);

    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    // Frame rail end-on, the lower pivot bracket, the strut up to the
    // spring pocket that also carries the upper pivot.
    p.drawRect(QRectF(qMin(X(70), X(112)), 92, 42, 36));
    p.drawPolygon(QPolygonF({P(100, 128), P(112, 128), P(132, armY), P(116, armY)}));
    p.drawLine(P(112, 98), P(184, 58));
    p.drawPolyline(QPolygonF({P(184, 62), P(184, 50), P(224, 50), P(224, 62)}));
    // Phantom tire, then the upright with its spindle.
    p.setPen(phantomPen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(qMin(X(346), X(400)), 40, 54, 196), 12, 12);
    p.restore();
    coilSpring(p, spring + QPointF(0, -5), P(204, 50), 30, 6);
    hollowBar(p, upperPivot, upperBall, 5);
    p.save();
    p.setPen(pen(kHeavy));
    p.drawLine(ball, upperBall);
    p.drawLine(P(322, 128), P(356, 128));
    p.restore();

    // The sway bar across the car and its end link.
    p.save();
    p.setPen(pen(5));
    p.drawLine(P(40, barY), P(260, barY));
    p.setPen(pen(kHeavy));
    p.drawLine(swayLink, P(260, barY));
    p.restore();
    hollowBar(p, pivot, ball, 8);
    for (QPointF at : {pivot, ball, upperPivot, upperBall})
        pointMark(p, at, 4.5);
    pointMark(p, spring, 3);
    pointMark(p, swayLink, 3);

    beside(p, P(110, armY + 14), inward, QStringLiteral("pivot"), 9);
    beside(p, P(230, 44), outward, QStringLiteral("spring"), 9);
    // Under the bar by the centerline; when that is too tight, over the
    // bar between the spring and the upright, or up by the centerline
    // pointing down to the bar.
    std::vector<Spot> barWord = {{P(46, barY + 12), Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignRight)}};
    for (qreal x : {270, 262, 254, 246, 278})
        barWord.push_back({P(x, barY - 6), Qt::AlignHCenter | Qt::AlignBottom});
    for (qreal bottom = 88; bottom > 36; bottom -= 4)
        barWord.push_back({P(46, bottom), Qt::AlignBottom | (left ? Qt::AlignLeft : Qt::AlignRight), P(56, barY - 4)});
    placedLabel(p, QStringLiteral("sway bar"), barWord, 9);
    beside(p, P(414, 258), inward, QStringLiteral("ball joint"), 9);

    // A, B, C run from the pivot along the arm; D from the centerline.
    const qreal rows[] = {200, 220, 240};
    const QPointF ends[] = {spring, swayLink, ball};
    const char* letters[] = {"A", "B", "C"};
    extension(p, pivot + QPointF(0, 6), QPointF(pivot.x(), 266));
    for (int i = 0; i < 3; ++i) {
        extension(p, ends[i] + QPointF(0, 6), QPointF(ends[i].x(), rows[i] + 4));
        dimension(p, QPointF(pivot.x(), rows[i]), QPointF(ends[i].x(), rows[i]),
                  QString::fromLatin1(letters[i]));
    }
    dimension(p, P(40, 262), QPointF(pivot.x(), 262), QStringLiteral("D"));
}

void motionRatioRear(QPainter& p) {
    // Seen from behind: the car's left is the picture's left.
    const qreal cx = 220;
    const qreal groundY = 286;
    const qreal axleY = 200;
    const qreal track = 160;
    const qreal lean = 15;

    beside(p, QPointF(8, 14), Side::Right, QStringLiteral("rear, seen from behind"), 10, true);
    beside(p, QPointF(cx - track, 26), Side::Below, QStringLiteral("LEFT"), 10, true);
    beside(p, QPointF(cx + track, 26), Side::Below, QStringLiteral("RIGHT"), 10, true);
    ground(p, groundY, 20, 420);
    RearEnd axle;
    axle.cx = cx;
    axle.groundY = groundY;
    axle.halfTrack = track;
    axle.axleY = axleY;
    axle.tireHeight = 126;
    axle.railTop = 64;
    axle.railInner = 52;
    axle.railOuter = 84;
    rearEnd(p, axle);
    centerline(p, QPointF(cx, 40), QPointF(cx, groundY - 2));
    beside(p, QPointF(cx + 4, 272), Side::Right, QStringLiteral("centerline"), 9);

    const qreal springLength = 110;
    const qreal rad = qDegreesToRadians(lean);
    const char* sideLetters[2][2] = {{"A", "C"}, {"B", "D"}};  // [right][distance, angle]
    for (int right = 0; right < 2; ++right) {
        const qreal sign = right ? 1 : -1;
        QPointF bottom(cx + sign * 100, axleY - 8);
        QPointF top(bottom.x() - sign * springLength * qSin(rad), bottom.y() - springLength * qCos(rad));
        // Lower mount on the axle, upper mount on the frame.
        p.save();
        p.setPen(pen(kBody));
        p.drawLine(bottom, QPointF(bottom.x(), axleY));
        p.drawLine(top, QPointF(cx + sign * 84, top.y()));
        p.restore();
        coilSpring(p, bottom, top, 24, 6);
        pointMark(p, bottom, 3.5);
        // The spring's angle from upright, measured above the spring where
        // the arc does not cross the coil: the upright and the spring's axis
        // run on past its top and the arc spans between them.
        const qreal radius = springLength + 26;
        const qreal reach = radius + 8;
        extension(p, bottom, QPointF(bottom.x(), bottom.y() - reach));
        centerline(p, top, bottom + (top - bottom) * (reach / springLength));
        const qreal up = 90;
        const qreal axis = 90 + sign * lean;
        angleDimension(p, bottom, radius, qMin(up, axis), qMax(up, axis),
                       QString::fromLatin1(sideLetters[right][1]));
        // Distance from the spring's bottom to the centerline.
        const qreal row = 244;
        extension(p, QPointF(bottom.x(), axleY + 8), QPointF(bottom.x(), row + 4));
        dimension(p, QPointF(cx, row), QPointF(bottom.x(), row), QString::fromLatin1(sideLetters[right][0]));
    }
}

void swayBarStock(QPainter& p) {
    // A one-piece U bar from above, front towards the top.
    const qreal y = 96;
    const qreal left = 100;
    const qreal right = 320;
    const qreal armEnd = 210;
    beside(p, QPointF(8, 14), Side::Right, QStringLiteral("stock sway bar, from above"), 10, true);
    frontArrowLowRight(p, 196);
    QPainterPath bar;
    bar.moveTo(left - 30, armEnd);
    bar.lineTo(left - 30, y + 30);
    bar.quadTo(left - 30, y, left, y);
    bar.lineTo(right, y);
    bar.quadTo(right + 30, y, right + 30, y + 30);
    bar.lineTo(right + 30, armEnd);
    p.save();
    p.setPen(pen(12));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bar);
    p.setPen(QPen(Qt::white, 8.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(bar);
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    for (qreal x : {left + 40, right - 40})
        p.drawRect(QRectF(x - 12, y - 12, 24, 24));
    for (qreal x : {left - 30, right + 30})
        p.drawEllipse(QPointF(x, armEnd), 8, 8);
    p.restore();
    beside(p, QPointF(left + 40, y - 16), Side::Above, QStringLiteral("bushing"), 9);
    centerline(p, QPointF(left - 40, y), QPointF(right + 40, y));

    // C across the bar, D down the arm.
    const qreal rowC = 50;
    extension(p, QPointF(left - 30, y - 8), QPointF(left - 30, rowC - 4));
    extension(p, QPointF(right + 30, y - 8), QPointF(right + 30, rowC - 4));
    dimension(p, QPointF(left - 30, rowC), QPointF(right + 30, rowC), QStringLiteral("C"));
    const qreal colD = left - 62;
    extension(p, QPointF(left - 40, y), QPointF(colD - 4, y));
    extension(p, QPointF(left - 38, armEnd), QPointF(colD - 4, armEnd));
    dimension(p, QPointF(colD, y), QPointF(colD, armEnd), QStringLiteral("D"));

    diameters(p, QPointF(210, 200), 36, 20);
    text(p, QPointF(210, 288), QStringLiteral("section through the bar"), 9);
}

void swayBarDiameters(QPainter& p) {
    const qreal y = 44;
    beside(p, QPointF(8, 14), Side::Right, QStringLiteral("sway bar"), 10, true);
    splinedBar(p, 40, 380, y, 14);
    // Cut mark at the middle of the bar.
    p.save();
    p.setPen(pen(kThin));
    p.drawLine(QPointF(190, y - 14), QPointF(190, y + 14));
    p.restore();
    arrowHead(p, QPointF(190, y + 30), QPointF(190, y + 14), 7);
    diameters(p, QPointF(190, 136), 54, 30);
    beside(p, QPointF(190, 222), Side::Below, QStringLiteral("section through the bar"), 9);
}

void swayBarLength(QPainter& p) {
    const qreal y = 110;
    const qreal left = 50;
    const qreal right = 370;
    beside(p, QPointF(8, 14), Side::Right, QStringLiteral("sway bar, from above"), 10, true);
    frontArrowLowRight(p, 200);
    // The arms, ghosted: they are not part of this length.
    p.save();
    p.setPen(phantomPen());
    p.setBrush(Qt::NoBrush);
    for (qreal x : {left + 12, right - 12}) {
        p.drawRoundedRect(QRectF(x - 10, y - 12, 20, 120), 8, 8);
        p.drawEllipse(QPointF(x, y + 98), 4, 4);
    }
    p.restore();
    splinedBar(p, left, right, y, 14);
    barMount(p, 120, y, 14);
    barMount(p, 300, y, 14);
    text(p, QPointF(120, y + 30), QStringLiteral("mount"), 9);
    text(p, QPointF(left + 12, y + 136), QStringLiteral("arm"), 9);
    const qreal rowC = 62;
    extension(p, QPointF(left, y - 10), QPointF(left, rowC - 4));
    extension(p, QPointF(right, y - 10), QPointF(right, rowC - 4));
    dimension(p, QPointF(left, rowC), QPointF(right, rowC), QStringLiteral("C"));
}

void swayBarArm(QPainter& p) {
    // One arm seen from the side of the car: the bar end-on at the left, the
    // link hole at the right.
    const QPointF hub(110, 130);
    const QPointF hole(330, 150);
    beside(p, QPointF(8, 14), Side::Right, QStringLiteral("sway bar arm, from the side"), 10, true);
    QLineF axis(hub, hole);
    p.save();
    p.translate(hub);
    p.rotate(-axis.angle());
    const qreal length = axis.length();
    QPainterPath arm;
    arm.moveTo(0, -30);
    arm.lineTo(length, -14);
    arm.arcTo(QRectF(length - 14, -14, 28, 28), 90, -180);
    arm.lineTo(0, 30);
    arm.arcTo(QRectF(-30, -30, 60, 60), 270, -180);
    arm.closeSubpath();
    p.setPen(pen(kHeavy));
    p.setBrush(Qt::white);
    p.drawPath(arm);
    p.restore();
    // The splined bar end and the link hole.
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    p.drawEllipse(hub, 16, 16);
    p.setBrush(Qt::white);
    p.drawEllipse(hole, 6, 6);
    // The end link down to the A-arm, ghosted.
    p.setPen(phantomPen());
    p.drawLine(hole + QPointF(0, 6), hole + QPointF(0, 86));
    p.restore();
    centerline(p, hub - QPointF(40, 0), hub + QPointF(40, 0));
    centerline(p, hub - QPointF(0, 40), hub + QPointF(0, 40));
    text(p, hub + QPointF(0, 56), QStringLiteral("bar"), 9);
    beside(p, hole + QPointF(-6, 60), Side::Left, QStringLiteral("end link"), 9);
    alignedDimension(p, hub, hole, 54, QStringLiteral("D"));
}

}  // namespace veltrace::paint
