// The whole-car diagrams: wheelbase, tire centres, weights, center of
// gravity, fuel, test weight, Panhard bar and springs.

#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>

#include "diagrams/drawkit.h"
#include "diagrams/paintroutines.h"

namespace veltrace::paint {
using namespace draw;

namespace {

void cornerNames(QPainter& p, const TopCar& car, qreal outside) {
    const char* names[2][2] = {{"LF", "RF"}, {"LR", "RR"}};
    for (int end = 0; end < 2; ++end) {
        for (int side = 0; side < 2; ++side) {
            QPointF c = tireCenter(car, end == 0, side == 1);
            qreal dx = (side == 1 ? 1 : -1) * (car.tireWidth / 2 + outside);
            beside(p, c + QPointF(dx, 0), side == 1 ? Side::Right : Side::Left,
                   QString::fromLatin1(names[end][side]), kTextPx, true);
        }
    }
}

// The four-scale top view shared by the scale and unsprung weight tabs.
TopCar scaleCar() {
    TopCar car;
    car.centerX = 150;
    car.frontAxleY = 120;
    car.rearAxleY = 300;
    car.frontHalfTrack = 84;
    car.rearHalfTrack = 86;
    car.tireWidth = 24;
    car.tireLength = 48;
    return car;
}

void carOnScales(QPainter& p, const TopCar& car) {
    for (bool front : {true, false}) {
        for (bool right : {false, true}) {
            QPointF c = tireCenter(car, front, right);
            scalePad(p, QRectF(c.x() - 22, c.y() - 32, 44, 64));
        }
    }
    carTop(p, car);
    cornerNames(p, car, 14);
    frontArrow(p, QPointF(car.centerX, 12), QPointF(car.centerX, 34));
}

// Lines of words centred on `centerX`, the last one's glyphs ending at
// `bottom`, each above the next however large the text comes out.
void wordsUp(QPainter& p, qreal centerX, qreal bottom, const QStringList& lines, qreal pixels) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QRectF box = letterBox(lines[i], QPointF(), pixels, false);
        text(p, QPointF(centerX, bottom - box.height() / 2), lines[i], pixels);
        bottom -= box.height() + 6;
    }
}

// Plan view below a side view: the car turned so its front is to the left.
// Top-view point (x, y) lands at (y, axisY - x); the car's right is up.
void planFrontLeft(QPainter& p, const TopCar& car, qreal axisY) {
    p.save();
    p.translate(0, axisY);
    p.rotate(-90);
    carTop(p, car);
    p.restore();
}

QPointF planPoint(qreal lateralRight, qreal along, qreal axisY) {
    return QPointF(along, axisY - lateralRight);
}

void panelTitle(QPainter& p, QPointF at, const QString& words) {
    p.save();
    p.setFont(font(kTextPx, true));
    p.setPen(Qt::black);
    // However large the text comes out, it stays below the picture's top.
    const qreal rise = -QFontMetricsF(p.font()).tightBoundingRect(words).top();
    p.drawText(QPointF(at.x(), qMax(at.y(), 3 + rise)), words);
    p.restore();
}

// Side view above, plan view below, both with the front to the left and
// the axles lined up. Returns the plan view's car; its centerline is at
// `axisY`.
TopCar sideOverPlan(QPainter& p, const SideCar& side, qreal axisY, qreal centerlineTextX) {
    carSide(p, side);
    ground(p, side.groundY, 20, 400);
    panelTitle(p, QPointF(8, 16), QStringLiteral("Side view"));
    frontArrow(p, QPointF(20, 40), QPointF(50, 40));

    TopCar car;
    car.centerX = 0;
    car.frontAxleY = side.frontAxleX;
    car.rearAxleY = side.rearAxleX;
    car.frontHalfTrack = 58;
    car.rearHalfTrack = 60;
    car.tireWidth = 20;
    car.tireLength = 46;
    panelTitle(p, QPointF(8, axisY - 88), QStringLiteral("Top view"));
    planFrontLeft(p, car, axisY);
    const qreal planTail = car.rearAxleY + car.tireLength * 0.9;
    const qreal sideTail = side.rearAxleX + side.wheelRadius * side.rearOverhang;
    if (sideTail > planTail) {
        // A long tail: the top view's body ends where the side view's does.
        p.save();
        p.setPen(pen(kBody));
        p.setBrush(Qt::white);
        const qreal half = car.rearHalfTrack - car.tireWidth / 2 - 4;
        p.drawRect(QRectF(planTail - 2, axisY - half, sideTail - planTail + 2, 2 * half));
        p.restore();
    }
    centerline(p, QPointF(10, axisY), QPointF(410, axisY));
    // Over its right end; when the words come out too large for the room
    // there, above the car, pointing down to it ahead of the cockpit.
    std::vector<Spot> spots = {{QPointF(centerlineTextX, axisY - 6), Qt::AlignHCenter | Qt::AlignBottom},
                               {QPointF(416, axisY - 4), Qt::AlignRight | Qt::AlignBottom}};
    const qreal bodyTop = axisY - (car.rearHalfTrack - car.tireWidth / 2 - 4);
    const QPointF pointAt(car.frontAxleY + (car.rearAxleY - car.frontAxleY) * 0.2, axisY);
    for (qreal bottom = bodyTop - 4; bottom > axisY - 80; bottom -= 4)
        for (qreal x = pointAt.x(); x < car.rearAxleY; x += 8)
            spots.push_back({QPointF(x, bottom), Qt::AlignHCenter | Qt::AlignBottom, pointAt});
    placedLabel(p, QStringLiteral("centerline"), spots, 9);
    return car;
}

// The letter of a scale reading under the scale at `x`, its words after it,
// below the hatching of the floor at `floorY`.
void scaleReading(QPainter& p, qreal x, qreal floorY, const QString& letter, const QString& words) {
    const QRectF box = letterBox(letter, QPointF());
    const qreal y = floorY + 8 + qMax(box.height(), letterBox(words, QPointF(), 9, false).height()) / 2;
    tag(p, QPointF(x, y), letter);
    beside(p, QPointF(x + box.width() / 2 + 8, y), Side::Right, words, 9);
}

// The weight block of the Add/Subtract Weight tabs.
void weightBlock(QPainter& p, QPointF center, qreal size, bool added) {
    QRectF box(center.x() - size / 2, center.y() - size / 2, size, size);
    p.save();
    p.setPen(added ? pen(kHeavy) : phantomPen());
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.restore();
    // Drawn, not lettered: a sign that always fits its block.
    p.save();
    p.setPen(pen(kHeavy));
    const qreal arm = size * 0.28;
    p.drawLine(center - QPointF(arm, 0), center + QPointF(arm, 0));
    if (added)
        p.drawLine(center - QPointF(0, arm), center + QPointF(0, arm));
    p.restore();
}

void testWeight(QPainter& p, bool added) {
    // Side view above, plan view below; the weight sits ahead of the
    // cockpit, inside the car, left of the centerline.
    SideCar side;
    side.frontAxleX = 80;
    side.rearAxleX = 300;
    side.groundY = 170;
    side.wheelRadius = 30;
    const qreal axisY = 300;
    const TopCar car = sideOverPlan(p, side, axisY, 385);

    const qreal weightX = 150;
    const qreal weightHeight = 36;
    QPointF sideWeight(weightX, side.groundY - weightHeight);
    weightBlock(p, sideWeight, 20, added);
    // Its height beyond the tail, where the body leaves the letter room.
    const qreal colC = 364;
    extension(p, sideWeight + QPointF(10, 0), QPointF(colC + 4, sideWeight.y()));
    dimension(p, QPointF(colC, side.groundY), QPointF(colC, sideWeight.y()), QStringLiteral("C"));

    QPointF rr = planPoint(car.rearHalfTrack, car.rearAxleY, axisY);
    QPointF weight = planPoint(-16, weightX, axisY);
    // Axle line and the line through the right rear tire centre.
    centerline(p, QPointF(car.rearAxleY, axisY - 96), QPointF(car.rearAxleY, axisY + 96));
    pointMark(p, rr);
    placedLabel(p, QStringLiteral("RR"),
                {{rr + QPointF(30, -16)},
                 {rr + QPointF(car.tireWidth / 2 + 4, 0), Qt::AlignLeft | Qt::AlignVCenter},
                 {rr + QPointF(4, -car.tireWidth / 2 - 4), Qt::AlignLeft | Qt::AlignBottom}},
                kTextPx, true);
    const qreal colA = weight.x() + 28;
    extension(p, rr, QPointF(colA - 4, rr.y()));
    weightBlock(p, weight, 20, added);
    extension(p, weight + QPointF(10, 0), QPointF(colA + 4, weight.y()));
    // Its letter nearer the tire, above the cockpit.
    dimension(p, QPointF(colA, rr.y()), QPointF(colA, weight.y()), QStringLiteral("A"), 0.4);
    const qreal rowB = weight.y() + 40;  // below the body, clear of the cockpit
    extension(p, weight + QPointF(0, 10), QPointF(weight.x(), rowB + 4));
    dimension(p, QPointF(weight.x(), rowB), QPointF(car.rearAxleY, rowB), QStringLiteral("B"));
    // Beside the lower end of its line, the picture ending just below it.
    placedLabel(p, QStringLiteral("rear axle"),
                {{QPointF(car.rearAxleY + 4, axisY + 94), Qt::AlignLeft | Qt::AlignBottom},
                 {QPointF(car.rearAxleY - 4, axisY + 94), Qt::AlignRight | Qt::AlignBottom}},
                9);
}

}  // namespace

void wheelbase(QPainter& p) {
    SideCar car;
    car.frontAxleX = 95;
    car.rearAxleX = 325;
    car.groundY = 180;
    car.wheelRadius = 34;
    carSide(p, car);
    ground(p, car.groundY, 20, 400);
    frontArrow(p, QPointF(22, 30), QPointF(56, 30));
    const qreal axleY = car.groundY - car.wheelRadius;
    centerline(p, QPointF(car.frontAxleX, axleY - 50), QPointF(car.frontAxleX, 220));
    centerline(p, QPointF(car.rearAxleX, axleY - 50), QPointF(car.rearAxleX, 220));
    dimension(p, QPointF(car.frontAxleX, 208), QPointF(car.rearAxleX, 208), QStringLiteral("A"));
}

void tireCenters(QPainter& p) {
    TopCar car;
    car.centerX = 180;
    car.frontAxleY = 110;
    car.rearAxleY = 320;
    car.frontHalfTrack = 100;
    car.rearHalfTrack = 104;
    carTop(p, car, true, false);  // the dimensions run along the axles
    centerline(p, QPointF(car.centerX, 20), QPointF(car.centerX, 392));
    beside(p, QPointF(car.centerX + 6, 388), Side::Right, QStringLiteral("centerline"), 9);
    frontArrow(p, QPointF(30, 14), QPointF(30, 40));
    const char* letters[2][2] = {{"B", "A"}, {"D", "C"}};  // [rear][right]
    for (int rear = 0; rear < 2; ++rear) {
        for (int right = 0; right < 2; ++right) {
            QPointF c = tireCenter(car, rear == 0, right == 1);
            pointMark(p, c);
            dimension(p, QPointF(car.centerX, c.y()), c, QString::fromLatin1(letters[rear][right]));
        }
    }
    cornerNames(p, car, 6);
}

void scaleWeight(QPainter& p) {
    TopCar car = scaleCar();
    carOnScales(p, car);
    text(p, QPointF(car.centerX, 388), QStringLiteral("a scale under each tire"), 10);
}

void unsprungWeight(QPainter& p) {
    TopCar car = scaleCar();
    carOnScales(p, car);
    // Jack stands under the frame, inboard of each wheel.
    p.save();
    for (bool front : {true, false}) {
        for (bool right : {false, true}) {
            QPointF c = tireCenter(car, front, right);
            QPointF at(car.centerX + (right ? 44 : -44), c.y() + (front ? 32 : -32));
            QRectF stand(at.x() - 9, at.y() - 9, 18, 18);
            p.setPen(pen(kBody));
            p.setBrush(Qt::white);
            p.drawRect(stand);
            p.drawLine(stand.topLeft(), stand.bottomRight());
            p.drawLine(stand.topRight(), stand.bottomLeft());
        }
    }
    p.restore();
    // Below the front pair, between them and the cockpit.
    beside(p, QPointF(car.centerX, car.frontAxleY + 32 + 13), Side::Below, QStringLiteral("stands"), 9);
    wordsUp(p, car.centerX, 394, {QStringLiteral("frame on stands,"), QStringLiteral("springs out")}, 10);
}

void springRates(QPainter& p) {
    TopCar car = scaleCar();
    carTop(p, car);
    frontArrow(p, QPointF(car.centerX, 12), QPointF(car.centerX, 34));
    for (bool front : {true, false}) {
        for (bool right : {false, true}) {
            QPointF c = tireCenter(car, front, right);
            qreal x = c.x() + (right ? -44 : 44);
            coilSpring(p, QPointF(x, c.y() - 24), QPointF(x, c.y() + 24), 16, 5);
        }
    }
    cornerNames(p, car, 6);
    wordsUp(p, car.centerX, 394, {QStringLiteral("spring rate"), QStringLiteral("at each corner")}, 10);
}

void centerOfGravity(QPainter& p) {
    SideCar car;
    car.frontAxleX = 95;
    car.rearAxleX = 305;
    car.wheelRadius = 30;
    const qreal scaleH = 10;

    // Level: all four tires on scales.
    car.groundY = 150;
    panelTitle(p, QPointF(8, 16), QStringLiteral("On the scales, level"));
    frontArrow(p, QPointF(330, 12), QPointF(362, 12));
    carSide(p, car);
    for (qreal x : {car.frontAxleX, car.rearAxleX})
        scaleSide(p, QRectF(x - 30, car.groundY, 60, scaleH));
    ground(p, car.groundY + scaleH, 20, 400);
    scaleReading(p, car.frontAxleX, car.groundY + scaleH, QStringLiteral("C"), QStringLiteral("front scales"));
    // Its words end at the right edge, the letter just before them; a line
    // lower when large text would run them into the front scales' words.
    const QString allFour = QStringLiteral("all four scales");
    const QRectF a = letterBox(QStringLiteral("A"), QPointF());
    const QRectF allFourBox = letterBox(allFour, QPointF(), 9, false);
    const qreal lineHeight = qMax(a.height(), allFourBox.height());
    qreal readingY = car.groundY + scaleH + 8 + lineHeight / 2;
    const qreal frontScalesEnd = car.frontAxleX + a.width() / 2 + 8 +
                                 letterBox(QStringLiteral("front scales"), QPointF(), 9, false).width();
    const qreal letterA = 416 - allFourBox.width() - 8 - a.width() / 2;
    if (letterA - a.width() / 2 < frontScalesEnd + 8)
        readingY += lineHeight + 6;
    beside(p, QPointF(416, readingY), Side::Left, allFour, 9);
    tag(p, QPointF(letterA, readingY), QStringLiteral("A"));
    const qreal axleY = car.groundY - car.wheelRadius;
    // Rolling radius: hub centre down to where the tire meets the scale,
    // ahead of the wheel where the hub's rings leave the letter room.
    const qreal dimB = car.frontAxleX - car.wheelRadius - 30;
    extension(p, QPointF(car.frontAxleX - 3, axleY), QPointF(dimB - 4, axleY));
    extension(p, QPointF(car.frontAxleX - 30, car.groundY), QPointF(dimB - 4, car.groundY));
    dimension(p, QPointF(dimB, axleY), QPointF(dimB, car.groundY), QStringLiteral("B"));

    // Raised: rear tires lifted H on blocks, front still on its scales.
    const qreal top = 200;
    car.groundY = top + 155;
    panelTitle(p, QPointF(8, top + 16), QStringLiteral("Rear raised"));
    const qreal lift = 42;
    const qreal base = car.rearAxleX - car.frontAxleX;
    const qreal angle = qRadiansToDegrees(qAsin(lift / base));
    const qreal frontAxleY = car.groundY - car.wheelRadius;
    const qreal rearX = car.frontAxleX + base * qCos(qDegreesToRadians(angle));
    p.save();
    p.translate(car.frontAxleX, frontAxleY);
    p.rotate(-angle);
    p.translate(-car.frontAxleX, -frontAxleY);
    carSide(p, car);
    p.restore();
    scaleSide(p, QRectF(car.frontAxleX - 30, car.groundY, 60, scaleH));
    scaleSide(p, QRectF(rearX - 30, car.groundY, 60, scaleH));
    QRectF block(rearX - 24, car.groundY - lift, 48, lift);
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    p.drawRect(block);
    p.restore();
    ground(p, car.groundY + scaleH, 20, 400);
    scaleReading(p, car.frontAxleX, car.groundY + scaleH, QStringLiteral("E"), QStringLiteral("front scales"));
    const qreal dimX = rearX + 56;
    extension(p, QPointF(rearX + 30, car.groundY), QPointF(dimX + 4, car.groundY));
    extension(p, QPointF(rearX + 24, car.groundY - lift), QPointF(dimX + 4, car.groundY - lift));
    dimension(p, QPointF(dimX, car.groundY), QPointF(dimX, car.groundY - lift), QStringLiteral("D"));
}

void fuel(QPainter& p) {
    SideCar side;
    side.frontAxleX = 70;
    side.rearAxleX = 270;
    side.groundY = 170;
    side.wheelRadius = 30;
    side.rearOverhang = 3.0;
    const qreal axisY = 300;
    sideOverPlan(p, side, axisY, 395);

    const qreal cellX = 330;
    const qreal cellY = side.groundY - 42;
    QRectF cell(cellX - 22, cellY - 11, 44, 22);
    auto drawCell = [&](const QRectF& r) {
        p.save();
        p.setPen(pen(kHeavy));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 4, 4);
        p.restore();
        pointMark(p, r.center(), 3);
    };
    drawCell(cell);
    const qreal axleY = side.groundY - side.wheelRadius;
    const qreal rowA = 82;
    centerline(p, QPointF(side.rearAxleX, axleY), QPointF(side.rearAxleX, rowA - 6));
    extension(p, QPointF(cellX, cell.top()), QPointF(cellX, rowA - 4));
    dimension(p, QPointF(side.rearAxleX, rowA), QPointF(cellX, rowA), QStringLiteral("A"));
    extension(p, QPointF(cell.right(), cellY), QPointF(cellX + 52, cellY));
    dimension(p, QPointF(cellX + 48, side.groundY), QPointF(cellX + 48, cellY), QStringLiteral("B"));

    text(p, QPointF((side.frontAxleX + side.rearAxleX) / 2, axisY + 64), QStringLiteral("left side"), 9);
    QPointF plan = planPoint(-30, cellX, axisY);
    drawCell(QRectF(plan.x() - 22, plan.y() - 14, 44, 28));
    // Under the cell, over to the right when the tire is in the way.
    std::vector<Spot> cellWord = {{plan + QPointF(0, 26)}};
    for (qreal below = 18; below < 64; below += 4) {
        cellWord.push_back({QPointF(416, plan.y() + below), Qt::AlignRight | Qt::AlignTop});
        cellWord.push_back({plan + QPointF(0, below), Qt::AlignHCenter | Qt::AlignTop});
    }
    placedLabel(p, QStringLiteral("fuel cell"), cellWord, 9);
    extension(p, QPointF(plan.x() + 22, plan.y()), QPointF(plan.x() + 52, plan.y()));
    dimension(p, QPointF(plan.x() + 48, axisY), QPointF(plan.x() + 48, plan.y()), QStringLiteral("C"));
}

void addWeight(QPainter& p) { testWeight(p, true); }

void subtractWeight(QPainter& p) { testWeight(p, false); }

void rearRollCenter(QPainter& p) {
    const qreal groundY = 250;
    const qreal cx = 210;
    const qreal half = 150;
    ground(p, groundY, 20, 400);
    beside(p, QPointF(8, 12), Side::Right, QStringLiteral("seen from behind"), 10, true);
    // Body outline, ghosted.
    p.save();
    p.setPen(phantomPen());
    p.drawRoundedRect(QRectF(cx - 185, 48, 370, 142), 30, 30);
    p.restore();
    text(p, QPointF(cx - half, 36), QStringLiteral("LEFT"), 10, true);
    text(p, QPointF(cx + half, 36), QStringLiteral("RIGHT"), 10, true);
    const qreal axleY = groundY - 60;
    RearEnd axle;
    axle.cx = cx;
    axle.groundY = groundY;
    axle.halfTrack = half;
    axle.axleY = axleY;
    rearEnd(p, axle);

    // Panhard bar: axle bracket on the left, frame bracket on the right.
    QPointF axleEnd(cx - 88, axleY - 16);
    QPointF frameEnd(cx + 80, 146);
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(axleEnd.x() - 8, axleY - 6), QPointF(axleEnd.x() + 8, axleY - 6),
                             QPointF(axleEnd.x() + 5, axleEnd.y() - 6),
                             QPointF(axleEnd.x() - 5, axleEnd.y() - 6)}));
    p.drawPolygon(QPolygonF({QPointF(frameEnd.x() - 6, 142), QPointF(frameEnd.x() + 8, 142),
                             QPointF(frameEnd.x() + 6, frameEnd.y() + 7),
                             QPointF(frameEnd.x() - 6, frameEnd.y() + 7)}));
    QPen bar = pen(6);
    p.setPen(bar);
    p.drawLine(axleEnd, frameEnd);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(axleEnd, frameEnd);
    p.restore();
    pointMark(p, axleEnd);
    pointMark(p, frameEnd);
    // Under the bar beside the differential, and between the bar and the
    // frame rail above it.
    // When they come out too large for those gaps, above the frame rails,
    // each pointing down to what it names.
    auto spots = [](QPointF first, QPointF pointAt) {
        std::vector<Spot> list = {{first}};
        for (qreal bottom = 114; bottom > 64; bottom -= 6)
            for (qreal dx : {0, 10, -10, 20, -20, 30, -30, 40, -40, 50, -50})
                list.push_back({QPointF(pointAt.x() + dx, bottom), Qt::AlignHCenter | Qt::AlignBottom, pointAt});
        return list;
    };
    placedLabel(p, QStringLiteral("axle mount"), spots(QPointF(150, 150), axleEnd - QPointF(0, 8)), 9);
    placedLabel(p, QStringLiteral("frame mount"), spots(QPointF(frameEnd.x() + 6, 108), frameEnd + QPointF(3, -5)), 9);
    placedLabel(p, QStringLiteral("Panhard bar"), spots(QPointF(272, 170), (axleEnd + frameEnd) / 2), 10, true);

    extension(p, axleEnd, QPointF(axleEnd.x() - 24, axleEnd.y()));
    dimension(p, QPointF(axleEnd.x() - 20, groundY), QPointF(axleEnd.x() - 20, axleEnd.y()),
              QStringLiteral("A"), 0.4);
    extension(p, frameEnd, QPointF(frameEnd.x() + 26, frameEnd.y()));
    dimension(p, QPointF(frameEnd.x() + 22, groundY), QPointF(frameEnd.x() + 22, frameEnd.y()),
              QStringLiteral("B"), 0.4);
}

}  // namespace veltrace::paint
