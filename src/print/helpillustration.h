#pragma once
// The pictures of the three A-arm help screens, painted rather than
// photographed: plumb bob, chalked centerline, framing square.

#include <QFrame>

class QPainter;
class QRectF;

namespace veltrace {

// Paints screen 1..3's picture stretched over the rectangle.
void paintHelpIllustration(QPainter& painter, const QRectF& area, int screen);

// The picture box: the picture stretched to the box, inside a thin border.
class HelpIllustration : public QFrame {
    Q_OBJECT
public:
    explicit HelpIllustration(int screen, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int screen_;
};

}  // namespace veltrace
