#pragma once
// Drafting pieces shared by every diagram: pens, dimension lines, labels and
// the car seen from above, the side and behind. Units are the diagram's own
// (about one pixel at natural size); everything scales with the painter.

#include <QPainter>
#include <QSizeF>
#include <functional>
#include <optional>
#include <vector>
#include <QPointF>
#include <QRectF>
#include <QString>

class QWidget;

namespace veltrace::draw {

// Runs `paint` in a box of `natural` size scaled, without distortion, to
// fit centred in `target` on a white ground, clipped to it. No text comes
// out smaller than `minTextPixels` device pixels, however small the box.
void paintFitted(QPainter& p, const QRectF& target, const QSizeF& natural,
                 const std::function<void(QPainter&)>& paint, qreal minTextPixels = 0);

// The pixel size of a widget's text: what its diagram's text must not go below.
qreal smallestTextOf(const QWidget* widget);

// Line weights.
constexpr qreal kHeavy = 2.2;
constexpr qreal kBody = 1.6;
constexpr qreal kThin = 1.0;
// Text sizes.
constexpr qreal kLetterPx = 14;
constexpr qreal kTextPx = 11;

QPen pen(qreal width = kBody, Qt::PenStyle style = Qt::SolidLine);
QPen phantomPen();     // hidden or ghosted outlines
QPen centerlinePen();  // long-short dashes
// At least the floor paintFitted() sets for small drawings.
QFont font(qreal pixels, bool bold = false);

// A filled arrowhead whose tip is `tip`, pointing away from `from`.
void arrowHead(QPainter& p, QPointF tip, QPointF from, qreal size = 8);

// A dimension line with an arrowhead at both ends and `letter` in a gap of
// the line at `at` (0 = at a, 1 = at b; the middle by default); beside the
// line when it is too short to hold the letter between its arrowheads.
// A non-zero `aside` moves the letter off the line by that much.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, qreal at = 0.5,
               QPointF aside = QPointF());
// A thick link drawn as a hollow bar, as arms and rods are.
void hollowBar(QPainter& p, QPointF a, QPointF b, qreal width);
// A witness line from the measured feature out to a dimension line.
void extension(QPainter& p, QPointF from, QPointF to);
// An angle dimension: an arc about `center` from angle `fromDeg` to `toDeg`
// (degrees, counter-clockwise, 0 pointing right), arrowheads on both ends.
void angleDimension(QPainter& p, QPointF center, qreal radius, qreal fromDeg, qreal toDeg,
                    const QString& letter);

// Where tag() puts the glyphs of `text` centred on `at`.
QRectF letterBox(const QString& text, QPointF at, qreal pixels = kLetterPx, bool bold = true);
// Text centred on `at` over a white patch so that lines behind stay readable.
void tag(QPainter& p, QPointF at, const QString& text, qreal pixels = kLetterPx, bool bold = true);
// Plain text whose glyphs are centred on `at`, no patch.
void label(QPainter& p, QPointF at, const QString& text, qreal pixels = kTextPx, bool bold = false);
// Plain text on one side of `at`, its nearer edge there: it grows away from
// what it names however large the text comes out.
enum class Side { Left, Right, Above, Below };
void beside(QPainter& p, QPointF at, Side side, const QString& text, qreal pixels = kTextPx,
            bool bold = false);
// A place a word may stand: `at` is the point of its glyphs' box that
// `align` names (Qt::AlignLeft: its left edge; centred when not said). With
// a `leader` a thin line runs from the word to that point.
struct Spot {
    Spot() = default;
    Spot(QPointF point, Qt::Alignment alignment = Qt::AlignCenter, std::optional<QPointF> to = std::nullopt)
        : at(point), align(alignment), leader(to) {}
    QPointF at;
    Qt::Alignment align = Qt::AlignCenter;
    std::optional<QPointF> leader;
};
// Plain text at the first of `spots` where it stands inside the picture,
// clear of all of the drawing's lines and of the words placed before it.
// Only inside paintFitted(), which sketches the drawing first to find out;
// elsewhere at the first spot.
void placedLabel(QPainter& p, const QString& text, const std::vector<Spot>& spots,
                 qreal pixels = kTextPx, bool bold = false);
// Plain text centred on `at`, no patch.
void text(QPainter& p, QPointF at, const QString& text, qreal pixels = kTextPx, bool bold = false);
// A point of interest: a small ring with a dot.
void pointMark(QPainter& p, QPointF at, qreal radius = 3.5);

void centerline(QPainter& p, QPointF a, QPointF b);
// The floor seen edge-on, hatched below.
void ground(QPainter& p, qreal y, qreal x1, qreal x2);
// A coil spring (or coilover) between two points.
void coilSpring(QPainter& p, QPointF a, QPointF b, qreal width, int turns);
// A bathroom-style scale pad seen from above.
void scalePad(QPainter& p, QRectF r);
// A scale seen from the side, `r` being its box.
void scaleSide(QPainter& p, QRectF r);
// An arrow from `tail` to `tip` with "FRONT" beyond its tail.
void frontArrow(QPainter& p, QPointF tip, QPointF tail);
// What frontArrow() covers, its word included.
QRectF frontArrowBounds(QPointF tip, QPointF tail);
// A dimension parallel to a-b, pushed out sideways by `offset` (positive to
// the left of a->b on screen), with witness lines from a and b.
void alignedDimension(QPainter& p, QPointF a, QPointF b, qreal offset, const QString& letter);

// The car from above, front towards the top of the picture. The car's right
// is the picture's right.
struct TopCar {
    qreal centerX = 200;
    qreal frontAxleY = 80;
    qreal rearAxleY = 300;
    qreal frontHalfTrack = 70;  // tire centre to centerline
    qreal rearHalfTrack = 72;
    qreal tireWidth = 26;
    qreal tireLength = 52;
};
void carTop(QPainter& p, const TopCar& car, bool drawTires = true, bool drawAxles = true);
QPointF tireCenter(const TopCar& car, bool front, bool right);
QRectF tireRect(const TopCar& car, bool front, bool right);

// The car from its left side, front towards the picture's left; `groundY`
// is where the tires stand.
struct SideCar {
    qreal frontAxleX = 90;
    qreal rearAxleX = 330;
    qreal groundY = 220;
    qreal wheelRadius = 34;
    qreal rearOverhang = 1.35;  // body behind the rear axle, in wheel radii
};
void carSide(QPainter& p, const SideCar& car);
void wheelSide(QPainter& p, QPointF center, qreal radius);

// A tire seen from the front or the back: a rounded box standing on `groundY`.
void tireEnd(QPainter& p, qreal centerX, qreal groundY, qreal width, qreal height);

// A solid rear axle seen from behind: both tires, the tube with its
// differential, and above it the frame rails end-on (between `railInner`
// and `railOuter` either side of `cx`) joined by a crossmember.
struct RearEnd {
    qreal cx = 210;
    qreal groundY = 250;
    qreal halfTrack = 150;
    qreal axleY = 190;
    qreal tireHeight = 120;
    qreal railTop = 118;
    qreal railInner = 42;
    qreal railOuter = 76;
};
void rearEnd(QPainter& p, const RearEnd& r);

}  // namespace veltrace::draw
