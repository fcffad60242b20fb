/*
 * Draws the worksheet symbols in page angles, counter-clockwise as seen on the sheet. pivot and
 * ballJoint draw their outer circle through circleWithGaps, which leaves a gap centred on each arm
 * angle; gapFor sets the gap's half-width so the gap matches where arm's two parallel edges cross
 * that circle. dimension, extension and centerline draw the measuring lines; extension swaps in a
 * 0.5 wide pen and restores the painter afterwards.
 */
#include "print/worksheetsymbols.h"

#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace veltrace::sheet {

namespace {

constexpr double degPerRad = 180.0 / M_PI;
constexpr double arrowLeg = 3.5;  // each stroke about 5 long at 45 degrees

struct Gap {
    double centre;  // degrees
    double half;    // degrees
};

// fmod keeps the sign of its argument, so -30 stays -30 and the add makes it 330; the sort in
// circleWithGaps needs every centre in 0..360.
double normalised(double degrees) {
    double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// A circle of radius r drawn everywhere except the gaps.
void circleWithGaps(QPainter& p, QPointF c, double r, std::vector<Gap> gaps) {
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    if (gaps.empty()) {
        p.drawEllipse(box);
        return;
    }
    for (Gap& g : gaps) g.centre = normalised(g.centre);
    std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.centre < b.centre; });
    // Each arc runs from the end of one gap to the start of the next in sorted order, in Qt's 1/16
    // degree units, counter-clockwise like page angles. Example: gaps at 10 and 200 with half 5
    // give arcs 15..195 and 205..365.
    for (size_t i = 0; i < gaps.size(); ++i) {
        const Gap& g = gaps[i];
        const Gap& next = gaps[(i + 1) % gaps.size()];
        const double start = g.centre + g.half;
        double end = next.centre - next.half;
        // The last gap's arc wraps past 360 to reach the first gap; when two gaps overlap, end is
        // not past start and that arc is skipped.
        if (i + 1 == gaps.size()) end += 360.0;
        if (end > start) p.drawArc(box, qRound(start * 16), qRound((end - start) * 16));
    }
}

// The half-angle at which a line halfWidth off the centre crosses the circle: for the bushing,
// asin(4/12) is about 19.5 degrees. halfWidth must not exceed radius.
double gapFor(double radius, double halfWidth) {
    return std::asin(halfWidth / radius) * degPerRad;
}

void plus(QPainter& p, QPointF c) {
    p.drawLine(QPointF(c.x() - 2, c.y()), QPointF(c.x() + 2, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x(), c.y() + 2));
}

// inward is a unit vector from the tip along the line; the two strokes lean 45 degrees to either
// side of it.
void arrowhead(QPainter& p, QPointF tip, QPointF inward) {
    const QPointF normal(-inward.y(), inward.x());
    p.drawLine(tip, tip + arrowLeg * (inward + normal));
    p.drawLine(tip, tip + arrowLeg * (inward - normal));
}

}  // namespace

double angleTo(QPointF a, QPointF b) {
    return std::atan2(-(b.y() - a.y()), b.x() - a.x()) * degPerRad;
}

void pivot(QPainter& p, QPointF c, const std::vector<double>& armAngles) {
    p.drawEllipse(c, pivotRadius, pivotRadius);
    plus(p, c);
    std::vector<Gap> gaps;
    for (double a : armAngles) gaps.push_back({a, gapFor(bushingRadius, armHalfWidth)});
    circleWithGaps(p, c, bushingRadius, gaps);
}

void ballJoint(QPainter& p, QPointF c, const std::vector<double>& armAngles, Side stud) {
    p.drawEllipse(c, ballRadius, ballRadius);
    plus(p, c);

    // The stud is 6 wide and 8 high whichever way it points.
    const bool sideways = stud == Side::Left || stud == Side::Right;
    const double across = sideways ? 4 : 3;
    const double along = sideways ? 6 : 8;
    // Up is 90 and Down 270 because page angles count counter-clockwise as seen, with y running
    // down.
    const double studAngle = stud == Side::Left ? 180 : stud == Side::Right ? 0 : stud == Side::Up ? 90 : 270;

    std::vector<Gap> gaps{{studAngle, gapFor(housingRadius, across)}};
    for (double a : armAngles) gaps.push_back({a, gapFor(housingRadius, armHalfWidth)});
    circleWithGaps(p, c, housingRadius, gaps);

    // out points along the stud on the page, its y negated for the downward y axis; side is at
    // right angles to it.
    const double rad = studAngle / degPerRad;
    const QPointF out(std::cos(rad), -std::sin(rad));
    const QPointF side(-out.y(), out.x());
    // base is where the stud's sides, across from its axis, meet the housing circle: with across 3
    // it is sqrt(100 - 9), about 9.54.
    const double base = std::sqrt(housingRadius * housingRadius - across * across);
    const QPointF a = c + base * out + across * side;
    const QPointF b = c + base * out - across * side;
    const QPointF a2 = c + (housingRadius + along) * out + across * side;
    const QPointF b2 = c + (housingRadius + along) * out - across * side;
    p.drawLine(a, a2);
    p.drawLine(a2, b2);
    p.drawLine(b2, b);
}

void arm(QPainter& p, QPointF from, double fromRadius, QPointF to, double toRadius) {
    const QLineF axis(from, to);
    // from and to must differ, or this divides by zero.
    const QPointF u = (to - from) / axis.length();
    const QPointF n(-u.y(), u.x());
    const double h = armHalfWidth;
    // How far along the axis an edge offset by h meets each circle, so the edge starts on the
    // circle rather than at its centre; both radii must be at least armHalfWidth. With the housing
    // (10) that is sqrt(100 - 16), about 9.17.
    const double inFrom = std::sqrt(fromRadius * fromRadius - h * h);
    const double inTo = std::sqrt(toRadius * toRadius - h * h);
    for (double s : {1.0, -1.0})
        p.drawLine(from + inFrom * u + s * h * n, to - inTo * u + s * h * n);
}

void dimension(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    // u points from a to b; each arrowhead gets the direction pointing back into the line.
    const QPointF u = (b - a) / QLineF(a, b).length();
    arrowhead(p, a, u);
    arrowhead(p, b, -u);
}

void extension(QPainter& p, QPointF from, QPointF to) {
    p.save();
    QPen thin = p.pen();
    thin.setWidthF(0.5);
    p.setPen(thin);
    p.drawLine(from, to);
    p.restore();
}

void centerline(QPainter& p, double x) {
    // Each pair is the top and bottom y of one dash, in page units.
    static const double dashes[][2] = {{135, 160}, {170, 180}, {190, 310}, {320, 330}, {340, 475}};
    for (const auto& d : dashes) p.drawLine(QPointF(x, d[0]), QPointF(x, d[1]));
}

}  // namespace veltrace::sheet
