/*
 * Looks up each diagram in one table that pairs it with a file name, a natural size and a paint
 * routine. allDiagrams, diagramName and aspect all read from that table, and allDiagrams keeps the
 * table's order. paintDiagram passes the entry's size and routine to draw::paintFitted. That call
 * does the scaling, so each routine draws in its own natural coordinates.
 */
#include "diagrams/diagrams.h"

#include "diagrams/drawkit.h"
#include "diagrams/paintroutines.h"

namespace veltrace {
namespace {

struct Entry {
    Diagram diagram;
    const char* name;
    QSizeF size;
    void (*paint)(QPainter&);
};

// The flag passed to motionRatioFront is true for the left front and false for the right.
void leftFront(QPainter& p) { paint::motionRatioFront(p, true); }
void rightFront(QPainter& p) { paint::motionRatioFront(p, false); }

const Entry kEntries[] = {
    {Diagram::Wheelbase, "wheelbase", {420, 240}, paint::wheelbase},
    {Diagram::TireCenters, "tirecenters", {360, 400}, paint::tireCenters},
    {Diagram::ScaleWeight, "scaleweight", {300, 400}, paint::scaleWeight},
    {Diagram::CenterOfGravity, "centerofgravity", {420, 400}, paint::centerOfGravity},
    {Diagram::UnsprungWeight, "unsprungweight", {300, 400}, paint::unsprungWeight},
    {Diagram::Fuel, "fuel", {420, 400}, paint::fuel},
    {Diagram::AddWeight, "addweight", {420, 400}, paint::addWeight},
    {Diagram::SubtractWeight, "subtractweight", {420, 400}, paint::subtractWeight},
    {Diagram::RearRollCenter, "rearrollcenter", {420, 280}, paint::rearRollCenter},
    {Diagram::SpringRates, "springrates", {300, 400}, paint::springRates},
    {Diagram::MotionRatioLeftFront, "motionratio-leftfront", {420, 300}, leftFront},
    {Diagram::MotionRatioRightFront, "motionratio-rightfront", {420, 300}, rightFront},
    {Diagram::MotionRatioRear, "motionratio-rear", {440, 300}, paint::motionRatioRear},
    {Diagram::SwayBarStock, "swaybar-stock", {420, 320}, paint::swayBarStock},
    {Diagram::SwayBarDiameters, "swaybar-diameters", {420, 260}, paint::swayBarDiameters},
    {Diagram::SwayBarLength, "swaybar-length", {420, 260}, paint::swayBarLength},
    {Diagram::SwayBarArm, "swaybar-arm", {420, 260}, paint::swayBarArm},
};

// This is a linear scan; the table has few entries.
const Entry& entry(Diagram diagram) {
    for (const Entry& e : kEntries) {
        if (e.diagram == diagram)
            return e;
    }
    // A value missing from the table falls back to the first entry, the wheelbase, rather than
    // failing.
    return kEntries[0];
}

}  // namespace

const std::vector<Diagram>& allDiagrams() {
    // Built once, on the first call; static initialisation of a local runs only once, even with
    // several threads.
    static const std::vector<Diagram> all = [] {
        std::vector<Diagram> list;
        for (const Entry& e : kEntries)
            list.push_back(e.diagram);
        return list;
    }();
    return all;
}

QString diagramName(Diagram diagram) { return QString::fromLatin1(entry(diagram).name); }

QSizeF aspect(Diagram diagram) { return entry(diagram).size; }

QRectF fittedRect(const QRectF& target, const QSizeF& natural) {
    // An empty target or empty natural size gives a zero-size rectangle at the target's centre, so
    // nothing gets drawn.
    if (target.isEmpty() || natural.isEmpty())
        return QRectF(target.center(), QSizeF(0, 0));
    // For example, 420x240 fitted into 840x840 scales by 2 to 840x480; centring then puts its top
    // at 180.
    QSizeF size = natural.scaled(target.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(0, 0), size);
    fitted.moveCenter(target.center());
    return fitted;
}

void paintDiagram(QPainter& painter, const QRectF& target, Diagram diagram, qreal minTextPixels) {
    const Entry& e = entry(diagram);
    draw::paintFitted(painter, target, e.size, e.paint, minTextPixels);
}

}  // namespace veltrace
