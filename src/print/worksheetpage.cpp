#include "print/worksheetpage.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <tuple>

#include "print/worksheetsymbols.h"

namespace veltrace {

using namespace sheet;

namespace {

constexpr double pageWidth = 640;
constexpr double pageHeight = 850;
constexpr double overshoot = 4;     // extension lines run a little past their dimension line
constexpr double symbolGap = 2;     // and start a little clear of the symbol
constexpr double rightCenterline = 610;
constexpr double groundY = 420;

// The front views are laid out for the right corner, seen from the front:
// wheel to the left of the page, chassis centerline to the right. The left
// pages draw them through a mirror.
struct Corner {
    QPointF upperBall, upperPivot, lowerBall, lowerPivot;
};

void drawCorner(QPainter& p, const Corner& c) {
    const double toUpperPivot = angleTo(c.upperBall, c.upperPivot);
    const double toLowerPivot = angleTo(c.lowerBall, c.lowerPivot);
    arm(p, c.upperBall, housingRadius, c.upperPivot, bushingRadius);
    arm(p, c.lowerBall, housingRadius, c.lowerPivot, bushingRadius);
    ballJoint(p, c.upperBall, {toUpperPivot}, Side::Left);
    ballJoint(p, c.lowerBall, {toLowerPivot}, Side::Left);
    pivot(p, c.upperPivot, {toUpperPivot + 180});
    pivot(p, c.lowerPivot, {toLowerPivot + 180});
    // The upright joins the two studs, so the corner reads as one piece.
    const double studFace = housingRadius + 6;
    p.drawLine(c.upperBall - QPointF(studFace, 0), c.lowerBall - QPointF(studFace, 0));
}

// A horizontal dimension from a point to the centerline, at height y; the
// extension line leaves the symbol of the given radius.
void toCenterline(QPainter& p, QPointF point, double radius, double y) {
    const double dir = y < point.y() ? -1 : 1;
    extension(p, QPointF(point.x(), point.y() + dir * (radius + symbolGap)),
              QPointF(point.x(), y + dir * overshoot));
    dimension(p, QPointF(point.x(), y), QPointF(rightCenterline, y));
}

// A vertical dimension from a point down to the ground, at x; the
// extension line leaves the point sideways, starting at `from`.
void toGround(QPainter& p, QPointF point, double from, double x) {
    const double dir = x < point.x() ? -1 : 1;
    extension(p, QPointF(from, point.y()), QPointF(x + dir * overshoot, point.y()));
    dimension(p, QPointF(x, point.y()), QPointF(x, groundY));
}

// Page 1: front view with the wheel; each point measured across to the
// chassis centerline.
void horizontalPage(QPainter& p) {
    const Corner c{{165, 205}, {420, 222}, {175, 382}, {430, 348}};
    drawCorner(p, c);

    // Wheel: sides at 40 and 190, bottom at 460, open at the top.
    const double left = 40, right = 190, bottom = 460, r = 35, top = 135;
    p.drawLine(QPointF(left, top), QPointF(left, bottom - r));
    p.drawLine(QPointF(right, top), QPointF(right, bottom - r));
    p.drawLine(QPointF(left + r, bottom), QPointF(right - r, bottom));
    p.drawArc(QRectF(left, bottom - 2 * r, 2 * r, 2 * r), 180 * 16, 90 * 16);
    p.drawArc(QRectF(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 270 * 16, 90 * 16);
    const double tireCentre = (left + right) / 2;
    p.drawLine(QPointF(tireCentre, bottom - 9), QPointF(tireCentre, bottom + 9));

    centerline(p, rightCenterline);
    toCenterline(p, c.upperBall, housingRadius, 150);
    toCenterline(p, c.upperPivot, bushingRadius, 247);
    toCenterline(p, c.lowerPivot, bushingRadius, 375);
    toCenterline(p, c.lowerBall, housingRadius, 420);
    dimension(p, QPointF(tireCentre, bottom), QPointF(rightCenterline, bottom));
}

// Page 2: the same front view without the wheel; each point measured
// down to the ground.
void verticalPage(QPainter& p) {
    const Corner c{{230, 185}, {430, 205}, {215, 335}, {445, 312}};
    drawCorner(p, c);
    p.drawLine(QPointF(50, groundY), QPointF(600, groundY));
    centerline(p, rightCenterline);

    const double studEnd = housingRadius + 6 + symbolGap;
    toGround(p, c.upperBall, c.upperBall.x() - studEnd, 90);
    toGround(p, c.lowerBall, c.lowerBall.x() - studEnd, 190);
    toGround(p, c.lowerPivot, c.lowerPivot.x() + bushingRadius + symbolGap, 480);
    toGround(p, c.upperPivot, c.upperPivot.x() + bushingRadius + symbolGap, 555);
}

// Pages 3 and 6: the wheel seen from the side. The drawing is symmetric,
// so both sides share it; `front` (+1 right, -1 left) says which way the
// car points, and the reference line stands ahead of the wheel.
void foreAftPage(QPainter& p, int front, double referenceX) {
    const QPointF hub(300, 275), upperBall(300, 239), lowerBall(300, 325);
    const double pivotSpread = 110;
    const QPointF upperFront(300 + front * pivotSpread, 232), upperRear(300 - front * pivotSpread, 232);
    const QPointF lowerFront(300 + front * pivotSpread, 318), lowerRear(300 - front * pivotSpread, 318);

    p.drawEllipse(hub, 141, 141);
    p.drawEllipse(hub, 14, 14);

    // Upright: a diamond from ball joint to ball joint around the hub.
    const QPointF sideA(274, 282), sideB(326, 282);
    for (const QPointF& ball : {upperBall, lowerBall})
        for (const QPointF& side : {sideA, sideB}) {
            const QLineF edge(ball, side);
            p.drawLine(edge.pointAt(housingRadius / edge.length()), side);
        }

    for (const auto& [ball, pa, pb, stud] :
         {std::tuple{upperBall, upperFront, upperRear, Side::Down},
          std::tuple{lowerBall, lowerFront, lowerRear, Side::Up}}) {
        arm(p, ball, housingRadius, pa, bushingRadius);
        arm(p, ball, housingRadius, pb, bushingRadius);
        ballJoint(p, ball, {angleTo(ball, pa), angleTo(ball, pb)}, stud);
        pivot(p, pa, {angleTo(pa, ball)});
        pivot(p, pb, {angleTo(pb, ball)});
    }

    p.drawLine(QPointF(referenceX, 154), QPointF(referenceX, 396));

    struct Measure {
        QPointF point;
        double radius, y;
    };
    const Measure measures[] = {
        {upperRear, bushingRadius, 164}, {upperBall, housingRadius, 193},
        {upperFront, bushingRadius, 214}, {lowerFront, bushingRadius, 340},
        {lowerBall, housingRadius, 363}, {lowerRear, bushingRadius, 390},
    };
    for (const Measure& m : measures) {
        const double dir = m.y < m.point.y() ? -1 : 1;
        extension(p, QPointF(m.point.x(), m.point.y() + dir * (m.radius + symbolGap)),
                  QPointF(m.point.x(), m.y + dir * overshoot));
        dimension(p, QPointF(m.point.x(), m.y), QPointF(referenceX, m.y));
    }
}

void drawMirrored(QPainter& p, void (*draw)(QPainter&)) {
    p.save();
    p.translate(pageWidth, 0);
    p.scale(-1, 1);
    draw(p);
    p.restore();
}

}  // namespace

QString worksheetTitle(int page) {
    static const char* const titles[worksheetPages] = {
        "Right Side Horizontal", "Right Side Vertical", "Right Side Fore/Aft",
        "Left Side Horizontal",  "Left Side Vertical",  "Left Side Fore/Aft"};
    return page >= 1 && page <= worksheetPages ? QString(titles[page - 1]) : QString();
}

void paintWorksheet(QPainter& p, int page) {
    p.save();
    p.setWindow(0, 0, int(pageWidth), int(pageHeight));
    QPen pen(Qt::black, 1);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    switch (page) {
    case 1: horizontalPage(p); break;
    case 2: verticalPage(p); break;
    case 3: foreAftPage(p, +1, 530); break;
    case 4: drawMirrored(p, horizontalPage); break;
    case 5: drawMirrored(p, verticalPage); break;
    case 6: foreAftPage(p, -1, 75); break;
    default: break;
    }

    // The size is given in page units so the title reads the same on any
    // printer resolution.
    QFont font("Arial");
    font.setPixelSize(14);
    p.setFont(font);
    p.drawText(QRectF(250, 500, 380, 30), Qt::AlignLeft | Qt::AlignTop, worksheetTitle(page));
    p.restore();
}

}  // namespace veltrace
