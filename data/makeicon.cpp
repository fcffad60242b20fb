// Paints the application icon (the drawing of veltrace.svg) at one size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Exactly two arguments are taken, a pixel size and an output path; a wrong count or a size that
// is not a positive integer ends with exit code 2, and a failed save ends with 1.
int main(int argc, char** argv) {
    // Set before the application object is built, because Qt reads the platform choice at that
    // point; this lets the icon be painted with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    // Text that is not a number converts to 0, so the next check refuses it.
    const int size = QByteArray(argv[1]).toInt();
    if (size <= 0) return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below lies in a 256-unit square, and this scale maps it onto the requested
    // size; for example, 64 gives a factor of 0.25, so the rectangle at 8..248 lands at 2..62
    // pixels.
    p.scale(size / 256.0, size / 256.0);
    auto pen = [](const char* colour, double width) {
        QPen pen{QColor(colour), width};
        // Round caps make each line end in a half circle of the pen's width.
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#1f4e8c"));
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
    p.setPen(pen("#9fb8d8", 6));
    p.drawLine(QPointF(24, 212), QPointF(232, 212));
    p.setPen(pen("#ffffff", 8));
    p.setBrush(QColor("#202020"));
    p.drawRoundedRect(QRectF(150, 56, 56, 156), 18, 18);
    p.setPen(pen("#c0c0c0", 6));
    p.drawLine(QPointF(178, 84), QPointF(178, 184));
    p.setPen(pen("#ffffff", 10));
    p.drawLine(QPointF(140, 88), QPointF(140, 172));
    p.setPen(pen("#f28c28", 12));
    p.drawLine(QPointF(56, 100), QPointF(140, 88));
    p.drawLine(QPointF(48, 168), QPointF(140, 172));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(56, 100), 9, 9);
    p.drawEllipse(QPointF(48, 168), 9, 9);
    p.setPen(pen("#ffffff", 4));
    p.setBrush(QColor("#e53935"));
    p.drawEllipse(QPointF(96, 196), 11, 11);
    p.end();
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
