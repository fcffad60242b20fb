#pragma once
// A paint device that keeps what a drawing put where instead of pixels:
// every stroked line, every inked area and the box of every text, in device
// pixels. Painting a diagram onto it shows where letters would touch lines
// or each other.

#include <QPaintDevice>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace veltrace::draw {

struct DrawnText {
    QString text;
    QRectF box;  // the glyphs' own outline, not the line height
};

struct DrawnStroke {
    QPainterPath path;
    qreal width;  // of the pen, in device pixels
};

class RecordingEngine;

class Recorder : public QPaintDevice {
public:
    explicit Recorder(QSize size);
    ~Recorder() override;

    QPaintEngine* paintEngine() const override;

    const std::vector<DrawnText>& texts() const { return texts_; }
    const std::vector<DrawnStroke>& strokes() const { return strokes_; }
    const std::vector<QPainterPath>& inkedAreas() const { return areas_; }

    // Whether `box`, grown by `margin`, is free of every line, inked area
    // and text recorded so far; texts must keep `textMargin` away when given.
    bool isClear(const QRectF& box, qreal margin, qreal textMargin = -1) const;
    // Keeps a text that is yet to be painted, so later ones keep clear of it.
    void reserve(const QString& text, const QRectF& box) { texts_.push_back({text, box}); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class RecordingEngine;
    QSize size_;
    std::unique_ptr<RecordingEngine> engine_;
    std::vector<DrawnText> texts_;
    std::vector<DrawnStroke> strokes_;
    std::vector<QPainterPath> areas_;
};

// Whether `line`, drawn `width` wide, comes within `margin` of `box`.
bool lineTouches(const QLineF& line, qreal width, const QRectF& box, qreal margin);

// Every text whose box, grown by `margin` pixels, meets a line, an inked
// area or another text, one description each ("'A' touches a line near
// (120, 80)"); empty when the drawing is clean.
QStringList clashes(const Recorder& drawing, qreal margin);

}  // namespace veltrace::draw
