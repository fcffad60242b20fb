/*
 * Builds the number-entry tabs from a SimplePageDef. The constructor makes Apply and Clear, lays
 * the boxes out either as lettered rows beside a diagram or at the four corners of a top view of
 * the car, then chains keyboard focus through the def's tabOrder into Apply and Clear. Clear
 * writes "0" into every input of the page's group through the shared InputBoxes model. The base
 * apply only selects def.next; the calculating pages override it. The seven *Def functions hold
 * each page's captions, rows, notes, diagram, button numbers and focus order.
 */
#include "app/simpleinputpage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputboxes.h"
#include "app/pageparts.h"
#include "app/picturelayout.h"

namespace veltrace {

// Object names come from the def: rearRollCenterDef has button 8 and clearButton 9, so its buttons
// are named "btnapply8" and "btncancel9".
SimpleInputPage::SimpleInputPage(const SimplePageDef& def, InputBoxes& boxes, Navigator& nav,
                                 QWidget* parent)
    : QGroupBox(def.caption, parent), nav_(nav), next_(def.next) {
    setObjectName(def.frameName);
    apply_ = new QPushButton("Apply", this);
    apply_->setObjectName(QStringLiteral("btnapply%1").arg(def.button));
    clear_ = new QPushButton("Clear", this);
    clear_->setObjectName(QStringLiteral("btncancel%1").arg(def.clearButton));
    // fourWheels needs exactly the four rows in right front, left front, right rear, left rear
    // order; buildLettered takes any number of rows.
    if (def.fourWheels)
        buildFourWheels(def, boxes);
    else
        buildLettered(def, boxes);

    // Each box in tabOrder passes focus to the next, and the last one to Apply. With an empty
    // tabOrder, previous stays null and only Apply to Clear is chained.
    QWidget* previous = nullptr;
    for (Input::Id i : def.tabOrder) {
        if (previous) setTabOrder(previous, boxes.box(i));
        previous = boxes.box(i);
    }
    if (previous) setTabOrder(previous, apply_);
    setTabOrder(apply_, clear_);

    // The Enter target is the last input of the group, not the last entry of tabOrder. Tire
    // Centers ends its tabOrder at TireCenterRF, but Enter still goes by the group. The group must
    // hold at least one input, or own.count - 1 is -1.
    const InputRange own = inputsOf(def.group);
    boxes.setEnterTarget(own[own.count - 1], apply_);
    connect(apply_, &QPushButton::clicked, this, [this] { apply(); });
    // boxes is captured by reference, so the InputBoxes must outlive this page; own is copied into
    // the lambda.
    connect(clear_, &QPushButton::clicked, this, [&boxes, own] {
        for (int k = 0; k < own.count; ++k) boxes.model().setText(own[k], "0");
    });
}

// Center of Gravity, Rear Roll Center and Spring Rates never set next, so next_ keeps
// Tab::Instructions; they override apply.
void SimpleInputPage::apply() { nav_.selectTab(next_); }

void SimpleInputPage::buildLettered(const SimplePageDef& def, InputBoxes& boxes) {
    auto* outer = new QVBoxLayout(this);
    QWidget* place = diagramPlace(def.diagram, this);
    QWidget* side = nullptr;
    // The side column exists only when there is something to put in it; otherwise side stays null
    // and the rows are placed without it.
    if (!def.notes.isEmpty() || def.conversions) {
        side = new QWidget(this);
        auto* column = new QVBoxLayout(side);
        column->setContentsMargins(0, 0, 0, 0);
        if (!def.notes.isEmpty()) column->addWidget(notePanel(def.notes, side));
        // The stretch pushes the conversions panel to the bottom of the column, under any notes.
        column->addStretch(1);
        if (def.conversions) column->addWidget(conversionsPanel(side));
    }
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    // Column 2 is the only stretched column, so it takes all spare width.
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(8);
    int row = 0;
    for (const auto& r : def.rows)
        letteredRow(boxes, r.index, r.letter, r.description, grid, row++, this);
    // The stretch factor 1 lets the picture area take the height left over by the button row.
    outer->addWidget(new PictureLayout(def.diagram, place, place,
                                       PictureLayout::rowsUnderOrBeside(place, side, rows), this),
                     1);
    outer->addSpacing(6);
    outer->addLayout(buttonRow({apply_, clear_}));
}

void SimpleInputPage::buildFourWheels(const SimplePageDef& def, InputBoxes& boxes) {
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Grid cells: right front top right, left front top left, right rear bottom
    // right, left rear bottom left.
    const int cellRow[] = {0, 0, 1, 1};
    const int cellCol[] = {2, 0, 2, 0};
    for (int k = 0; k < 4; ++k) {
        // at() throws std::out_of_range when the def has fewer than four rows.
        const auto& r = def.rows.at(k);
        auto* cell = new QVBoxLayout;
        EntryBox* box = boxes.create(r.index, this);
        box->setAccessibleName(boxName(r.letter, r.description));
        box->setMaximumWidth(110);
        box->setMinimumWidth(70);
        QLabel* text = textLabel(r.description, this);
        // Left-column cells hug the left edge and right-column cells the right edge, so each box
        // sits beside its wheel.
        const Qt::Alignment side = cellCol[k] == 0 ? Qt::AlignLeft : Qt::AlignRight;
        text->setAlignment(side);
        // Top cells put the text above the box and push both up; bottom cells put the box above
        // the text and push both down. The pairs end up at the outer corners of the car.
        if (cellRow[k] == 0) {
            cell->addWidget(text);
            cell->addWidget(box, 0, side);
            cell->addStretch(1);
        } else {
            cell->addStretch(1);
            cell->addWidget(box, 0, side);
            cell->addWidget(text);
        }
        grid->addLayout(cell, cellRow[k], cellCol[k]);
    }
    QWidget* place = diagramPlace(def.diagram, this);
    // The diagram spans both grid rows in the middle column, between the wheel pairs.
    grid->addWidget(place, 0, 1, 2, 1);
    // The 2:3:2 column stretch gives the car a bit more width than each side of wheels.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    auto* wheels = new QWidget(this);
    grid->setContentsMargins(0, 0, 0, 0);
    wheels->setLayout(grid);
    QWidget* notes = def.notes.isEmpty() ? nullptr : notePanel(def.notes, this);
    // The notes go under the car, or beside it when that leaves it too small.
    auto arrange = [wheels, notes](QGridLayout& page, bool narrow) {
        page.addWidget(wheels, 0, 0);
        // Spring Rates has no notes, so only the wheels are placed and no stretch is set.
        if (!notes) return;
        // Narrow: notes at row 0, column 1, top-aligned beside the wheels, and column 1 gets
        // stretch 1. Wide: notes at row 1 under the wheels, and column 1 gets no stretch.
        page.addWidget(notes, narrow ? 0 : 1, narrow ? 1 : 0, narrow ? Qt::AlignTop : Qt::Alignment());
        page.setColumnStretch(0, 2);
        page.setColumnStretch(1, narrow ? 1 : 0);
        page.setRowStretch(0, 1);
    };
    outer->addWidget(new PictureLayout(def.diagram, place, place, arrange, this), 1);
    outer->addLayout(buttonRow({apply_, clear_}));
}

// Apply on this page only moves on to Tire Centers.
SimplePageDef wheelbaseDef() {
    SimplePageDef s;
    s.frameName = "frmwheelbase";
    s.caption = "Wheelbase";
    s.group = InputGroup::Wheelbase;
    s.next = Tab::TireCenters;
    s.rows = {
        {Input::Wheelbase, "A:",
         "Distance from center of front wheel to center of corresponding rear wheel. (inches)"}};
    s.conversions = true;
    s.notes = {"If the wheel base for the passenger side is different than that of the driver side "
               "enter the average of the two sides in the box below. "};
    s.diagram = Diagram::Wheelbase;
    s.button = 0;
    s.clearButton = 0;
    s.tabOrder = {Input::Wheelbase};
    return s;
}

// Row A is the right front, but tab order starts at the left front and ends at the right front.
SimplePageDef tireCentersDef() {
    SimplePageDef s;
    s.frameName = "frmtirecenters";
    s.caption = "Tire Centers";
    s.group = InputGroup::TireCenters;
    s.next = Tab::ScaleWeight;
    s.rows = {{Input::TireCenterRF,
               "A:", "Distance from center of right front tire to chassis centerline.  (inches)"},
              {Input::TireCenterLF,
               "B:", "Distance from center of left front tire to chassis centerline.  (inches)"},
              {Input::TireCenterRR,
               "C:", "Distance from center of right rear tire to chassis  centerline.  (inches)"},
              {Input::TireCenterLR,
               "D:", "Distance from center of left rear tire to chassis  centerline.  (inches)"}};
    s.conversions = true;
    s.diagram = Diagram::TireCenters;
    s.button = 1;
    s.clearButton = 1;
    s.tabOrder = {Input::TireCenterLF, Input::TireCenterRR, Input::TireCenterLR,
                  Input::TireCenterRF};
    return s;
}

SimplePageDef centerOfGravityDef() {
    SimplePageDef s;
    s.frameName = "frmcenterofgravity";
    s.caption = "Center of Gravity";
    s.group = InputGroup::CenterOfGravity;
    s.rows = {{Input::TotalWeight, "A:", "Total weight of car.  (pounds)"},
              {Input::RollingRadius, "B:", "Rolling radius.  (inches)"},
              {Input::FrontWeightLevel,
               "C:", "Total weight on both front wheels before car is jacked up.  (pounds)"},
              {Input::RearLift, "D:", "Height rear tires are elevated from scales.  (inches)"},
              {Input::FrontWeightLifted,
               "E:", "Total weight on both front wheels after car is jacked up.  (pounds)"}};
    s.conversions = true;
    s.diagram = Diagram::CenterOfGravity;
    s.button = 2;
    s.clearButton = 2;
    s.tabOrder = {Input::TotalWeight, Input::RollingRadius, Input::FrontWeightLevel,
                  Input::RearLift, Input::FrontWeightLifted};
    return s;
}

// Rows keep the right front, left front, right rear, left rear order that buildFourWheels places.
// tabOrder reads the grid left to right: left front, right front, then left rear, right rear.
SimplePageDef scaleWeightDef() {
    SimplePageDef s;
    s.frameName = "frmscaleweight";
    s.caption = "Scale Weight";
    s.group = InputGroup::ScaleWeight;
    s.next = Tab::CenterOfGravity;
    s.fourWheels = true;
    s.rows = {{Input::ScaleRF, "", "Total weight reading of right front scale."},
              {Input::ScaleLF, "", "Total weight reading of left front scale."},
              {Input::ScaleRR, "", "Total weight reading of right rear scale."},
              {Input::ScaleLR, "", "Total weight reading of left rear scale."}};
    s.notes = {"Weight readings should be taken without the weight of the driver, and the fuel cell "
               "should be empty.  All weights should be measured in pounds.",
               "If you change the vehicles scale weights you must recalculate the center of gravity "
               "on the center of gravity tab."};
    s.diagram = Diagram::ScaleWeight;
    s.button = 3;
    s.clearButton = 3;
    s.tabOrder = {Input::ScaleLF, Input::ScaleRF, Input::ScaleLR, Input::ScaleRR};
    return s;
}

// Apply goes on to the Fuel tab.
SimplePageDef unsprungWeightDef() {
    SimplePageDef s;
    s.frameName = "frmunsprungweight";
    s.caption = "Unsprung Weight";
    s.group = InputGroup::UnsprungWeight;
    s.next = Tab::Fuel;
    s.fourWheels = true;
    s.rows = {{Input::UnsprungRF, "", "Unsprung weight reading of right front scale."},
              {Input::UnsprungLF, "", "Unsprung weight reading of left front scale."},
              {Input::UnsprungRR, "", "Unsprung weight reading of right rear scale."},
              {Input::UnsprungLR, "", "Unsprung weight reading of left rear scale."}};
    s.notes = {"1. Place car on scales.", "2. Use jack stands (block etc.) to support frame.",
               "3. Remove all four springs and disconnect shocks at lower mounting point.",
               "4. The remaining weight on the scales is the unsprung weight of the vehicle."};
    s.diagram = Diagram::UnsprungWeight;
    s.button = 4;
    s.clearButton = 4;
    s.tabOrder = {Input::UnsprungLF, Input::UnsprungRF, Input::UnsprungLR, Input::UnsprungRR};
    return s;
}

SimplePageDef rearRollCenterDef() {
    SimplePageDef s;
    s.frameName = "frmrearrollcenter";
    s.caption = "Rear Roll Center";
    s.group = InputGroup::RearRollCenter;
    s.rows = {{Input::PanhardAxleHeight,
               "A:", "Distance from Panhard Bar (axle attachment)  to the ground.  (inches)"},
              {Input::PanhardFrameHeight,
               "B:", "Distance from Panhard Bar (frame attachment) to the ground.  (inches)"}};
    s.conversions = true;
    s.diagram = Diagram::RearRollCenter;
    s.button = 8;
    s.clearButton = 9;
    s.tabOrder = {Input::PanhardAxleHeight, Input::PanhardFrameHeight};
    return s;
}

// Button numbers 11 and 14 give "btnapply11" and "btncancel14".
SimplePageDef springRatesDef() {
    SimplePageDef s;
    s.frameName = "frmspringrates";
    s.caption = "Spring Rates";
    s.group = InputGroup::SpringRates;
    s.fourWheels = true;
    s.rows = {{Input::SpringRF, "", "Right front spring rate."},
              {Input::SpringLF, "", "Left front spring rate."},
              {Input::SpringRR, "", "Right rear spring rate."},
              {Input::SpringLR, "", "Left rear spring rate."}};
    s.diagram = Diagram::SpringRates;
    s.button = 11;
    s.clearButton = 14;
    s.tabOrder = {Input::SpringLF, Input::SpringRF, Input::SpringLR, Input::SpringRR};
    return s;
}

}  // namespace veltrace
