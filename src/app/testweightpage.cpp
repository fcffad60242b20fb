/*
 * Runs the Add Weight and Subtract Weight tabs with one class, chosen by Kind. Four entry boxes, a
 * behind-the-rear-axle check box that sets the sign of box B, and bold labels at the car's corners
 * and sides. Test runs add_weight or subtract_weight on the inputs and car, shows its messages,
 * and fills the labels only when the run went through. Apply runs the same test, zeroes the four
 * inputs and the kind's weight data in car_, then moves on: Add to Subtract Weight, Subtract to
 * Front Roll Center. Clear zeroes the amount before running and the other three boxes after.
 */
#include "app/testweightpage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "app/fuelpage.h"
#include "app/inputboxes.h"
#include "app/navigator.h"
#include "app/pageparts.h"
#include "app/picturelayout.h"
#include "calc/weightchange.h"
#include "platform/platform.h"
#include "widgets/lettering.h"

namespace veltrace {
namespace {

// A value label followed by its unit ("lbs." or "%"), with room for the
// longest value it shows.
QWidget* valueWithUnit(QLabel*& value, const QString& unit, const QString& longest,
                       QWidget* parent) {
    // The caller's label pointer is set here, so the page keeps direct access to the value label
    // inside the returned row.
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    value = new QLabel("0", w);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
    // Test fills in results: the picture between them must not move.
    reserveTextWidth(value, longest);
    row->addWidget(value);
    row->addWidget(new QLabel(unit, w));
    return w;
}

}  // namespace

// Both own_ and signBoxB find the page's inputs through this mapping; index 1 is box B and index 3
// the amount.
InputGroup TestWeightPage::group(Kind kind) {
    return kind == Add ? InputGroup::AddWeight : InputGroup::SubtractWeight;
}

TestWeightPage::TestWeightPage(Kind kind, CarData& car, InputBoxes& boxes, Platform& platform,
                               Navigator& nav, QWidget* parent)
    : QGroupBox(kind == Add ? "Add Weight" : "Subtract Weight", parent),
      kind_(kind),
      car_(car),
      inputs_(boxes.model()),
      platform_(platform),
      nav_(nav),
      own_(inputsOf(group(kind))) {
    const bool add = kind == Add;
    setObjectName(add ? "frmaddweight" : "frmsubtractweight");
    auto* outer = new QVBoxLayout(this);

    // The car from above with the results at its corners.
    auto* picture = new QWidget(this);
    auto* view = new QGridLayout(picture);
    view->setContentsMargins(0, 0, 0, 0);
    // Corners run LF, RF, LR, RR and percentages front, rear, left, right, the same order
    // fillLabels writes them in.
    const char* cornerNames[] = {"lblLF", "lblRF", "lblLR", "lblRR"};
    const char* percentNames[] = {"lblfront", "lblrear", "lblleft", "lblright"};
    QWidget* cornerCells[4];
    QWidget* percentCells[4];
    for (int i = 0; i < 4; ++i) {
        cornerCells[i] = valueWithUnit(corners_[i], "lbs.", "-8888.88", picture);
        corners_[i]->setObjectName(cornerNames[i]);
        percentCells[i] = valueWithUnit(percents_[i], "%", "-88.88", picture);
        percents_[i]->setObjectName(percentNames[i]);
    }
    // Front and rear sit between the wheels, centred in their room.
    percents_[0]->setAlignment(Qt::AlignCenter);
    percents_[1]->setAlignment(Qt::AlignCenter);
    percents_[0]->setAutoFillBackground(true);
    QPalette yellow = percents_[0]->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    yellow.setColor(QPalette::WindowText, Qt::black);
    percents_[0]->setPalette(yellow);
    // The corners take rows of their own above and below the picture, so
    // only the narrower side percentages stand beside it.
    auto cornerRow = [picture](QWidget* left, QWidget* middle, QWidget* right) {
        auto* w = new QWidget(picture);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(left);
        row->addStretch(1);
        row->addWidget(middle);
        row->addStretch(1);
        row->addWidget(right);
        return w;
    };
    // The front row is LF, front %, RF; the rear row is LR, rear %, RR.
    QWidget* frontRow = cornerRow(cornerCells[0], percentCells[0], cornerCells[1]);
    QWidget* rearRow = cornerRow(cornerCells[2], percentCells[1], cornerCells[3]);
    QWidget* place = diagramPlace(add ? Diagram::AddWeight : Diagram::SubtractWeight, picture);

    auto* side = new QWidget(this);
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    behind_ = new QCheckBox(side);
    behind_->setObjectName(add ? "chkaddweight" : "chksubweight");
    // A check box cannot wrap its caption; the label beside it does.
    auto* behindRow = new QHBoxLayout;
    behindRow->addWidget(behind_, 0, Qt::AlignTop);
    QLabel* behindText = textLabel(add ? "If you are adding weight behind the rear axle then check this box."
                                       : "If you are subtracting weight from behind the rear axle then check this box.",
                                   side);
    behindText->setBuddy(behind_);
    behind_->setAccessibleName(behindText->text());
    behindRow->addWidget(behindText, 1);
    sideColumn->addLayout(behindRow);
    sideColumn->addStretch(1);
    sideColumn->addWidget(conversionsPanel(side));

    const QStringList addRows = {
        "Distance from the placement of the added weight to the right rear tire center.  (inches)",
        "Distance from the placement of the added weight to the center of the rear axle.  (inches)",
        "Height from the ground to the placement to the added weight.  (inches)",
        "Amount of weight added.  (pounds)"};
    const QStringList subRows = {
        "Distance from the spot of the removed weight to the right rear tire center.  (inches)",
        "Distance from the spot of the removed  weight to the center of the rear axle.  (inches)",
        "Height from the ground to the spot of the removed weight.  (inches)",
        "Amount of weight subtracted.  (pounds)"};
    auto* rows = new QWidget(this);
    QGridLayout* rowGrid = letteredRows(boxes, group(kind), add ? addRows : subRows, this);
    rowGrid->setContentsMargins(0, 0, 0, 0);
    rows->setLayout(rowGrid);

    // Narrow, the side percentages go under the rear corners so that the
    // picture leaves the rows the width beside it.
    auto arrange = [=, sides = std::array{percentCells[2], percentCells[3]}](QGridLayout& page, bool narrow) {
        // Emptying the picture grid first lets each call rebuild it from scratch, so wide and
        // narrow placements never pile up.
        emptyGrid(*view);
        view->addWidget(frontRow, 0, 0, 1, 3);
        view->addWidget(rearRow, 2, 0, 1, 3);
        // Narrow: the diagram spans all three columns and the left and right percentages drop to
        // row 3, under the rear corners. Wide: they flank the diagram in row 1.
        if (narrow) {
            view->addWidget(place, 1, 0, 1, 3);
            view->addWidget(sides[0], 3, 0, Qt::AlignLeft);
            view->addWidget(sides[1], 3, 2, Qt::AlignRight);
        } else {
            view->addWidget(sides[0], 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
            view->addWidget(place, 1, 1);
            view->addWidget(sides[1], 1, 2, Qt::AlignRight | Qt::AlignVCenter);
        }
        view->setVerticalSpacing(2);
        // The rows' long descriptions need every line of height beside it.
        rowGrid->setVerticalSpacing(narrow ? 2 : -1);
        view->setRowStretch(1, 1);
        view->setColumnStretch(1, 1);
        PictureLayout::rowsUnderOrBeside(picture, side, rows)(page, narrow);
    };
    outer->addWidget(new PictureLayout(add ? Diagram::AddWeight : Diagram::SubtractWeight, picture, place,
                                       arrange, this),
                     1);
    outer->addSpacing(6);

    test_ = new QPushButton("Test", this);
    test_->setObjectName(add ? "btnaddtest" : "btnsubtest");
    apply_ = new QPushButton("Apply", this);
    apply_->setObjectName(add ? "btnapply6" : "btnapply7");
    clear_ = new QPushButton("Clear", this);
    clear_->setObjectName(add ? "btncancel6" : "btncancel7");
    outer->addLayout(buttonRow({test_, apply_, clear_}));

    // Focus runs through boxes A to D, the check box, then Test, Apply and Clear.
    tabChain({boxes.box(own_[0]), boxes.box(own_[1]), boxes.box(own_[2]), boxes.box(own_[3]),
              behind_, test_, apply_, clear_});
    // Box B carries the sign its check box gives, also after typing.
    connect(boxes.box(own_[1]), &EntryBox::focusLeft, this,
            [this] { signBoxB(inputs_, kind_, behind_->isChecked()); });
    boxes.setEnterTarget(own_[3], apply_);

    connect(behind_, &QCheckBox::toggled, this, &TestWeightPage::behindClicked);
    connect(test_, &QPushButton::clicked, this, &TestWeightPage::run);
    connect(apply_, &QPushButton::clicked, this, &TestWeightPage::apply);
    connect(clear_, &QPushButton::clicked, this, &TestWeightPage::clear);
}

// Box B is negative exactly when the weight sits behind the rear axle.
void TestWeightPage::behindClicked(bool checked) { signBoxB(inputs_, kind_, checked); }

// Only the magnitude is kept and the sign comes from behind. Example: 12 with behind checked
// becomes -12; -12 with it unchecked becomes 12.
void TestWeightPage::signBoxB(InputTexts& inputs, Kind kind, bool behind) {
    const Input::Id box = inputsOf(group(kind))[1];
    const double v = std::fabs(inputs.value(box));
    inputs.setValue(box, behind ? -v : v);
}

void TestWeightPage::run() {
    const WeightRun r = kind_ == Add ? add_weight(inputs_, car_) : subtract_weight(inputs_, car_);
    // Messages are shown whether or not the run went through; when r.ran is false the labels keep
    // their last text.
    showRunMessages(platform_, window(), r);
    if (r.ran) fillLabels();
}

void TestWeightPage::fillLabels() {
    const WeightLabels l = weightLabels(inputs_);
    // l.lf through l.rr and l.front through l.right line up with the corners_ and percents_
    // indexes set in the constructor.
    const std::string corner[] = {l.lf, l.rf, l.lr, l.rr};
    const std::string percent[] = {l.front, l.rear, l.left, l.right};
    for (int i = 0; i < 4; ++i) {
        corners_[i]->setText(QString::fromStdString(corner[i]));
        percents_[i]->setText(QString::fromStdString(percent[i]));
    }
}

// The weight becomes part of the car for good, then the road goes on.
void TestWeightPage::apply() {
    // The inputs and the kind's weight data are zeroed and the tab moves on whatever the run
    // reports.
    run();
    for (int k = 0; k < own_.count; ++k) inputs_.setText(own_[k], "0");
    if (kind_ == Add) {
        car_.addweightdata = {0, 0, 0, 0};
        nav_.selectTab(Tab::SubtractWeight);
    } else {
        car_.subweightdata = {0, 0, 0, 0};
        nav_.selectTab(Tab::FrontRollCenter);
    }
}

void TestWeightPage::clear() {
    // The run sees the distances still in A to C but a zero amount; A to C are zeroed only after
    // it.
    inputs_.setText(own_[3], "0");
    run();
    for (int k = 0; k < 3; ++k) inputs_.setText(own_[k], "0");
}

}  // namespace veltrace
