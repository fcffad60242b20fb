#pragma once
// A widget drawn at a given size onto white, as it would be on screen.

#include <QImage>
#include <QSize>
#include <QWidget>

namespace veltrace::test {

inline QImage widgetPicture(QWidget& w, QSize size) {
    w.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

}  // namespace veltrace::test
