#pragma once
// Pictures painted in code on a fixed drawing sheet that is scaled to the
// widget without distortion (centred, same scale both ways). Child widgets
// can be pinned to points of the sheet and follow the picture.

#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <QWidget>
#include <vector>

namespace veltrace {

class PictureBox : public QWidget {
public:
    PictureBox(const char* name, QSizeF sheet, QWidget* parent);

    // Pins `child` so that the point of it given by `align` sits on `at`.
    void pin(QWidget* child, QPointF at, Qt::Alignment align = Qt::AlignCenter);
    // Places the pinned widgets again (after a text or font change).
    void relayout();

    QSizeF sheet() const { return sheet_; }
    QSize sizeHint() const override;

protected:
    virtual void paintPicture(QPainter& p) = 0;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* e) override;

private:
    QTransform toWidget() const;
    struct Pin {
        QWidget* child;
        QPointF at;
        Qt::Alignment align;
    };
    QSizeF sheet_;
    std::vector<Pin> pins_;
};

// The car seen from above, front at the top, on a sheet `sheet` wide with
// the car's centerline at `centerX`. Tire centres are at x = centerX -+ 70,
// y = 70 (front) and 230 (rear); the sheet is 300 high.
class CarPicture : public PictureBox {
public:
    CarPicture(const char* name, qreal sheetWidth, qreal centerX, QWidget* parent);
    static constexpr qreal kFrontY = 70, kRearY = 230, kHalfTrack = 70;
    static constexpr qreal kTireW = 24, kTireL = 48;
    // Just outside a tire, where its figures go.
    QPointF beside(bool front, bool right) const;
    // Puts `value` with a "lbs." label beside wheel `corner` (0 LF, 1 RF,
    // 2 LR, 3 RR), on the outer side of the tire.
    void pinWeight(int corner, QWidget* value, const char* lbsName, int chars = 0);

protected:
    void paintPicture(QPainter& p) override;

private:
    qreal centerX_;
};

// A 180 degree corner seen from above: points A and B at the two ends, the
// dotted path through the corner and the solid line across (the diameter).
class TrackPicture : public PictureBox {
public:
    TrackPicture(const char* name, QWidget* parent);

protected:
    void paintPicture(QPainter& p) override;
};

// The two diagonals: LF to RR and RF to LR, with room for a figure on each.
class DiagonalPicture : public PictureBox {
public:
    DiagonalPicture(const char* name, QWidget* parent);
    QPointF onLfRr() const;  // where the LF-RR percentage goes
    QPointF onRfLr() const;

protected:
    void paintPicture(QPainter& p) override;
};

}  // namespace veltrace
