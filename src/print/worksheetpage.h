#pragma once
// The six garage worksheets: blank dimension drawings of the front
// suspension that the racer fills in with a pencil in the garage.

#include <QString>

class QPainter;

namespace veltrace {

constexpr int worksheetPages = 6;

// "Right Side Horizontal" ... "Left Side Fore/Aft" for pages 1..6.
QString worksheetTitle(int page);

// Paints page 1..6 on whatever the painter draws on (printer or image):
// the device is addressed as 640 x 850 units, pen width 1.
void paintWorksheet(QPainter& painter, int page);

}  // namespace veltrace
