#pragma once
// Pixel checks shared by the diagram tests.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

namespace veltrace::test {

// A background no diagram paints with: whatever differs from it was painted.
inline const QColor kBackdrop(200, 170, 120);

// Pixels of ink: clearly darker than the white ground (thin lines drawn
// small come out grey, not black).
inline int countInk(const QImage& image, const QRect& area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 192)
                ++ink;
    return ink;
}

// How well two drawings' ink agrees below `top`: shared ink over all ink
// (1 = the same lines). Ink is grown by a pixel so that antialiasing and
// rounding do not count as disagreement.
inline double inkAgreement(const QImage& a, const QImage& b, int top) {
    auto inked = [](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                    qGray(image.pixel(px, py)) < 192)
                    return true;
            }
        return false;
    };
    int both = 0, either = 0;
    for (int y = top; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qGray(a.pixel(x, y)) < 192, inB = qGray(b.pixel(x, y)) < 192;
            if (!inA && !inB)
                continue;
            ++either;
            if ((inA && inked(b, x, y)) || (inB && inked(a, x, y)))
                ++both;
        }
    return either == 0 ? 0 : double(both) / either;
}

// The smallest rectangle holding every pixel that is not the backdrop.
inline QRect paintedBounds(const QImage& image) {
    const QRgb backdrop = kBackdrop.rgb();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != backdrop)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace veltrace::test
