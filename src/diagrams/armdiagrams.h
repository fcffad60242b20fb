#pragma once
// The 24 A-arm pictures of the front roll center screens: one front corner,
// GM or Ford style, seen along the axis being measured, with the rear pivot,
// front pivot and ball joint of one arm marked A, B and C.
//
// Names are style + side + axis + arm + ".bmp": "gm" or "ford", "l" or "r",
// "x" (distance to the chassis centerline, seen from above), "y" (height
// above the floor, seen from the side), "z" (distance to a reference line
// ahead of the car, seen from above), "up" or "dn".

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace veltrace {

enum class ArmStyle { Gm, Ford };
enum class ArmSide { Left, Right };
enum class ArmAxis { X, Y, Z };
enum class ArmLevel { Upper, Lower };

struct ArmPicture {
    ArmStyle style = ArmStyle::Gm;
    ArmSide side = ArmSide::Left;
    ArmAxis axis = ArmAxis::X;
    ArmLevel level = ArmLevel::Upper;
};

constexpr QSize kArmPictureSize{400, 300};

QString armPictureName(const ArmPicture& picture);
std::optional<ArmPicture> parseArmPictureName(const QString& name);
// All 24 names: the twelve screens in order, GM first, then Ford.
const std::vector<QString>& armPictureNames();

// Paints the picture centred in `target` at 4:3, on a white ground, its
// text no smaller than `minTextPixels`.
void paintArmDiagram(QPainter& painter, const QRectF& target, const ArmPicture& picture,
                     qreal minTextPixels = 0);
// The picture at its natural size; a null image for an unknown name.
QImage armDiagram(const QString& name);

// The picture file `name` from the program's folder; a null pixmap when it
// is missing or unreadable.
QPixmap loadArmPicture(const QString& name);

}  // namespace veltrace
