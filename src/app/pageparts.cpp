/*
 * Free functions that build the parts of the input pages: lettered rows of entry boxes, the
 * conversions and note panels, a diagram holder, spoken diagram descriptions, tab chains and
 * centred button rows. Entry boxes come from InputBoxes::create, keyed by their input id, and each
 * gets an accessible name built by boxName. Layouts are returned without a parent, so the caller
 * installs them. Widgets are created as children of the given parent.
 */
#include "app/pageparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputboxes.h"

#include "diagrams/diagramwidget.h"
#include "widgets/wraplabel.h"

namespace veltrace {

// Every label of the pages goes through wrapLabel.
QLabel* textLabel(const QString& text, QWidget* parent) {
    return wrapLabel(text, parent);
}

// The letter is bold in column 0, the box in column 1 is held between 70 and 110 pixels wide, and
// the description is in column 2. For example, "A:" and "Rolling radius.  (inches)" give the box
// the name "A: Rolling radius.  (inches)".
EntryBox* letteredRow(InputBoxes& boxes, Input::Id index, const QString& letter,
                      const QString& description, QGridLayout* grid, int row, QWidget* parent) {
    auto* letterLabel = new QLabel(letter, parent);
    QFont f = letterLabel->font();
    f.setBold(true);
    letterLabel->setFont(f);
    EntryBox* box = boxes.create(index, parent);
    box->setAccessibleName(boxName(letter, description));
    box->setMaximumWidth(110);
    box->setMinimumWidth(70);
    grid->addWidget(letterLabel, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(box, row, 1, Qt::AlignVCenter);
    grid->addWidget(textLabel(description, parent), row, 2, Qt::AlignVCenter);
    return box;
}

// Makes one row per description, not per input of the group: row r gets own[r] and the letter 'A'
// + r, so the fourth row reads "D:". The group must have at least as many inputs as descriptions.
// Column 2 stretches, so captions take the spare width.
QGridLayout* letteredRows(InputBoxes& boxes, InputGroup group, const QStringList& descriptions,
                          QWidget* parent) {
    const InputRange own = inputsOf(group);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(8);
    for (int r = 0; r < descriptions.size(); ++r)
        letteredRow(boxes, own[r], QString(QChar('A' + r)) + ':', descriptions[r], grid, r, parent);
    return grid;
}

QGroupBox* conversionsPanel(QWidget* parent) {
    auto* panel = new QGroupBox("Common Conversions (inches)", parent);
    panel->setObjectName("frmconversions");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(8, 4, 8, 4);
    // Each string becomes one column of the panel.
    const QString columns[] = {
        "1/16=0.063  1/8=0.125    3/16=0.188  1/4=0.250    5/16=0.313",
        "3/8=0.375    7/16=0.438  1/2=0.500    9/16=0.563  5/8=0.625",
        "11/16=0.688 3/4=0.750    13/16=0.813 7/8=0.875    15/16=0.938"};
    for (const QString& c : columns) {
        // Each column reads as a table: one value a line.
        QLabel* l = textLabel(c.split(' ', Qt::SkipEmptyParts).join('\n'), panel);
        // Word wrap is off so each "fraction=decimal" line stays whole. The accessible description
        // keeps the original one-line string.
        l->setWordWrap(false);
        l->setAccessibleDescription(c);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(l, 1);
    }
    // The trailing stretch keeps the columns packed to the left.
    row->addStretch(1);
    return panel;
}

// Adds one wrapping label per paragraph, in the order given.
QGroupBox* notePanel(const QStringList& paragraphs, QWidget* parent) {
    auto* panel = new QGroupBox("Note:", parent);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(8, 4, 8, 6);
    for (const QString& p : paragraphs) col->addWidget(textLabel(p, panel));
    return panel;
}

namespace {

// Holds a diagram without letting its height-for-width drive the page: the
// page gives the room, the drawing fits itself into it undistorted.
class DiagramHolder : public QWidget {
public:
    // The drawing is a child placed by hand rather than through a layout, so its height-for-width
    // never reaches the page's layout. The holder still reports the drawing's size hint and a
    // minimum of 100 by 70.
    DiagramHolder(Diagram diagram, QWidget* parent) : QWidget(parent) {
        drawing_ = new DiagramWidget(diagram, this);
        drawing_->setObjectName("pic" + diagramName(diagram));
        drawing_->setAccessibleName(diagramName(diagram));
        drawing_->setAccessibleDescription(diagramDescription(diagram));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(100, 70);
    }
    QSize sizeHint() const override { return drawing_->sizeHint(); }

protected:
    // On each resize the drawing is given the holder's whole rectangle.
    void resizeEvent(QResizeEvent*) override { drawing_->setGeometry(rect()); }

private:
    DiagramWidget* drawing_;
};

}  // namespace

// The drawing gets the object name "pic" followed by diagramName(diagram).
QWidget* diagramPlace(Diagram diagram, QWidget* parent) { return new DiagramHolder(diagram, parent); }

// With an empty letter the description comes back alone, without a leading space.
QString boxName(const QString& letter, const QString& description) {
    return letter.isEmpty() ? description : letter + u' ' + description;
}

// AddWeight and SubtractWeight share one text that differs only by "added" or "removed". The two
// front motion ratio diagrams share one text that differs by "left" or "right".
QString diagramDescription(Diagram diagram) {
    switch (diagram) {
    case Diagram::Wheelbase:
        return QStringLiteral("The car from the side: A is the wheelbase, from the center of the "
                              "front wheel to the center of the rear wheel.");
    case Diagram::TireCenters:
        return QStringLiteral("The car from above: A to D are the distances from the centers of "
                              "the right front, left front, right rear and left rear tires to the "
                              "chassis centerline.");
    case Diagram::ScaleWeight:
        return QStringLiteral("The car from above with a scale under each tire.");
    case Diagram::CenterOfGravity:
        return QStringLiteral("The car from the side, level and with its rear tires raised: B is "
                              "the rolling radius and D the height the rear tires are raised.");
    case Diagram::UnsprungWeight:
        return QStringLiteral("The car from above on the scales, its frame on jack stands and "
                              "its springs removed.");
    case Diagram::Fuel:
        return QStringLiteral("The fuel cell from the side and from above: A is its distance to "
                              "the axle center, B its height above the ground and C its distance "
                              "to the chassis centerline.");
    case Diagram::AddWeight:
    case Diagram::SubtractWeight:
        return QStringLiteral("The car from above and from the side with the %1 weight: A is "
                              "its distance to the right rear tire center, B to the rear axle and "
                              "C its height above the ground.")
            .arg(QLatin1String(diagram == Diagram::AddWeight ? "added" : "removed"));
    case Diagram::RearRollCenter:
        return QStringLiteral("The rear axle from behind with the Panhard bar: A is the height of "
                              "its axle end and B the height of its frame end above the ground.");
    case Diagram::SpringRates:
        return QStringLiteral("The car from above with the spring at each wheel.");
    case Diagram::MotionRatioLeftFront:
    case Diagram::MotionRatioRightFront:
        return QStringLiteral("The %1 front lower A-arm from the front: A, B and C are the "
                              "distances from its pivot to the spring, the sway bar attachment "
                              "and the ball joint; D is the distance from the chassis centerline "
                              "to the pivot.")
            .arg(QLatin1String(diagram == Diagram::MotionRatioLeftFront ? "left" : "right"));
    case Diagram::MotionRatioRear:
        return QStringLiteral("The rear axle from behind with its two springs: A and B are the "
                              "distances from the bottoms of the left and right springs to the "
                              "chassis centerline; C and D are the angles of the left and right "
                              "springs.");
    case Diagram::SwayBarStock:
        return QStringLiteral("A stock sway bar with its dimensions: A the outer and B the inner "
                              "diameter, C the length of the bar and D the length of its arm.");
    case Diagram::SwayBarDiameters:
        return QStringLiteral("The end of the sway bar: A is its outer and B its inner diameter.");
    case Diagram::SwayBarLength:
        return QStringLiteral("The sway bar from above: C is its length.");
    case Diagram::SwayBarArm:
        return QStringLiteral("The sway bar arm: D is its length.");
    }
    // Reached only for a value outside the listed cases, which gives an empty description.
    return QString();
}

// Links each widget to the one before it, so {a, b, c} sets a→b and b→c. Fewer than two widgets
// sets nothing.
void tabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// Stretches on both sides centre the buttons, and each button is at least 90 pixels wide.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons) {
        b->setMinimumWidth(90);
        b->setAutoDefault(true);  // Enter on a focused button presses it
        row->addWidget(b);
    }
    row->addStretch(1);
    return row;
}

}  // namespace veltrace
