/*
 * Records a drawing as geometry rather than pixels. RecordingEngine turns each draw call into a
 * QPainterPath, maps it through the current transform and files it in its Recorder. A path drawn
 * with an inked pen becomes a stroke with its device width, an inked brush on a closed shape
 * becomes an area, and text becomes its tight glyph box. Recorder reports a 96-dpi size so a
 * QPainter can begin on it. Once painting is done, isClear tests one candidate box against
 * everything kept, and clashes lists every text that meets another text, a line or an area.
 */
#include "diagrams/recorder.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#include <QtMath>

namespace veltrace::draw {

namespace {

// White (the ground and the patches under letters) is not ink.
bool isInk(const QColor& color) { return color.alpha() > 0 && qGray(color.rgb()) < 230; }

}  // namespace

// Holds the last pen, brush and transform from state updates. Every shape call ends in keep, text
// goes straight into the owner's text list, and pixmaps leave no trace. As a friend it writes into
// the Recorder's vectors directly.
class RecordingEngine : public QPaintEngine {
public:
    // Declaring every feature, primitive transforms included, makes QPainter pass shapes in its
    // own coordinates along with the transform, which is why keep and drawTextItem map through
    // transform_.
    explicit RecordingEngine(Recorder& owner) : QPaintEngine(AllFeatures), owner_(owner) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only the parts flagged dirty are copied, so a pen set once stays in force across later draw
    // calls until it changes.
    void updateState(const QPaintEngineState& s) override {
        const QPaintEngine::DirtyFlags dirty = s.state();
        if (dirty & DirtyPen) pen_ = s.pen();
        if (dirty & DirtyBrush) brush_ = s.brush();
        if (dirty & DirtyTransform) transform_ = s.transform();
    }

    void drawPath(const QPainterPath& path) override { keep(path, true); }

    // A polyline stays open and is never filled; the other modes are closed and may count as an
    // inked area.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        if (count == 0) return;
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        if (mode != PolylineMode) path.closeSubpath();
        keep(path, mode != PolylineMode);
    }

    // Each line is its own subpath, so separate lines are never joined, and lines are never
    // fillable.
    void drawLines(const QLineF* lines, int count) override {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        keep(path, false);
    }

    void drawRects(const QRectF* rects, int count) override {
        QPainterPath path;
        for (int i = 0; i < count; ++i) path.addRect(rects[i]);
        keep(path, true);
    }

    void drawEllipse(const QRectF& r) override {
        QPainterPath path;
        path.addEllipse(r);
        keep(path, true);
    }

    // Whitespace-only items are dropped. The tight glyph box is placed at the baseline point and
    // then mapped, so rotated text yields the upright rectangle enclosing it.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString words = item.text();
        if (words.trimmed().isEmpty()) return;
        const QRectF glyphs = QFontMetricsF(item.font()).tightBoundingRect(words).translated(p);
        owner_.texts_.push_back({words, transform_.mapRect(glyphs)});
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    // The pen width scales with the square root of the transform's determinant. A uniform scale of
    // 2 has determinant 4, so a 1.5 pen records as 3 pixels. A zero-width pen counts as 1 pixel at
    // any scale. A path both stroked and filled lands in both lists.
    void keep(const QPainterPath& path, bool fillable) {
        if (pen_.style() != Qt::NoPen && isInk(pen_.color())) {
            const qreal scale = qSqrt(qAbs(transform_.determinant()));
            const qreal width = pen_.widthF() > 0 ? pen_.widthF() * scale : 1;
            owner_.strokes_.push_back({transform_.map(path), width});
        }
        if (fillable && brush_.style() != Qt::NoBrush && isInk(brush_.color()))
            owner_.areas_.push_back(transform_.map(path));
    }

    // The Recorder owns this engine through a unique_ptr, so the engine never outlives the
    // reference.
    Recorder& owner_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

Recorder::Recorder(QSize size) : size_(size), engine_(std::make_unique<RecordingEngine>(*this)) {}

Recorder::~Recorder() = default;

QPaintEngine* Recorder::paintEngine() const { return engine_.get(); }

// Sizes are in pixels at 96 dpi with a pixel ratio of 1, so logical and device pixels agree.
// Millimetres follow at 25.4/96 per pixel: 420 wide gives 111.125, rounded to 111.
int Recorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmWidthMM: return qRound(size_.width() * 25.4 / 96);
    case PdmHeightMM: return qRound(size_.height() * 25.4 / 96);
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}

namespace {

// A segment counts if either end lies in the box or if it crosses any of the four edges. This
// covers segments wholly inside the box as well as segments passing through it.
bool segmentMeetsBox(const QLineF& segment, const QRectF& box) {
    if (box.contains(segment.p1()) || box.contains(segment.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges)
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// Rounds the box's center, so a box spanning 100,70 to 140,90 reads "(120, 80)".
QString where(const QRectF& box) {
    return QStringLiteral("(%1, %2)").arg(qRound(box.center().x())).arg(qRound(box.center().y()));
}

// The box grows by the margin plus half the pen width; with margin 2 and width 3 it grows 3.5 each
// way. The padded bounds check rejects far paths cheaply. Each subpath is then flattened into line
// segments, so curves are tested by their chords.
bool touchesLine(const DrawnStroke& s, const QRectF& box, qreal margin) {
    const qreal reach = margin + s.width / 2;
    const QRectF zone = box.adjusted(-reach, -reach, reach, reach);
    // A straight line's bounds have no height or width, which intersects()
    // would never count.
    if (!s.path.controlPointRect().adjusted(-1, -1, 1, 1).intersects(zone)) return false;
    for (const QPolygonF& run : s.path.toSubpathPolygons())
        for (int k = 1; k < run.size(); ++k)
            if (segmentMeetsBox(QLineF(run[k - 1], run[k]), zone)) return true;
    return false;
}

QRectF grown(const QRectF& box, qreal margin) { return box.adjusted(-margin, -margin, margin, margin); }

QString span(const QRectF& r) {
    return QStringLiteral("%1,%2 to %3,%4")
        .arg(qRound(r.left()))
        .arg(qRound(r.top()))
        .arg(qRound(r.right()))
        .arg(qRound(r.bottom()));
}

}  // namespace

bool lineTouches(const QLineF& line, qreal width, const QRectF& box, qreal margin) {
    const qreal reach = margin + width / 2;
    return segmentMeetsBox(line, box.adjusted(-reach, -reach, reach, reach));
}

// A negative textMargin, the default, means texts keep the same margin as everything else. Texts
// reserved but not yet painted count as well.
bool Recorder::isClear(const QRectF& box, qreal margin, qreal textMargin) const {
    for (const DrawnText& t : texts_)
        if (grown(box, textMargin < 0 ? margin : textMargin).intersects(t.box)) return false;
    for (const DrawnStroke& s : strokes_)
        if (touchesLine(s, box, margin)) return false;
    for (const QPainterPath& area : areas_)
        if (area.intersects(grown(box, margin))) return false;
    return true;
}

// Each pair of texts is compared once, later against earlier, and only the earlier box is grown.
// Each text reports at most one line clash and one area clash, because both loops stop at the
// first hit. The output follows painting order.
QStringList clashes(const Recorder& drawing, qreal margin) {
    QStringList found;
    const std::vector<DrawnText>& texts = drawing.texts();
    for (size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (grown(t.box, margin).intersects(texts[j].box))
                found << QStringLiteral("'%1' touches '%2' at %3").arg(t.text, texts[j].text, where(t.box));
        for (const DrawnStroke& s : drawing.strokes()) {
            if (touchesLine(s, t.box, margin)) {
                found << QStringLiteral("'%1' touches a line at %2 (line within %3)")
                             .arg(t.text, where(t.box), span(s.path.controlPointRect()));
                break;
            }
        }
        for (const QPainterPath& area : drawing.inkedAreas()) {
            if (area.intersects(grown(t.box, margin))) {
                found << QStringLiteral("'%1' lies on ink at %2").arg(t.text, where(t.box));
                break;
            }
        }
    }
    return found;
}

}  // namespace veltrace::draw
