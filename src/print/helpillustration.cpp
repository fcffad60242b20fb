#include "print/helpillustration.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace veltrace {

namespace {

// Each picture is drawn on a 300 x 360 canvas and stretched to its box.
constexpr double canvasWidth = 300;
constexpr double canvasHeight = 360;

const QColor concrete(196, 196, 188);
const QColor concreteDark(170, 170, 162);
const QColor wall(226, 224, 216);
const QColor steel(60, 62, 68);
const QColor chalk(40, 110, 215);
const QColor pencil(50, 50, 50);

// A point transferred to the floor: a pencil cross with a circle round it
// and, where given, its initials.
void floorMark(QPainter& p, QPointF c, const QString& initials = {}) {
    p.setPen(QPen(pencil, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
    p.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
    p.drawEllipse(c, 7, 7);
    if (!initials.isEmpty()) {
        QFont f("Arial");
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(c + QPointF(9, 3), initials);
    }
}

void chalkLine(QPainter& p, QPointF a, QPointF b) {
    QPen pen(chalk, 2.2);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

void concreteFloor(QPainter& p, const QRectF& r) {
    p.fillRect(r, concrete);
    // A few expansion joints and stains so it reads as a shop floor.
    p.setPen(QPen(concreteDark, 1));
    for (int i = 0; i < 40; ++i) {
        const double x = r.left() + std::fmod(i * 73.0, r.width());
        const double y = r.top() + std::fmod(i * 41.0, r.height());
        p.drawPoint(QPointF(x, y));
    }
}

// Screen 1: a plumb bob hanging from the centre of an A-arm bushing, its
// point just clear of the floor over a fresh pencil mark.
void plumbBob(QPainter& p) {
    const double floorTop = 220;
    p.fillRect(QRectF(0, 0, canvasWidth, floorTop), wall);
    concreteFloor(p, QRectF(0, floorTop, canvasWidth, canvasHeight - floorTop));

    // Frame rail and the A-arm bracket above the floor.
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawRect(QRectF(0, 18, canvasWidth, 16));
    p.drawRect(QRectF(135, 34, 30, 12));
    // The A-arm leaving the bushing towards the wheel.
    QPolygonF armShape;
    armShape << QPointF(150, 48) << QPointF(0, 78) << QPointF(0, 96) << QPointF(150, 66);
    p.setBrush(QColor(90, 92, 100));
    p.drawPolygon(armShape);

    // Bushing: steel sleeve, rubber, bolt.
    const QPointF bushing(150, 57);
    p.setBrush(QColor(120, 122, 128));
    p.drawEllipse(bushing, 16, 16);
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(bushing, 11, 11);
    p.setBrush(QColor(185, 185, 190));
    p.drawEllipse(bushing, 5, 5);

    // String from the bushing centre to the bob.
    const QPointF tip(150, 287);
    p.setPen(QPen(QColor(150, 60, 40), 1));
    p.drawLine(bushing, QPointF(150, 250));
    // Fingers pinching the string at the bushing.
    p.setPen(QPen(QColor(140, 100, 80), 1));
    p.setBrush(QColor(226, 182, 150));
    p.drawRoundedRect(QRectF(154, 50, 26, 9), 4, 4);
    p.drawRoundedRect(QRectF(154, 59, 24, 8), 4, 4);

    // The bob: a brass cone with its point down.
    QPainterPath bob;
    bob.moveTo(150, 250);
    bob.lineTo(158, 256);
    bob.lineTo(158, 266);
    bob.lineTo(tip);
    bob.lineTo(142, 266);
    bob.lineTo(142, 256);
    bob.closeSubpath();
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(205, 160, 50));
    p.drawPath(bob);

    // The mark under the point, and the pencil that made it.
    floorMark(p, QPointF(150, 291));
    p.save();
    p.translate(205, 318);
    p.rotate(-18);
    p.setPen(QPen(QColor(90, 70, 20), 1));
    p.setBrush(QColor(240, 200, 40));
    p.drawRect(QRectF(0, -3, 60, 6));
    p.setBrush(QColor(230, 200, 160));
    QPolygonF point;
    point << QPointF(0, -3) << QPointF(-10, 0) << QPointF(0, 3);
    p.drawPolygon(point);
    p.restore();
}

// The points of one front corner pair as marked on the floor (plan view,
// front of the car at the top).
struct PlanPoints {
    QPointF leftFront{95, 125}, leftRear{95, 255}, rightFront{205, 125}, rightRear{205, 255};
};

void markedPoints(QPainter& p, const PlanPoints& pts) {
    floorMark(p, pts.leftFront);
    floorMark(p, pts.leftRear);
    floorMark(p, pts.rightFront);
    floorMark(p, pts.rightRear);
    floorMark(p, QPointF(24, 196), "LBJ");
    floorMark(p, QPointF(276, 196));
    floorMark(p, QPointF(42, 170), "UBJ");
    floorMark(p, QPointF(258, 170));
}

// The floor after screen 2: points, the pencil lines between the lower
// pivots, and the chalked centerline through their middles (marked with a
// pencil cross where nothing will lie on them).
void centerlineFloor(QPainter& p, bool markMiddles) {
    const PlanPoints pts;
    concreteFloor(p, QRectF(0, 0, canvasWidth, canvasHeight));
    markedPoints(p, pts);
    p.setPen(QPen(pencil, 1));
    p.drawLine(pts.leftFront, pts.rightFront);
    p.drawLine(pts.leftRear, pts.rightRear);
    chalkLine(p, QPointF(150, 0), QPointF(150, canvasHeight));
    if (!markMiddles) return;
    // The pencilled middles stay visible on top of the chalk.
    p.setPen(QPen(pencil, 1.4));
    for (const QPointF& m : {(pts.leftFront + pts.rightFront) / 2, (pts.leftRear + pts.rightRear) / 2}) {
        p.drawLine(m + QPointF(-4, -4), m + QPointF(4, 4));
        p.drawLine(m + QPointF(-4, 4), m + QPointF(4, -4));
    }
}

// Screen 2: the centerline, with the chalk box at its near end.
void chalkedCenterline(QPainter& p) {
    centerlineFloor(p, true);
    // The chalk box resting at the near end of the line.
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(140, 326, 20, 30), 3, 3);
}

// Screen 3: a framing square with one leg on the centerline; its other
// leg lines up a second chalk line across the floor ahead of the points.
void framingSquare(QPainter& p) {
    centerlineFloor(p, false);
    chalkLine(p, QPointF(0, 70), QPointF(canvasWidth, 70));

    // The square sits just behind the second line, so the string meets
    // the floor and not the steel.
    const QPointF corner(151, 73);
    const double width = 10;
    QPainterPath square;
    square.moveTo(corner);
    square.lineTo(corner + QPointF(120, 0));
    square.lineTo(corner + QPointF(120, width));
    square.lineTo(corner + QPointF(width, width));
    square.lineTo(corner + QPointF(width, 240));
    square.lineTo(corner + QPointF(0, 240));
    square.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    p.setBrush(QColor(170, 172, 178));
    p.drawPath(square);
    // Inch marks along both legs.
    p.setPen(QPen(QColor(30, 30, 30), 0.6));
    for (double d = width + 5; d < 118; d += 5)
        p.drawLine(corner + QPointF(d, 0), corner + QPointF(d, (int(d) % 10 == 0) ? 5 : 3));
    for (double d = width + 5; d < 238; d += 5)
        p.drawLine(corner + QPointF(0, d), corner + QPointF((int(d) % 10 == 0) ? 5 : 3, d));
}

}  // namespace

void paintHelpIllustration(QPainter& p, const QRectF& area, int screen) {
    p.save();
    p.setClipRect(area);
    p.translate(area.topLeft());
    p.scale(area.width() / canvasWidth, area.height() / canvasHeight);
    p.setRenderHint(QPainter::Antialiasing);
    switch (screen) {
    case 1: plumbBob(p); break;
    case 2: chalkedCenterline(p); break;
    case 3: framingSquare(p); break;
    default: break;
    }
    p.restore();
}

HelpIllustration::HelpIllustration(int screen, QWidget* parent) : QFrame(parent), screen_(screen) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setMinimumSize(60, 72);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool HelpIllustration::hasHeightForWidth() const { return true; }

int HelpIllustration::heightForWidth(int width) const {
    return int(width * canvasHeight / canvasWidth);
}

void HelpIllustration::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    paintHelpIllustration(p, contentsRect(), screen_);
}

}  // namespace veltrace
