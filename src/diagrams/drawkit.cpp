/*
 * Drafting helpers that draw pens, dimensions, words and car outlines with a QPainter in the
 * drawing's own units. For the length of one call, paintFitted() sets three pieces of file-wide
 * state: the text floor that font() reads, the drawing box that frontArrow() reads, and the word
 * plan that placedLabel() reads. It restores the caller's values afterwards, so calls can nest. It
 * runs the drawing callback twice: first into a Recorder, where placedLabel() only records
 * requests, and then WordPlan::choose() picks a spot for each request. The second, scaled pass on
 * the real painter hands those spots out in call order, so the callback must make the same
 * placedLabel() calls in the same order on both passes.
 */
#include "diagrams/drawkit.h"

#include "diagrams/diagrams.h"
#include "diagrams/recorder.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QWidget>
#include <QLineF>
#include <QPainterPath>
#include <QtMath>

namespace veltrace::draw {

namespace {
// The smallest text size, in the drawing's own units, while a drawing is
// being painted small.
qreal g_textFloor = 0;
// The drawing's own box while it is painted by paintFitted(); empty elsewhere.
QRectF g_box;

// Clear room kept around a placed word, in the drawing's units.
constexpr qreal kWordRoom = 2;

// Measures the glyph box at the origin, then moves it so that the edge `align` names sits on
// spot.at; an axis with neither flag set is centred. For example, AlignRight with at (100, 50) and
// a 40 by 10 box gives a left edge of 60 and a top of 45. If both left and right are set, left
// wins.
QRectF boxAt(const QString& text, const Spot& spot, qreal pixels, bool bold) {
    QRectF box = letterBox(text, QPointF(), pixels, bold);
    if (spot.align & Qt::AlignLeft)
        box.moveLeft(spot.at.x());
    else if (spot.align & Qt::AlignRight)
        box.moveRight(spot.at.x());
    else
        box.moveLeft(spot.at.x() - box.width() / 2);
    if (spot.align & Qt::AlignTop)
        box.moveTop(spot.at.y());
    else if (spot.align & Qt::AlignBottom)
        box.moveBottom(spot.at.y());
    else
        box.moveTop(spot.at.y() - box.height() / 2);
    return box;
}

// From just off the word's box towards what it names.
QLineF leaderLine(const QRectF& box, QPointF to) {
    // The word's box is grown by 3 units, and the clamp picks the point of that grown box nearest
    // the target. With a box (0, 0, 40, 10) and a target (60, 5), the line starts at (43, 5). A
    // target inside the grown box gives a zero-length line.
    const QRectF off = box.adjusted(-3, -3, 3, 3);
    const QPointF from(std::clamp(to.x(), off.left(), off.right()), std::clamp(to.y(), off.top(), off.bottom()));
    return QLineF(from, to);
}

// Where each placedLabel() of a drawing goes: found on a first, sketching
// pass of the drawing and used, in the same order, on the second.
struct WordPlan {
    // The arguments of one placedLabel() call, kept from the sketching pass until choose() runs.
    struct Request {
        QString text;
        std::vector<Spot> spots;
        qreal pixels;
        bool bold;
    };
    // True until choose() has run; while it is true, placedLabel() records requests and draws
    // nothing.
    bool sketching = true;
    std::vector<Request> requests;
    // One spot per request in request order; `next` walks through it during the real pass.
    std::vector<Spot> chosen;
    size_t next = 0;

    // Settles the requests one at a time in call order, so an earlier word gets first claim on its
    // spots and later words must avoid it. A spot counts only when its box lies wholly inside
    // `area`.
    void choose(Recorder& sketch, const QRectF& area) {
        // Leader lines of the words already settled; each later box must keep kWordRoom away from
        // them.
        std::vector<QLineF> leaders;
        for (const Request& r : requests) {
            // With no spot clear of everything, the first that at least
            // stays whole and off the other words rather than cut off.
            std::optional<Spot> pick, whole;
            for (const Spot& spot : r.spots) {
                const QRectF box = boxAt(r.text, spot, r.pixels, r.bold);
                if (!area.contains(box))
                    continue;
                // Every word the sketch holds is tested against this box grown by kWordRoom on
                // each side.
                bool offWords = true;
                for (const DrawnText& t : sketch.texts())
                    offWords = offWords && !box.adjusted(-kWordRoom, -kWordRoom, kWordRoom, kWordRoom).intersects(t.box);
                // Only the first spot that is inside and off the words is kept as the fallback.
                if (offWords && !whole)
                    whole = spot;
                // Clear also needs the recorder's isClear() to accept the box against the drawing
                // itself.
                bool clear = offWords && sketch.isClear(box, kWordRoom);
                for (const QLineF& l : leaders)
                    clear = clear && !lineTouches(l, kThin, box, kWordRoom);
                // This spot's own leader must not cross any word already present either.
                if (clear && spot.leader) {
                    const QLineF line = leaderLine(box, *spot.leader);
                    for (const DrawnText& t : sketch.texts())
                        clear = clear && !lineTouches(line, kThin, t.box, kWordRoom);
                }
                if (clear) {
                    pick = spot;
                    break;
                }
            }
            // Falls back in this order: a clear spot, then the first spot that is whole and off
            // the words, then the first spot listed even if it is cut off. With no spots at all it
            // uses a default Spot, which boxAt() centres on the origin.
            const Spot chosenSpot = pick ? *pick : whole ? *whole : r.spots.empty() ? Spot() : r.spots.front();
            const QRectF box = boxAt(r.text, chosenSpot, r.pixels, r.bold);
            // Reserved in the sketch before the next request is weighed, so later requests see
            // this word.
            sketch.reserve(r.text, box);
            if (chosenSpot.leader)
                leaders.push_back(leaderLine(box, *chosenSpot.leader));
            chosen.push_back(chosenSpot);
        }
    }
};
// The plan of the paintFitted() call in progress, or null outside one.
WordPlan* g_words = nullptr;
}  // namespace

// Gets the placement rect from fittedRect() and derives the drawing-to-device scale from its
// width. The callback is then run once into a recorder and once, scaled, on `p`.
void paintFitted(QPainter& p, const QRectF& target, const QSizeF& natural,
                 const std::function<void(QPainter&)>& paint, qreal minTextPixels) {
    QRectF fitted = fittedRect(target, natural);
    // Nothing is painted when the fitted rect is empty, and the shared state is left as it was.
    if (fitted.isEmpty())
        return;
    // Device pixels per drawing unit: a 400-unit-wide drawing fitted into 200 pixels gives 0.5.
    const qreal scale = fitted.width() / natural.width();
    const qreal outerFloor = g_textFloor;
    const QRectF outerBox = g_box;
    // The floor is held in drawing units, so it scales back to `minTextPixels` on screen. For
    // example, 12 pixels at scale 0.5 gives a floor of 24 units, which paints 12 pixels tall. A
    // negative request is lifted to 0.
    g_textFloor = qMax<qreal>(0, minTextPixels / scale);
    g_box = QRectF(QPointF(0, 0), natural);
    // The outer plan, floor and box are kept so that a paintFitted() nested inside another's
    // callback hands them back when it ends.
    WordPlan* outerWords = g_words;
    WordPlan words;
    g_words = &words;
    {
        // The sketch is sized to the natural box, rounded up to whole units.
        Recorder sketch(QSize(qCeil(natural.width()), qCeil(natural.height())));
        {
            // The painter is scoped so that it has finished with the sketch before choose() reads
            // it.
            QPainter q(&sketch);
            paint(q);
        }
        words.choose(sketch, QRectF(QPointF(0, 0), natural));
        // From here on placedLabel() draws, taking the chosen spots in turn.
        words.sketching = false;
    }
    p.save();
    // The white ground covers only the fitted rect; what lies outside it in `target` is left as it
    // was.
    p.fillRect(fitted, Qt::white);
    // Intersected with any clip already set, so an enclosing clip still holds.
    p.setClipRect(fitted, Qt::IntersectClip);
    p.translate(fitted.topLeft());
    // Maps the natural box onto the fitted rect, its origin at the rect's top-left.
    p.scale(fitted.width() / natural.width(), fitted.height() / natural.height());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    paint(p);
    p.restore();
    // Restored after the real pass; everything above the restore needs these values.
    g_textFloor = outerFloor;
    g_box = outerBox;
    g_words = outerWords;
}

// Uses the pixel size Qt reports for the widget's font as the text floor.
qreal smallestTextOf(const QWidget* widget) { return QFontInfo(widget->font()).pixelSize(); }

QPen pen(qreal width, Qt::PenStyle style) {
    QPen result(Qt::black, width, style, Qt::RoundCap, Qt::RoundJoin);
    return result;
}

QPen phantomPen() {
    QPen result(Qt::black, kThin, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // The dash lengths are in multiples of the pen width: 5 on and 3 off.
    result.setDashPattern({5, 3});
    return result;
}

QPen centerlinePen() {
    QPen result(Qt::black, kThin, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // A long dash of 14, a gap of 3, a short dash of 3 and a gap of 3, repeating.
    result.setDashPattern({14, 3, 3, 3});
    return result;
}

QFont font(qreal pixels, bool bold) {
    QFont f;
    // Families are tried in this order, with the sans-serif style hint behind them.
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"),
                   QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    // Rounded up to the floor: rounded down it would come out under it.
    f.setPixelSize(std::max({1, qRound(pixels), qCeil(g_textFloor - 1e-6)}));
    f.setBold(bold);
    // Glyphs must scale with the painter, not snap to device pixels.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, qreal size) {
    // Runs from the tip back towards `from`; a zero-length span has no direction, so no head is
    // drawn.
    QLineF back(tip, from);
    if (back.length() < 1e-9)
        return;
    QLineF unit = back.unitVector();
    QPointF dir = (unit.p2() - unit.p1()) * size;
    // Half-width is 0.33 of the length, so a size-8 head is 8 long and about 5.3 wide.
    QPointF normal(-dir.y() * 0.33, dir.x() * 0.33);
    QPolygonF head({tip, tip + dir + normal, tip + dir - normal});
    p.save();
    p.setPen(pen(kThin));
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.restore();
}

namespace {

// Where segment a-b runs inside `box`, as parameters 0..1 along it.
bool spanInside(QPointF a, QPointF b, const QRectF& box, qreal& t0, qreal& t1) {
    t0 = 0;
    t1 = 1;
    const QPointF d = b - a;
    const qreal edges[4][2] = {{-d.x(), a.x() - box.left()},
                               {d.x(), box.right() - a.x()},
                               {-d.y(), a.y() - box.top()},
                               {d.y(), box.bottom() - a.y()}};
    for (const auto& e : edges) {
        if (qAbs(e[0]) < 1e-12) {
            if (e[1] < 0) return false;
            continue;
        }
        const qreal t = e[1] / e[0];
        if (e[0] < 0)
            t0 = qMax(t0, t);
        else
            t1 = qMin(t1, t);
    }
    return t0 < t1;
}

}  // namespace

// Room left between a letter's glyphs and the line it labels.
constexpr qreal kLetterGap = 3;

void dimension(QPainter& p, QPointF a, QPointF b, const QString& letter, qreal at, QPointF aside) {
    const qreal length = QLineF(a, b).length();
    // Each arrowhead is 8 long, or a third of a shorter line; a 30-unit line has a third of 10, so
    // it gets heads of 8.
    const qreal head = qMin<qreal>(8, length / 3);
    QPointF mid = a + (b - a) * at + aside;
    // With both ends at 1, the line is drawn whole from a to b and no second piece is drawn.
    qreal t0 = 1, t1 = 1;
    if (!letter.isEmpty() && aside.isNull()) {
        const QRectF box = letterBox(letter, mid);
        const QRectF gap = box.adjusted(-kLetterGap, -kLetterGap, kLetterGap, kLetterGap);
        // The letter's box grown by kLetterGap marks the gap. If the piece left on either side of
        // it is shorter than an arrowhead plus 1, the letter moves. For example, a 30-unit line
        // with a 16-unit gap centred on it leaves 7 units a side, which is under 9.
        if (spanInside(a, b, gap, t0, t1) && (t0 * length < head + 1 || (1 - t1) * length < head + 1)) {
            // Too short for the letter between its arrowheads: the letter
            // goes beside the line, right of an upright one, above a level one.
            t0 = t1 = 1;
            const bool upright = qAbs(b.y() - a.y()) > qAbs(b.x() - a.x());
            mid = (a + b) / 2 + (upright ? QPointF(box.width() / 2 + kLetterGap + 3, 0)
                                         : QPointF(0, -box.height() / 2 - kLetterGap - 3));
        } else if (t0 >= t1) {
            t0 = t1 = 1;
        }
    }
    p.save();
    p.setPen(pen(kThin));
    // The first piece stops where the gap begins; the second piece is drawn only when there is a
    // gap.
    p.drawLine(a, a + (b - a) * t0);
    if (t1 < 1)
        p.drawLine(a + (b - a) * t1, b);
    // Both heads point outward, each tip on its own end.
    arrowHead(p, a, b, head);
    arrowHead(p, b, a, head);
    p.restore();
    if (!letter.isEmpty())
        tag(p, mid, letter);
}

// A black stroke 2.6 wider than `width` is drawn with a white stroke of `width` over it, which
// leaves a 1.3-unit outline on each side.
void hollowBar(QPainter& p, QPointF a, QPointF b, qreal width) {
    p.save();
    p.setPen(pen(width + 2.6));
    p.drawLine(a, b);
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.restore();
}

void extension(QPainter& p, QPointF from, QPointF to) {
    p.save();
    QPen thin = pen(0.8);
    p.setPen(thin);
    p.drawLine(from, to);
    p.restore();
}

// drawArc takes sixteenths of a degree. onArc subtracts the sine because screen y grows downward
// while the angles run counter-clockwise.
void angleDimension(QPainter& p, QPointF center, qreal radius, qreal fromDeg, qreal toDeg,
                    const QString& letter) {
    QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    auto onArc = [&](qreal deg) {
        qreal r = qDegreesToRadians(deg);
        return QPointF(center.x() + radius * qCos(r), center.y() - radius * qSin(r));
    };
    p.save();
    p.setPen(pen(kThin));
    p.setBrush(Qt::NoBrush);
    p.drawArc(box, qRound(fromDeg * 16), qRound((toDeg - fromDeg) * 16));
    // Each arrowhead points back along the arc by a third of the sweep, at most 12 degrees, signed
    // with the direction. A sweep from 0 to 30 degrees gives a step of 10.
    qreal step = (toDeg > fromDeg ? 1 : -1) * qMin<qreal>(12, qAbs(toDeg - fromDeg) / 3);
    arrowHead(p, onArc(fromDeg), onArc(fromDeg + step), 7);
    arrowHead(p, onArc(toDeg), onArc(toDeg - step), 7);
    p.restore();
    qreal mid = qDegreesToRadians((fromDeg + toDeg) / 2);
    // The letter sits 12 units outside the arc, halfway through the sweep.
    tag(p, QPointF(center.x() + (radius + 12) * qCos(mid), center.y() - (radius + 12) * qSin(mid)),
        letter);
}

QRectF letterBox(const QString& text, QPointF at, qreal pixels, bool bold) {
    // The box is the tight ink box of the glyphs, not the line height, so centring it centres the
    // visible letters.
    QRectF glyphs = QFontMetricsF(font(pixels, bold)).tightBoundingRect(text);
    glyphs.moveCenter(at);
    return glyphs;
}

void tag(QPainter& p, QPointF at, const QString& text, qreal pixels, bool bold) {
    p.save();
    p.setFont(font(pixels, bold));
    // The glyphs themselves, not the line height, are centred on `at`.
    const QRectF ink = QFontMetricsF(p.font()).tightBoundingRect(text);
    const QRectF box = letterBox(text, at, pixels, bold);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The patch reaches 2 units past the ink on every side.
    p.drawRect(box.adjusted(-2, -2, 2, 2));
    p.setPen(Qt::black);
    // tightBoundingRect is relative to the baseline origin, so subtracting its top-left puts the
    // ink's top-left exactly on the box's top-left.
    p.drawText(box.topLeft() - ink.topLeft(), text);
    p.restore();
}

void label(QPainter& p, QPointF at, const QString& words, qreal pixels, bool bold) {
    p.save();
    p.setFont(font(pixels, bold));
    const QRectF ink = QFontMetricsF(p.font()).tightBoundingRect(words);
    p.setPen(Qt::black);
    p.drawText(letterBox(words, at, pixels, bold).topLeft() - ink.topLeft(), words);
    p.restore();
}

void beside(QPainter& p, QPointF at, Side side, const QString& words, qreal pixels, bool bold) {
    // Shifts the centre by half the text's width or height, so the edge facing `at` lands on it.
    const QRectF box = letterBox(words, QPointF(), pixels, bold);
    QPointF centre = at;
    switch (side) {
    case Side::Left: centre.rx() -= box.width() / 2; break;
    case Side::Right: centre.rx() += box.width() / 2; break;
    case Side::Above: centre.ry() -= box.height() / 2; break;
    case Side::Below: centre.ry() += box.height() / 2; break;
    }
    label(p, centre, words, pixels, bold);
}

void placedLabel(QPainter& p, const QString& words, const std::vector<Spot>& spots, qreal pixels, bool bold) {
    // During the sketch, only the request is recorded; the words appear only on the real pass.
    if (g_words && g_words->sketching) {
        g_words->requests.push_back({words, spots, pixels, bold});
        return;
    }
    // Without a plan, or once the plan's spots have all been used, the first spot listed is taken.
    Spot spot = spots.empty() ? Spot() : spots.front();
    if (g_words && g_words->next < g_words->chosen.size())
        spot = g_words->chosen[g_words->next++];
    const QRectF box = boxAt(words, spot, pixels, bold);
    // Drawn at the box's centre so that the box boxAt() placed and the glyphs coincide.
    label(p, box.center(), words, pixels, bold);
    if (spot.leader) {
        const QLineF line = leaderLine(box, *spot.leader);
        p.save();
        p.setPen(pen(kThin));
        p.drawLine(line);
        p.restore();
        // The head sits on the target, pointing at it from the word's side.
        arrowHead(p, line.p2(), line.p1(), 6);
    }
}

void text(QPainter& p, QPointF at, const QString& words, qreal pixels, bool bold) {
    p.save();
    p.setFont(font(pixels, bold));
    p.setPen(Qt::black);
    // The words are centred in a box 600 units wide and twice `pixels` tall around `at`.
    QRectF box(at.x() - 300, at.y() - pixels, 600, 2 * pixels);
    p.drawText(box, Qt::AlignCenter, words);
    p.restore();
}

void pointMark(QPainter& p, QPointF at, qreal radius) {
    p.save();
    p.setPen(pen(kThin));
    p.setBrush(Qt::white);
    p.drawEllipse(at, radius, radius);
    p.setBrush(Qt::black);
    // The inner dot has 0.4 of the ring's radius.
    p.drawEllipse(at, radius * 0.4, radius * 0.4);
    p.restore();
}

void centerline(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(centerlinePen());
    p.drawLine(a, b);
    p.restore();
}

void ground(QPainter& p, qreal y, qreal x1, qreal x2) {
    p.save();
    p.setPen(pen(kBody));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.setPen(pen(0.7));
    // A hatch stroke every 9 units, starting 4 in, each slanting 6 down and to the left.
    for (qreal x = x1 + 4; x < x2; x += 9)
        p.drawLine(QPointF(x, y), QPointF(x - 6, y + 6));
    p.restore();
}

void coilSpring(QPainter& p, QPointF a, QPointF b, qreal width, int turns) {
    QLineF axis(a, b);
    qreal length = axis.length();
    if (length < 1e-9)
        return;
    p.save();
    p.translate(a);
    p.rotate(-90 - axis.angle());  // local +y now runs from a to b
    p.setPen(pen(kBody));
    // A straight lead of 8% of the length at each end, at most 6 units.
    qreal end = qMin<qreal>(length * 0.08, 6);
    // Seats at both ends.
    p.drawLine(QPointF(-width * 0.65, 0), QPointF(width * 0.65, 0));
    p.drawLine(QPointF(-width * 0.65, length), QPointF(width * 0.65, length));
    QPainterPath coil;
    coil.moveTo(0, 0);
    coil.lineTo(0, end);
    int half = turns * 2;
    // The half-turns share the length between the leads evenly. With a length of 100 and 4 turns
    // there are 8 half-turns of (100 - 12) / 8 = 11, so the first vertex is at 6 + 5.5 = 11.5.
    qreal pitch = (length - 2 * end) / half;
    for (int i = 0; i < half; ++i) {
        // Half-turns alternate right and left of the axis, each vertex halfway along its
        // half-turn.
        qreal x = (i % 2 == 0) ? width / 2 : -width / 2;
        coil.lineTo(x, end + pitch * (i + 0.5));
    }
    coil.lineTo(0, length - end);
    coil.lineTo(0, length);
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);
    p.restore();
}

void scalePad(QPainter& p, QRectF r) {
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(pen(0.7));
    // An inner plate inset 5 units from the rounded outline.
    p.drawRect(r.adjusted(5, 5, -5, -5));
    p.restore();
}

void scaleSide(QPainter& p, QRectF r) {
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(pen(0.7));
    p.drawLine(QPointF(r.left() + 4, r.top() + r.height() / 2),
               QPointF(r.right() - 4, r.top() + r.height() / 2));
    p.restore();
}

namespace {

// Where frontArrow() puts its word: beyond the tail, clear of it.
QRectF frontWord(QPointF tip, QPointF tail) {
    // The unit vector runs from the tail towards the tip, so the word goes on the far side of the
    // tail.
    QLineF away(tail, tip);
    QPointF unit = (away.unitVector().p2() - away.unitVector().p1());
    QRectF box = letterBox(QStringLiteral("FRONT"), QPointF(), 10, true);
    // The reach is half the word's size along the arrow's dominant axis, plus 5 units. A level
    // arrow therefore clears the word by its half-width and an upright one by its half-height.
    const qreal reach = (qAbs(unit.x()) > qAbs(unit.y()) ? box.width() : box.height()) / 2 + 5;
    box.moveCenter(tail - unit * reach);
    return box;
}

}  // namespace

// Inside paintFitted(), the arrow and its word are shifted together until they lie 4 units inside
// the drawing box. For example, bounds starting at x -10 are moved right by 14. Each axis corrects
// only one side, so bounds wider than the room keep their left or top edge in.
void frontArrow(QPainter& p, QPointF tip, QPointF tail) {
    // Moved in to stay whole in the picture however large its word comes out.
    if (!g_box.isEmpty()) {
        const QRectF room = g_box.adjusted(4, 4, -4, -4);
        const QRectF bounds = frontArrowBounds(tip, tail);
        QPointF shift(0, 0);
        if (bounds.left() < room.left()) shift.rx() = room.left() - bounds.left();
        else if (bounds.right() > room.right()) shift.rx() = room.right() - bounds.right();
        if (bounds.top() < room.top()) shift.ry() = room.top() - bounds.top();
        else if (bounds.bottom() > room.bottom()) shift.ry() = room.bottom() - bounds.bottom();
        tip += shift;
        tail += shift;
    }
    p.save();
    p.setPen(pen(kThin));
    p.drawLine(tip, tail);
    arrowHead(p, tip, tail, 8);
    p.restore();
    label(p, frontWord(tip, tail).center(), QStringLiteral("FRONT"), 10, true);
}

QRectF frontArrowBounds(QPointF tip, QPointF tail) {
    // The word's box joined with the box spanned by the arrow's two ends.
    return frontWord(tip, tail).united(QRectF(tip, tail).normalized());
}

void alignedDimension(QPainter& p, QPointF a, QPointF b, qreal offset, const QString& letter) {
    QLineF line(a, b);
    if (line.length() < 1e-9)
        return;
    QPointF unit = line.unitVector().p2() - line.unitVector().p1();
    // For a = (0, 0) and b = (100, 0), the normal is (0, -1). An offset of 20 then puts the
    // dimension at y -20, with witness lines from y -3 to y -24.
    QPointF normal(unit.y(), -unit.x());  // left of a->b with y pointing down
    QPointF shift = normal * offset;
    // The witness lines start 3 units off the feature and run 4 units past the dimension line, on
    // the offset's side.
    QPointF overshoot = normal * (offset > 0 ? 4 : -4);
    extension(p, a + normal * (offset > 0 ? 3 : -3), a + shift + overshoot);
    extension(p, b + normal * (offset > 0 ? 3 : -3), b + shift + overshoot);
    dimension(p, a + shift, b + shift, letter);
}

QPointF tireCenter(const TopCar& car, bool front, bool right) {
    // Each tire is centred half a track left or right of centerX, at its axle's y.
    qreal half = front ? car.frontHalfTrack : car.rearHalfTrack;
    return QPointF(car.centerX + (right ? half : -half), front ? car.frontAxleY : car.rearAxleY);
}

QRectF tireRect(const TopCar& car, bool front, bool right) {
    QPointF c = tireCenter(car, front, right);
    // The width runs across the car and the length along it, both centred on the tire.
    return QRectF(c.x() - car.tireWidth / 2, c.y() - car.tireLength / 2, car.tireWidth,
                  car.tireLength);
}

void carTop(QPainter& p, const TopCar& car, bool drawTires, bool drawAxles) {
    const qreal cx = car.centerX;
    const qreal wheelbase = car.rearAxleY - car.frontAxleY;
    // The body stays 4 units inside the inner tire edge of the narrower track. The defaults give
    // min(70, 72) - 13 - 4 = 53, with the nose narrowed to 0.55 of that.
    const qreal bodyHalf = qMin(car.frontHalfTrack, car.rearHalfTrack) - car.tireWidth / 2 - 4;
    const qreal noseHalf = bodyHalf * 0.55;
    // The body reaches 0.9 of a tire length beyond each axle, and 6 units more at the front for
    // the nose.
    const qreal top = car.frontAxleY - car.tireLength * 0.9 - 6;
    const qreal bottom = car.rearAxleY + car.tireLength * 0.9;

    QPainterPath body;
    // Traced clockwise: the rounded nose, the right side from just behind the front axle, the
    // rounded rear corners, then the left side back up.
    body.moveTo(cx - noseHalf, top + 8);
    body.quadTo(cx, top - 4, cx + noseHalf, top + 8);
    body.lineTo(cx + bodyHalf, car.frontAxleY + car.tireLength * 0.6);
    body.lineTo(cx + bodyHalf, bottom - 6);
    body.quadTo(cx + bodyHalf, bottom, cx + bodyHalf - 8, bottom);
    body.lineTo(cx - bodyHalf + 8, bottom);
    body.quadTo(cx - bodyHalf, bottom, cx - bodyHalf, bottom - 6);
    body.lineTo(cx - bodyHalf, car.frontAxleY + car.tireLength * 0.6);
    body.closeSubpath();
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawPath(body);

    // Cockpit opening and roll cage hint, a little left of centre.
    p.setPen(pen(kThin));
    // The cockpit and seat are sized from the wheelbase and body width, so they scale with the
    // car.
    QRectF cockpit(cx - bodyHalf * 0.8, car.frontAxleY + wheelbase * 0.42, bodyHalf * 1.1,
                   wheelbase * 0.34);
    p.drawRoundedRect(cockpit, 8, 8);
    QPointF seat(cockpit.center().x() - bodyHalf * 0.1, cockpit.center().y() + wheelbase * 0.05);
    p.drawEllipse(seat, bodyHalf * 0.22, bodyHalf * 0.22);
    // Axles as thin lines across the car.
    if (drawAxles) {
        p.setPen(pen(0.8, Qt::DotLine));
        p.drawLine(tireCenter(car, true, false), tireCenter(car, true, true));
        p.drawLine(tireCenter(car, false, false), tireCenter(car, false, true));
    }
    p.restore();

    // The tires are drawn after the body so they lie over its sides.
    if (!drawTires)
        return;
    p.save();
    for (bool front : {true, false}) {
        for (bool right : {false, true}) {
            QRectF r = tireRect(car, front, right);
            p.setPen(pen(kBody));
            p.setBrush(Qt::white);
            p.drawRoundedRect(r, 5, 5);
            p.setPen(pen(0.6));
            // Tread lines every 7 units, kept 4 units in from the edges.
            for (qreal y = r.top() + 7; y < r.bottom() - 4; y += 7)
                p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
        }
    }
    p.restore();
}

void wheelSide(QPainter& p, QPointF center, qreal radius) {
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawEllipse(center, radius, radius);
    p.setPen(pen(kThin));
    p.drawEllipse(center, radius * 0.62, radius * 0.62);
    p.setBrush(Qt::black);
    p.drawEllipse(center, radius * 0.09, radius * 0.09);
    p.restore();
}

void carSide(QPainter& p, const SideCar& car) {
    const qreal r = car.wheelRadius;
    const qreal fx = car.frontAxleX;
    const qreal rx = car.rearAxleX;
    // Heights are derived from the wheel radius. The axle sits one radius above the ground, the
    // sill 0.25 radius below the axle, the belt 0.7 radius above it and the roof 1.2 radius above
    // the belt. With r = 34 on y 220 these come to 186, 194.5, 162.2 and 121.4.
    const qreal axleY = car.groundY - r;
    const qreal sill = axleY + r * 0.25;
    const qreal belt = axleY - r * 0.7;
    const qreal roof = belt - r * 1.2;
    const qreal span = rx - fx;
    // The arches are 1.18 radii, which is wider than the wheels they cover.
    const qreal arch = r * 1.18;

    QPainterPath body;
    body.moveTo(fx - r * 1.45, sill - 4);
    body.lineTo(fx - r * 1.5, belt + r * 0.35);
    body.lineTo(fx - r * 0.6, belt + 2);
    body.lineTo(fx + span * 0.36, belt - 2);
    body.lineTo(fx + span * 0.46, roof);
    body.lineTo(fx + span * 0.74, roof);
    body.lineTo(fx + span * 0.86, belt - 4);
    // The tail is `rearOverhang` wheel radii behind the rear axle: 1.35 × 34 ≈ 45.9 by default.
    const qreal tail = rx + r * car.rearOverhang;
    body.lineTo(tail - r * 0.05, belt - 6);
    body.lineTo(tail, sill);
    // Rear wheel arch, sill, front wheel arch.
    body.lineTo(rx + arch, sill);
    body.lineTo(rx + arch, axleY);
    // A 180-degree sweep from angle 0 goes over the top of the wheel, from the arch's rear side to
    // its front.
    body.arcTo(QRectF(rx - arch, axleY - arch, 2 * arch, 2 * arch), 0, 180);
    body.lineTo(rx - arch, sill);
    body.lineTo(fx + arch, sill);
    body.lineTo(fx + arch, axleY);
    body.arcTo(QRectF(fx - arch, axleY - arch, 2 * arch, 2 * arch), 0, 180);
    body.lineTo(fx - arch, sill - 4);
    body.closeSubpath();

    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawPath(body);
    // Window opening and roll cage.
    p.setPen(pen(kThin));
    QPolygonF window({QPointF(fx + span * 0.47, roof + 5), QPointF(fx + span * 0.72, roof + 5),
                      QPointF(fx + span * 0.8, belt - 4), QPointF(fx + span * 0.4, belt - 2)});
    p.drawPolygon(window);
    p.restore();
    // The wheels are drawn after the body so that the arches frame them.
    wheelSide(p, QPointF(fx, axleY), r);
    wheelSide(p, QPointF(rx, axleY), r);
}

void tireEnd(QPainter& p, qreal centerX, qreal groundY, qreal width, qreal height) {
    QRectF r(centerX - width / 2, groundY - height, width, height);
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, width * 0.25, width * 0.25);
    p.setPen(pen(0.6));
    // Tread marks at every quarter of the width, reaching down 12% of the height from the top.
    for (qreal x = r.left() + width * 0.25; x < r.right() - 2; x += width * 0.25)
        p.drawLine(QPointF(x, r.top() + 3), QPointF(x, r.top() + height * 0.12));
    p.restore();
}

void rearEnd(QPainter& p, const RearEnd& r) {
    // Both tires are 46 wide, so the axle tube starts at their inner edges, 23 in from each tire's
    // centre.
    tireEnd(p, r.cx - r.halfTrack, r.groundY, 46, r.tireHeight);
    tireEnd(p, r.cx + r.halfTrack, r.groundY, 46, r.tireHeight);
    p.save();
    p.setPen(pen(kBody));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.cx - r.halfTrack + 23, r.axleY - 6, 2 * r.halfTrack - 46, 12));
    p.drawEllipse(QPointF(r.cx, r.axleY), 25, 23);
    const qreal railWidth = r.railOuter - r.railInner;
    // Each rail runs from `railInner` to `railOuter` on its own side, 23 tall.
    p.drawRect(QRectF(r.cx - r.railOuter, r.railTop, railWidth, 23));
    p.drawRect(QRectF(r.cx + r.railInner, r.railTop, railWidth, 23));
    // The crossmember spans between the rails' inner faces, 6 below their top and 10 tall.
    p.drawRect(QRectF(r.cx - r.railInner, r.railTop + 6, 2 * r.railInner, 10));
    p.restore();
}

}  // namespace veltrace::draw
