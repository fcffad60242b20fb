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

// Where the tests leave pictures to look at.
inline QString outputFolder() {
    QString base = qEnvironmentVariable("VT_TEST_OUT");
    QString folder = base.isEmpty() ? QStringLiteral("/tmp/vt-diagrams") : base + QStringLiteral("/diagrams");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace veltrace::test
