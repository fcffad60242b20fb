/*
 * Holds the words of the three help screens and turns them into label text. helpText returns each
 * screen's paragraphs joined by runs of blanks, and helpParagraphs turns those runs into paragraph
 * breaks for display.
 */
#include "print/helptexts.h"

#include <QRegularExpression>

namespace veltrace {

namespace {

// A run of n spaces; every run used below is far longer than the three that helpParagraphs needs
// to see a break.
QString blanks(int n) { return QString(n, QChar(' ')); }

}  // namespace

// A screen outside 1..3 falls to the default and gets an empty string, which helpParagraphs passes
// through unchanged, so the label stays blank.
QString helpText(int screen) {
    switch (screen) {
    case 1:
        // The blank runs between paragraphs differ in length (50, 71 and so on); downstream, only
        // their being three or more spaces matters.
        return QStringLiteral(
                   "A simple and accurate method for measuring your race car is with an ordinary framing "
                   "square, chalk line and plumb bob.") +
               blanks(50) +
               QStringLiteral(
                   "Begin by holding the plumb bob at each pivot point (bushing) and ball joint to transfer "
                   "the location to the floor (as shown in the adjacent photo).  Be careful to hold the "
                   "string at the center of each bushing and at the cener of the ball joint.  Make sure the "
                   "plumb bob just touches the floor or is ever so slightly short of touching the floor.  "
                   "Now, mark this position on the floor with a sharp pencil.") +
               blanks(71) +
               QStringLiteral(
                   "Tip:  Draw a circle around each point for easy spotting later.  You may also want to "
                   "identify each point with initials, for example: LBJ for lower ball joint.  When you are "
                   "finished transferring each point to the floor, push the car out of the way.");
    case 2:
        return QStringLiteral(
                   "Next, draw a line on the floor connecting the front pivot points of the lower A frames.  "
                   "Draw a second line connection the rear pivot points of the lower A frames.  Carefully, "
                   "mark the middle of each line.") +
               blanks(53) +
               QStringLiteral(
                   "Now, with a chalk box, snap a line through the mid points of the two lines drawn in the "
                   "previous step.  It may be helpful to have someone hold one end of the string and line it "
                   "up before you snap the line on the floor.") +
               blanks(51) +
               QStringLiteral(
                   "You now have a centerline on the floor that should look like the adjacent photo.  This "
                   "provides a simple and accurate diagram on the floor for measuring the distances from the "
                   "chassis centerline out to each pivot point and ball joint.");
    case 3:
        return QStringLiteral(
                   "Next, place a framing square on the floor with one edge along the centerline as shown in "
                   "this photo.  Use the other leg of the framing square to line up your chalk string to snap "
                   "a second line on the floor.  It is helpful to position this second line a few inches "
                   "ahead of the furthest most forward point marked on the floor.  Also, before you snap this "
                   "line you may want to move the square slightly so the string hits the floor and not the "
                   "square.") +
               blanks(80) +
               QStringLiteral(
                   "You now have a line for simple and accurate measurement of distances in the fore/aft "
                   "direction.");
    default:
        return {};
    }
}

QString helpParagraphs(const QString& text) {
    // Built once, on the first call. Three or more spaces count as a break, so two blanks stay:
    // "plumb bob." followed by 50 blanks and "Begin" becomes "plumb bob.", an empty line, then
    // "Begin".
    static const QRegularExpression longRun(" {3,}");
    // replace works in place, so it runs on a copy of the const argument.
    QString out = text;
    return out.replace(longRun, "\n\n");
}

}  // namespace veltrace
