/*
 * Builds tab 4: four entry boxes pinned beside the wheels of a car picture, a note, an Apply
 * button and a return button. The boxes' texts move as a JackBoxes array: texts() reads all four,
 * the calc functions jackRefill, jackRule and jackWriteBack change or store that array against
 * ctx_.inputs and ctx_.car, and show() writes the results back. Each box's beforeEmptyRule hook
 * runs leftBox with that box's index, and Enter moves focus along the wheels to Apply.
 */
#include "analysis/jackweightpage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/picturebox.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "widgets/entrybox.h"

namespace veltrace {

JackWeightPage::JackWeightPage(AnalysisContext& ctx, QWidget* parent)
    : AnalysisPage("frmjackweight", "Jack Weight", parent), ctx_(ctx) {
    auto* car = new CarPicture("picjackweight", 520, 260, this);
    car->setAccessibleDescription(
        "The car seen from above, front at the top, with a weight box at each wheel.");
    const char* lbs[4] = {"lbllbsjlf", "lbllbsjrf", "lbllbsjlr", "lbllbsjrr"};
    const char* wheels[4] = {"Left front", "Right front", "Left rear", "Right rear"};
    for (int i = 0; i < 4; ++i) {
        boxes_[i] = new EntryBox;
        // Object names run txtinput4 to txtinput7; the left front box, i = 0, becomes txtinput4.
        boxes_[i]->setObjectName(QString("txtinput%1").arg(i + 4));
        boxes_[i]->setAccessibleName(QLatin1String(wheels[i]) + " weight, lbs.");
        // A room of 9 digits gives each box a fixed width, so typing does not change its size or
        // move it on the picture.
        car->pinWeight(i, boxes_[i], lbs[i], 9);
    }

    QGroupBox* note = noteFrame("frmjacknote",
                                {"-Click on one of the four weights you wish to change.",
                                 "-Type, in the box, the desired weight at that wheel.",
                                 "-Press the Tab or Enter key to see the resulting weight at the "
                                 "other three wheels."},
                                this);
    btnapply_ = button("btnapply", "Apply", this);
    btninputscreen_ = button("btninputscreen2", "Return to input screen", this);

    auto* side = new QVBoxLayout;
    side->addWidget(note);
    side->addStretch(1);
    side->addWidget(btnapply_);
    side->addWidget(btninputscreen_);
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(car, 3);
    lay->addLayout(side, 2);

    // Enter walks LF -> RF -> LR -> RR -> Apply without pressing anything.
    for (int i = 0; i < 4; ++i) {
        // The last box hands focus to Apply instead of wrapping back to the first box.
        QWidget* next = i < 3 ? static_cast<QWidget*>(boxes_[i + 1]) : btnapply_;
        connect(boxes_[i], &EntryBox::enterPressed, next,
                [next] { next->setFocus(Qt::TabFocusReason); });
        // The lambda captures its own i, so each box's hook tells leftBox which wheel was edited.
        boxes_[i]->beforeEmptyRule = [this, i] { return leftBox(i); };
    }
    // Tab follows the same order as Enter: LF, RF, LR, RR, Apply, then the return button.
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], boxes_[3]);
    setTabOrder(boxes_[3], btnapply_);
    setTabOrder(btnapply_, btninputscreen_);
    connect(btnapply_, &QPushButton::clicked, this, &JackWeightPage::apply);
}

JackBoxes JackWeightPage::texts() const {
    JackBoxes j;
    for (int i = 0; i < 4; ++i) j[i] = boxes_[i]->text().toStdString();
    return j;
}

void JackWeightPage::show(const JackBoxes& j) {
    for (int i = 0; i < 4; ++i) {
        const QString t = QString::fromStdString(j[i]);
        // Only boxes whose text differs are set, so boxes that already show the right value are
        // left alone.
        if (boxes_[i]->text() != t) boxes_[i]->setText(t);
    }
}

void JackWeightPage::refill() {
    JackBoxes j = texts();
    jackRefill(j, ctx_.inputs);
    show(j);
}

// Returns false when jackRule skips the box, which keeps whatever was typed. Otherwise all four
// results are shown first, then a Failed outcome adds the weight transfer message over the window,
// and the result is true.
bool JackWeightPage::leftBox(int i) {
    JackBoxes j = texts();
    const JackOutcome outcome = jackRule(i, j, ctx_.inputs, ctx_.car);
    if (outcome == JackOutcome::Skipped) return false;  // keeps its text, even empty
    show(j);
    if (outcome == JackOutcome::Failed)
        ctx_.platform.showMessage(ctx_.window, msg::weightTransferError);
    return true;
}

// The boxes keep their texts; only ctx_.inputs receives them.
void JackWeightPage::apply() { jackWriteBack(texts(), ctx_.inputs); }

}  // namespace veltrace
