#include "diagrams/armdiagrams.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

#include "diagrams/diagrams.h"
#include "diagrams/drawkit.h"
#include "diagrams/recorder.h"

namespace veltrace {
namespace {
using namespace draw;

// A right front corner in garage measurements, inches: x out from the
// centerline, y up from the floor, z back from a reference line ahead of
// the car. The left corner is its mirror.
struct P3 {
    qreal x, y, z;
};

struct ArmPoints {
    P3 rear, front, ball;
};

struct Corner {
    ArmPoints upper, lower;
    P3 springLow, springHigh;  // spring axis ends
    bool strutRod;             // lower arm is a link plus a forward strut rod
    bool tower;                // spring sits in a tower above the upper arm
};

constexpr qreal kWheelZ = 30;
constexpr qreal kWheelY = 13;
constexpr qreal kTireRadius = 13;
constexpr qreal kTireInner = 27;
constexpr qreal kTireOuter = 35;

Corner cornerFor(ArmStyle style) {
    if (style == ArmStyle::Gm) {
        // Short upper arm on the frame tower, long lower arm carrying the
        // coil spring up into a frame pocket.
        return {{{17, 19, 34.5}, {17, 19.5, 25.5}, {26, 19, 30.5}},
                {{12, 8, 38}, {12, 8.5, 23}, {28, 7, 30}},
                {20, 8.3, 31},
                {19.5, 17, 31},
                false,
                false};
    }
    // Long upper arm carrying the spring into a tower; the lower arm is a
    // single link held by a strut rod running forward.
    return {{{14, 21, 37}, {14, 21.5, 25}, {26, 20, 30.5}},
            {{12, 8, 34}, {15, 9, 7}, {28, 7, 30}},
            {20, 21.2, 31},
            {20, 31, 31},
            true,
            true};
}

QPointF mix(QPointF a, QPointF b, qreal t) { return a + (b - a) * t; }

// Pushes sorted positions apart to at least `gap`, keeping their centre.
std::vector<qreal> spread(const std::vector<qreal>& wanted, qreal gap) {
    std::vector<size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
    std::vector<qreal> placed(wanted.size());
    for (size_t k = 0; k < order.size(); ++k) {
        qreal want = wanted[order[k]];
        placed[order[k]] = k == 0 ? want : std::max(want, placed[order[k - 1]] + gap);
    }
    qreal shift = 0;
    for (size_t i = 0; i < wanted.size(); ++i)
        shift += wanted[i] - placed[i];
    shift /= std::max<size_t>(1, wanted.size());
    for (qreal& v : placed)
        v += shift;
    return placed;
}

// Clear room around every letter, in pixels of the natural size.
constexpr qreal kLetterRoom = 2;
constexpr qreal kPointLetterPx = 13;
// Dimension lines with their arrowheads (a third of their 8 long either
// side, and the pen), as wide as the letters must avoid.
constexpr qreal kDimensionWidth = 2 * 8 * 0.33 + 1;

class ArmPainter {
public:
    ArmPainter(QPainter& p, const ArmPicture& picture)
        : p_(p), pic_(picture), corner_(cornerFor(picture.style)) {}

    // The line work is drawn once onto a recorder to find where the letters
    // have room, then for real.
    void paint() {
        if (pic_.axis == ArmAxis::Y)
            fitSide();
        else
            fitTop();
        Recorder sketch(kArmPictureSize);
        {
            QPainter q(&sketch);
            lineWork(q);
            pointMarks(q);
        }
        placeLetters(sketch);
        const std::vector<Dim> placed = dims_;
        lineWork(p_);
        dims_ = placed;
        for (const Dim& d : dims_)
            dimension(p_, d.a, d.b, d.letter, d.at, d.aside);
        pointMarks(p_);
        for (const Mark& m : marks_)
            tag(p_, m.letterAt, m.letter, kPointLetterPx);
    }

private:
    struct Dim {
        QPointF a, b;
        QString letter;
        qreal at = 0.5;
        QPointF aside;  // off the line when no stretch of it has room
    };
    struct Mark {
        QPointF point;
        QString letter;
        QPointF letterAt;
    };

    bool left() const { return pic_.side == ArmSide::Left; }
    bool upper() const { return pic_.level == ArmLevel::Upper; }
    const ArmPoints& measured() const { return upper() ? corner_.upper : corner_.lower; }
    const ArmPoints& other() const { return upper() ? corner_.lower : corner_.upper; }
    // +1 where the picture's outboard is to the right, -1 where it is to the left.
    qreal outboard() const { return left() ? -1 : 1; }

    // Everything a view has to show, so that the scale can fit it.
    std::vector<P3> extent() const {
        const Corner& k = corner_;
        std::vector<P3> all = {k.upper.rear, k.upper.front, k.upper.ball, k.lower.rear, k.lower.front,
                               k.lower.ball, k.springLow, k.springHigh};
        all.push_back({0, 0, kWheelZ - kTireRadius});
        all.push_back({kTireOuter + 1, kWheelY + kTireRadius, kWheelZ + kTireRadius});
        if (pic_.axis == ArmAxis::Z)
            all.push_back({0, 0, 0});  // the reference line
        return all;
    }

    // From above, front at the top; the car's left is the picture's left.
    // The centerline sits at one edge, the tire towards the other; the fore
    // and aft view keeps room beyond the tire for its dimensions.
    void fitTop() {
        qreal zMin = 1e9, zMax = -1e9, xMax = 0;
        for (const P3& v : extent()) {
            zMin = std::min(zMin, v.z);
            zMax = std::max(zMax, v.z);
            xMax = std::max(xMax, v.x);
        }
        const qreal lanes = pic_.axis == ArmAxis::Z ? kLaneFirst + 2 * laneGap() + 12 : 0;
        const QRectF box(28, 54, 324, 214);
        scale_ = std::min((box.width() - lanes) / xMax, box.height() / (zMax - zMin));
        originX_ = left() ? 400 - box.left() : box.left();
        originY_ = box.top() + (box.height() - (zMax - zMin) * scale_) / 2 - zMin * scale_;
    }
    QPointF top(const P3& v) const {
        const qreal u = v.x * scale_;
        return QPointF(left() ? originX_ - u : originX_ + u, originY_ + v.z * scale_);
    }
    // From the corner's own side: the front points away from the centre of
    // the car, to the left for the left corner and to the right for the right.
    static constexpr qreal kFloorY = 282;
    void fitSide() {
        qreal zMin = 1e9, zMax = -1e9, yMax = 0;
        for (const P3& v : extent()) {
            zMin = std::min(zMin, v.z);
            zMax = std::max(zMax, v.z);
            yMax = std::max(yMax, v.y);
        }
        const QRectF box(40, 62, 320, kFloorY - 62);
        scale_ = std::min(box.width() / (zMax - zMin), box.height() / yMax);
        const qreal first = box.left() + (box.width() - (zMax - zMin) * scale_) / 2;
        // Front is at the left for the left corner.
        originX_ = left() ? first - zMin * scale_ : 400 - first + zMin * scale_;
        originY_ = kFloorY;
    }
    QPointF side(const P3& v) const {
        const qreal along = v.z * scale_;
        return QPointF(left() ? originX_ + along : originX_ - along, originY_ - v.y * scale_);
    }
    QPointF at(const P3& v) const { return pic_.axis == ArmAxis::Y ? side(v) : top(v); }

    void lineWork(QPainter& p) {
        dims_.clear();
        title(p);
        if (pic_.axis == ArmAxis::Y)
            sideView(p);
        else
            topView(p);
    }

    void title(QPainter& p) {
        QString style = pic_.style == ArmStyle::Gm ? QStringLiteral("GM style") : QStringLiteral("Ford style");
        QString arm = QStringLiteral("%1 %2 A-arm")
                          .arg(left() ? QStringLiteral("left") : QStringLiteral("right"),
                               upper() ? QStringLiteral("upper") : QStringLiteral("lower"));
        QString what;
        switch (pic_.axis) {
        case ArmAxis::X: what = QStringLiteral("from above: distance to the chassis centerline"); break;
        case ArmAxis::Y: what = QStringLiteral("from the side: height above the floor"); break;
        case ArmAxis::Z: what = QStringLiteral("from above: distance to a reference line ahead"); break;
        }
        p.save();
        p.setPen(Qt::black);
        p.setFont(font(13, true));
        p.drawText(QRectF(8, 2, 384, 18), Qt::AlignLeft | Qt::AlignVCenter, arm);
        p.setFont(font(11, false));
        p.drawText(QRectF(8, 2, 384, 18), Qt::AlignRight | Qt::AlignVCenter, style);
        // Drawn small with large text, the line says no more than the
        // captions beside the boxes: it goes rather than crowding the title
        // or running off the edge.
        const QFontMetricsF metrics(p.font());
        if (metrics.height() <= 16 && metrics.horizontalAdvance(what) <= 384)
            p.drawText(QRectF(8, 19, 384, 16), Qt::AlignLeft | Qt::AlignVCenter, what);
        p.restore();
    }

    // A word centred on `at` as far as the picture's edges allow.
    static QRectF wordBox(QPointF at, const QString& words) {
        QRectF box = letterBox(words, at, 9, false);
        box.moveLeft(std::clamp(box.left(), 4.0, 396 - box.width()));
        box.moveTop(std::clamp(box.top(), 4.0, 296 - box.height()));
        return box;
    }
    static void word(QPainter& p, QPointF at, const QString& words) {
        label(p, wordBox(at, words).center(), words, 9);
    }
    // A word whose glyphs end `gap` above `y`.
    static QPointF above(qreal x, qreal y, const QString& words, qreal gap = 4) {
        return QPointF(x, y - gap - letterBox(words, QPointF(), 9, false).height() / 2);
    }
    static QPointF below(qreal x, qreal y, const QString& words, qreal gap = 4) {
        return QPointF(x, y + gap + letterBox(words, QPointF(), 9, false).height() / 2);
    }
    void arrowToFront(QPainter& p, QPointF tip, QPointF tail) {
        // Kept whole inside the picture however large its word.
        const QRectF bounds = frontArrowBounds(tip, tail);
        QPointF shift(0, 0);
        if (bounds.left() < 4) shift.rx() = 4 - bounds.left();
        if (bounds.right() > 396) shift.rx() = 396 - bounds.right();
        if (bounds.bottom() > 296) shift.ry() = 296 - bounds.bottom();
        frontArrow(p, tip + shift, tail + shift);
    }

    void drawArm(QPainter& p, const ArmPoints& arm, bool isLower, bool heavy) {
        QPointF a = at(arm.rear), b = at(arm.front), c = at(arm.ball);
        if (!heavy) {
            p.save();
            p.setPen(phantomPen());
            p.drawLine(a, c);
            p.drawLine(b, isLower && corner_.strutRod ? mix(c, a, 0.2) : c);
            p.drawLine(a, b);
            p.restore();
            return;
        }
        if (isLower && corner_.strutRod) {
            hollowBar(p, a, c, 6);
            hollowBar(p, b, mix(c, a, 0.2), 4);
        } else {
            hollowBar(p, a, c, 6);
            hollowBar(p, b, c, 6);
        }
        p.save();
        p.setPen(pen(kThin, Qt::DashLine));
        p.drawLine(a, b);  // the pivot axis
        p.restore();
    }

    void pointMarks(QPainter& p) {
        const ArmPoints& arm = measured();
        for (const P3* v : {&arm.rear, &arm.front, &arm.ball})
            pointMark(p, at(*v), 4.5);
    }

    // Each dimension letter somewhere along its own line, each point letter
    // beside its point, away from the arm first: wherever the drawing so far
    // leaves them room.
    void placeLetters(Recorder& sketch) {
        auto clearOfDims = [&](const QRectF& box, int except) {
            for (int j = 0; j < int(dims_.size()); ++j)
                if (j != except && lineTouches(QLineF(dims_[j].a, dims_[j].b), kDimensionWidth, box, kLetterRoom))
                    return false;
            return true;
        };
        for (int i = 0; i < int(dims_.size()); ++i) {
            Dim& d = dims_[i];
            const qreal length = std::max<qreal>(QLineF(d.a, d.b).length(), 1);
            const QRectF letter = letterBox(d.letter, QPointF());
            const bool upright = qAbs(d.b.y() - d.a.y()) > qAbs(d.b.x() - d.a.x());
            // In a gap, the letter leaves room for both arrowheads, or the
            // drawing kit would move it beside the line.
            const qreal reach = (upright ? letter.height() : letter.width()) / 2 + 3 + std::min<qreal>(8, length / 3) + 2;
            const qreal keep = std::min<qreal>(0.5, reach / length);
            const QPointF side = upright ? QPointF(letter.width() / 2 + 6, 0) : QPointF(0, letter.height() / 2 + 6);
            // In a gap of the line first, then beside it on either side.
            bool found = false;
            for (QPointF aside : {QPointF(), side, -side, 2 * side, -2 * side, 3 * side, -3 * side}) {
                if (aside.isNull() && reach > length / 2)
                    continue;  // no gap the letter fits in
                for (int k = 0; k < 19 && !found; ++k) {
                    // 0.5, 0.45, 0.55, 0.4, 0.6, ...
                    const qreal t = 0.5 + (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * 0.05;
                    // Beside the line it may stand anywhere along it.
                    const qreal tt = aside.isNull() ? std::clamp(t, keep, 1 - keep) : t;
                    const QRectF box = letterBox(d.letter, mix(d.a, d.b, tt) + aside);
                    if (sketch.isClear(box, kLetterRoom) && clearOfDims(box, aside.isNull() ? i : -1)) {
                        d.at = tt;
                        d.aside = aside;
                        found = true;
                    }
                }
                if (found)
                    break;
            }
            sketch.reserve(d.letter, letterBox(d.letter, mix(d.a, d.b, d.at) + d.aside));
        }

        const ArmPoints& arm = measured();
        const QPointF pts[] = {at(arm.rear), at(arm.front), at(arm.ball)};
        const QPointF middle = (pts[0] + pts[1] + pts[2]) / 3;
        const char* letters[] = {"A", "B", "C"};
        marks_.clear();
        for (int i = 0; i < 3; ++i) {
            const QString letter = QString::fromLatin1(letters[i]);
            const QLineF away(pts[i], pts[i] + (pts[i] - middle));
            QPointF chosen;
            bool found = false;
            for (qreal reach : {13.0, 18.0, 24.0, 30.0, 38.0, 46.0}) {
                for (qreal turn : {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180}) {
                    QLineF ray = away;
                    ray.setAngle(away.angle() + turn);
                    ray.setLength(reach);
                    const QRectF box = letterBox(letter, ray.p2(), kPointLetterPx);
                    // Well apart from the dimension letters: "C C" reads as two points.
                    if (sketch.isClear(box, kLetterRoom, 3 * kLetterRoom) && clearOfDims(box, -1)) {
                        chosen = ray.p2();
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
            if (!found) {
                QLineF ray = away;
                ray.setLength(13);
                chosen = ray.p2();
            }
            sketch.reserve(letter, letterBox(letter, chosen, kPointLetterPx));
            marks_.push_back({pts[i], letter, chosen});
        }
    }

    void topView(QPainter& p) {
        const Corner& k = corner_;
        const bool zoomed = pic_.axis == ArmAxis::X;
        QPointF cl0(top({0, 0, 0}).x(), zoomed ? 50 : top({0, 0, 0}).y() + 6);
        // Room below for its word, however large the text.
        QPointF cl1(cl0.x(), std::min<qreal>(280, 292 - letterBox(QStringLiteral("centerline"), QPointF(), 9, false).height()));
        centerline(p, cl0, cl1);
        word(p, below(cl1.x() + (left() ? -6 : 6), cl1.y(), QStringLiteral("centerline")),
             QStringLiteral("centerline"));
        const qreal arrowX = left() ? 22 : 378;
        arrowToFront(p, QPointF(arrowX, 246), QPointF(arrowX, 272));

        // Frame rail, tire, spring seat.
        p.save();
        p.setPen(phantomPen());
        p.setBrush(Qt::NoBrush);
        const qreal railFront = (cl0.y() - originY_) / scale_, railBack = (cl1.y() - 4 - originY_) / scale_;
        p.drawPolygon(QPolygonF({top({4, 0, railFront}), top({7, 0, railFront}), top({7, 0, railBack}),
                                 top({4, 0, railBack})}));
        p.drawRoundedRect(QRectF(top({kTireInner, 0, kWheelZ - kTireRadius}),
                                 top({kTireOuter, 0, kWheelZ + kTireRadius}))
                              .normalized(),
                          6, 6);
        p.restore();
        // Ahead of the tire: the dimensions run past its sides.
        const QPointF tireFront = top({(kTireInner + kTireOuter) / 2, 0, kWheelZ - kTireRadius});
        word(p, above(tireFront.x(), tireFront.y(), QStringLiteral("tire")), QStringLiteral("tire"));

        drawArm(p, other(), upper(), false);
        springTop(p);
        drawArm(p, measured(), !upper(), true);
        p.save();
        p.setPen(pen(kHeavy));
        p.drawLine(top(k.lower.ball), top(k.upper.ball));
        p.restore();

        if (pic_.axis == ArmAxis::X)
            centerlineDimensions(p);
        else
            referenceDimensions(p);
    }

    void springTop(QPainter& p) {
        QPointF c = top(corner_.springLow);
        p.save();
        p.setPen(pen(kThin));
        p.setBrush(Qt::NoBrush);
        const qreal s = scale_;
        p.drawEllipse(c, 2.4 * s, 2.4 * s);
        p.drawEllipse(c, 1.6 * s, 1.6 * s);
        if (corner_.tower) {
            p.setPen(phantomPen());
            p.drawRect(QRectF(c - QPointF(3.6 * s, 3.6 * s), c + QPointF(3.6 * s, 3.6 * s)));
        }
        p.restore();
    }

    // Dimensions from a base line (the centerline or the floor) straight to
    // A, B and C, each at its point unless they would crowd; then they move
    // apart and a witness line leads out to them.
    void dimensionsFrom(QPainter& p, qreal base, bool vertical, qreal gap) {
        const ArmPoints& arm = measured();
        const QPointF pts[] = {at(arm.rear), at(arm.front), at(arm.ball)};
        auto across = [&](QPointF v) { return vertical ? v.x() : v.y(); };
        auto make = [&](qreal along, qreal acrossPos) {
            return vertical ? QPointF(acrossPos, along) : QPointF(along, acrossPos);
        };
        std::vector<qreal> lanes = spread({across(pts[0]), across(pts[1]), across(pts[2])}, gap);
        const char* letters[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const qreal own = across(pts[i]);
            const qreal along = vertical ? pts[i].y() : pts[i].x();
            if (qAbs(lanes[i] - own) > 0.5)
                extension(p, pts[i], make(along, lanes[i] + (lanes[i] > own ? 4 : -4)));
            dims_.push_back({make(base, lanes[i]), make(along, lanes[i]), QString::fromLatin1(letters[i]), 0.5, QPointF()});
        }
    }

    void centerlineDimensions(QPainter& p) { dimensionsFrom(p, top({0, 0, 0}).x(), false, 22); }

    // Fore and aft: the pivots of one arm lie one behind the other, so every
    // dimension runs in a lane of its own beyond the tire, the nearest point
    // in the nearest lane, with a witness line out from its point.
    static constexpr qreal kLaneFirst = 16;
    // Wide enough for letters side by side, however large the text.
    static qreal laneGap() { return std::max<qreal>(22, letterBox(QStringLiteral("B"), QPointF()).width() + 12); }
    void referenceDimensions(QPainter& p) {
        const qreal refY = top({0, 0, 0}).y();
        p.save();
        p.setPen(centerlinePen());
        p.drawLine(QPointF(12, refY), QPointF(388, refY));
        p.restore();
        word(p, above(left() ? 70 : 330, refY, QStringLiteral("reference line")), QStringLiteral("reference line"));

        const ArmPoints& arm = measured();
        const QPointF pts[] = {at(arm.rear), at(arm.front), at(arm.ball)};
        int order[] = {0, 1, 2};
        std::sort(std::begin(order), std::end(order), [&](int a, int b) { return pts[a].y() < pts[b].y(); });
        const qreal tireSide = top({kTireOuter, 0, 0}).x();
        const char* letters[] = {"A", "B", "C"};
        for (int lane = 0; lane < 3; ++lane) {
            const int i = order[lane];
            const qreal x = tireSide + outboard() * (kLaneFirst + lane * laneGap());
            extension(p, pts[i], QPointF(x + outboard() * 4, pts[i].y()));
            dims_.push_back({QPointF(x, refY), QPointF(x, pts[i].y()), QString::fromLatin1(letters[i]), 0.5, QPointF()});
        }
    }

    void sideView(QPainter& p) {
        const Corner& k = corner_;
        const qreal floorY = side({0, 0, 0}).y();
        ground(p, floorY, 12, 388);
        const qreal tipX = left() ? 24 : 376;
        arrowToFront(p, QPointF(tipX, 58), QPointF(left() ? tipX + 30 : tipX - 30, 58));

        p.save();
        p.setPen(phantomPen());
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(side({0, kWheelY, kWheelZ}), kTireRadius * scale_, kTireRadius * scale_);
        p.restore();

        drawArm(p, other(), upper(), false);
        coilSpring(p, side(k.springLow), side(k.springHigh), 4.6 * scale_, 5);
        if (k.tower) {
            p.save();
            p.setPen(pen(kBody));
            QPointF t = side(k.springHigh);
            const qreal w = 3.6 * scale_;
            p.drawLine(t + QPointF(-w, 0), t + QPointF(w, 0));
            p.drawLine(t + QPointF(-w, 0), t + QPointF(-w - 8, 5 * scale_));
            p.drawLine(t + QPointF(w, 0), t + QPointF(w + 8, 5 * scale_));
            p.restore();
            word(p, above(side(k.springHigh).x(), side(k.springHigh).y(), QStringLiteral("spring tower")),
                 QStringLiteral("spring tower"));
        }
        drawArm(p, measured(), !upper(), true);
        p.save();
        p.setPen(pen(kHeavy));
        p.drawLine(side(k.lower.ball), side(k.upper.ball));
        p.restore();

        dimensionsFrom(p, floorY, true, 26);
    }

    QPainter& p_;
    ArmPicture pic_;
    Corner corner_;
    qreal scale_ = 1;  // pixels per inch
    qreal originX_ = 0;
    qreal originY_ = 0;
    std::vector<Dim> dims_;
    std::vector<Mark> marks_;
};

}  // namespace

QString armPictureName(const ArmPicture& picture) {
    QString name = picture.style == ArmStyle::Gm ? QStringLiteral("gm") : QStringLiteral("ford");
    name += picture.side == ArmSide::Left ? QLatin1Char('l') : QLatin1Char('r');
    name += picture.axis == ArmAxis::X ? QLatin1Char('x') : picture.axis == ArmAxis::Y ? QLatin1Char('y')
                                                                                      : QLatin1Char('z');
    name += picture.level == ArmLevel::Upper ? QStringLiteral("up") : QStringLiteral("dn");
    return name + QStringLiteral(".bmp");
}

const std::vector<QString>& armPictureNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> list;
        for (ArmStyle style : {ArmStyle::Gm, ArmStyle::Ford})
            for (ArmSide side : {ArmSide::Left, ArmSide::Right})
                for (ArmLevel level : {ArmLevel::Upper, ArmLevel::Lower})
                    for (ArmAxis axis : {ArmAxis::X, ArmAxis::Y, ArmAxis::Z})
                        list.push_back(armPictureName({style, side, axis, level}));
        return list;
    }();
    return names;
}

std::optional<ArmPicture> parseArmPictureName(const QString& name) {
    for (ArmStyle style : {ArmStyle::Gm, ArmStyle::Ford})
        for (ArmSide side : {ArmSide::Left, ArmSide::Right})
            for (ArmLevel level : {ArmLevel::Upper, ArmLevel::Lower})
                for (ArmAxis axis : {ArmAxis::X, ArmAxis::Y, ArmAxis::Z}) {
                    ArmPicture picture{style, side, axis, level};
                    if (armPictureName(picture).compare(name, Qt::CaseInsensitive) == 0)
                        return picture;
                }
    return std::nullopt;
}

void paintArmDiagram(QPainter& painter, const QRectF& target, const ArmPicture& picture,
                     qreal minTextPixels) {
    paintFitted(painter, target, QSizeF(kArmPictureSize),
                [&](QPainter& p) { ArmPainter(p, picture).paint(); }, minTextPixels);
}

QImage armDiagram(const QString& name) {
    std::optional<ArmPicture> picture = parseArmPictureName(name);
    if (!picture)
        return QImage();
    QImage image(kArmPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintArmDiagram(painter, QRectF(image.rect()), *picture);
    painter.end();
    return image;
}

QPixmap loadArmPicture(const QString& name) {
    QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (name.isEmpty() || !QFileInfo(path).isFile())
        return QPixmap();
    QPixmap pixmap;
    if (!pixmap.load(path))
        return QPixmap();
    return pixmap;
}

}  // namespace veltrace
