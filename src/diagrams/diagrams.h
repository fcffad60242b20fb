#pragma once
// The measuring diagrams of the input tabs, drawn as vector line art: black
// on white, every measured distance a dimension line marked with the letter
// of its entry box. One paint routine per drawing serves the screen, the
// printer and image files alike.

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace veltrace {

enum class Diagram {
    Wheelbase,             // side view, A wheelbase
    TireCenters,           // top view, A..D tire centres to the centerline
    ScaleWeight,           // top view, a scale under each tire
    CenterOfGravity,       // level and rear-raised side views, A..E
    UnsprungWeight,        // top view, frame on stands, springs out
    Fuel,                  // side and top view of the fuel cell, A..C
    AddWeight,             // top and side view of the added weight, A..C
    SubtractWeight,        // the same for a removed weight
    RearRollCenter,        // rear view of the Panhard bar, A and B
    SpringRates,           // top view, the four springs
    MotionRatioLeftFront,  // lower A-arm from the front, A..D
    MotionRatioRightFront,
    MotionRatioRear,       // rear view of the rear springs, A..D
    SwayBarStock,          // a stock bar with every dimension
    SwayBarDiameters,      // A outer, B inner diameter
    SwayBarLength,         // C
    SwayBarArm,            // D
};

// Every diagram, in the order above.
const std::vector<Diagram>& allDiagrams();
// A short file-safe name, e.g. "wheelbase", "motionratio-leftfront".
QString diagramName(Diagram diagram);
// Natural proportions (and size in pixels at 100 %).
QSizeF aspect(Diagram diagram);

// Paints the diagram centred in `target`, as large as fits without
// distortion, on a white ground, its text no smaller than `minTextPixels`.
// Leaves the painter's state as it found it.
void paintDiagram(QPainter& painter, const QRectF& target, Diagram diagram, qreal minTextPixels = 0);

// The rectangle that paintDiagram fills inside `target`.
QRectF fittedRect(const QRectF& target, const QSizeF& natural);

}  // namespace veltrace
