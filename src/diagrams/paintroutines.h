#pragma once
// One routine per drawing. Each paints in its own natural box, (0, 0) to
// aspect(diagram), onto a white ground already laid by the caller.

#include <QPainter>

namespace veltrace::paint {

void wheelbase(QPainter& p);
void tireCenters(QPainter& p);
void scaleWeight(QPainter& p);
void centerOfGravity(QPainter& p);
void unsprungWeight(QPainter& p);
void fuel(QPainter& p);
void addWeight(QPainter& p);
void subtractWeight(QPainter& p);
void rearRollCenter(QPainter& p);
void springRates(QPainter& p);
void motionRatioFront(QPainter& p, bool left);
void motionRatioRear(QPainter& p);
void swayBarStock(QPainter& p);
void swayBarDiameters(QPainter& p);
void swayBarLength(QPainter& p);
void swayBarArm(QPainter& p);

}  // namespace veltrace::paint
