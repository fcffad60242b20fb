#pragma once
// The drafting symbols of the garage worksheets, in worksheet units
// (640 across, 850 down, y downwards). Angles are degrees counter-clockwise
// from +x as seen on the page.

#include <QPointF>
#include <vector>

class QPainter;

namespace veltrace::sheet {

enum class Side { Left, Right, Up, Down };

constexpr double pivotRadius = 7;
constexpr double bushingRadius = 12;
constexpr double ballRadius = 5;
constexpr double housingRadius = 10;
constexpr double armHalfWidth = 4;

// Direction from a to b as a page angle.
double angleTo(QPointF a, QPointF b);

// Pivot: bushing circle r 7 with a small "+", and the bushing arc r 12,
// open where the arms leave it.
void pivot(QPainter& p, QPointF centre, const std::vector<double>& armAngles);

// Ball joint: circle with a "+", the housing r 10 open where the arms and
// the stud leave it, and the stud (6 wide, 8 high) on the given side.
void ballJoint(QPainter& p, QPointF centre, const std::vector<double>& armAngles, Side stud);

// An arm: two parallel lines from one end's circle to the other's, so the
// bushing arc and the housing round its ends.
void arm(QPainter& p, QPointF from, double fromRadius, QPointF to, double toRadius);

// Dimension line with an open arrowhead at each end.
void dimension(QPainter& p, QPointF a, QPointF b);

// Thin extension line from a measured point out to its dimension line.
void extension(QPainter& p, QPointF from, QPointF to);

// A vertical centre line drawn as the fixed long and short dashes.
void centerline(QPainter& p, double x);

}  // namespace veltrace::sheet
