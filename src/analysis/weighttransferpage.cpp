/*
 * Builds the weight transfer tab, which has two states sharing one row with the A to D boxes. The
 * entry state shows the track picture and the note; the result state shows the car with a weight
 * at each corner plus the front and rear differences. Leaving box B runs leftBoxB, which turns
 * boxes A and B into a G-force for box D or reports an error. Apply passes boxes C and D, with the
 * car and the inputs, to weightTransfer and writes whatever texts come back. It switches to the
 * result state only when the calculation succeeded.
 */
#include "analysis/weighttransferpage.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/picturebox.h"
#include "platform/messages.h"
#include "calc/weighttransfer.h"
#include "platform/platform.h"
#include "widgets/entrybox.h"

namespace veltrace {
namespace {

const char* const kNote =
    " If you wish to see the the weight transer for a specific G-force, leave boxes A and B "
    "empty and enter in the appropriate banking angle in box C and G-force in box D.  Otherwise "
    "the G-force will be calculated from the data in boxes A and B.";

// The box's text as a std::string, the form the calculation functions take.
std::string textOf(const EntryBox* b) { return b->text().toStdString(); }

}  // namespace

WeightTransferPage::WeightTransferPage(AnalysisContext& ctx, QWidget* parent)
    : AnalysisPage("frmweighttransfer", "Weight Transfer", parent), ctx_(ctx) {
    // Entry state: the corner with points A and B, and how to use the boxes.
    auto* entryArea = new QWidget(this);
    auto* entryLay = new QVBoxLayout(entryArea);
    entryLay->setContentsMargins(0, 0, 0, 0);
    picweighttransfer_ = new TrackPicture("picweighttransfer", entryArea);
    picweighttransfer_->setAccessibleDescription(
        "A corner seen from above: points A and B at its two ends, the dotted path through the "
        "corner from A to B, and the solid line from A to B across it, the diameter of the "
        "corner.");
    note_ = noteFrame("Frmweighttransfer2", {kNote}, entryArea);
    entryLay->addWidget(picweighttransfer_, 1);
    entryLay->addWidget(note_);

    // Result state: the car with a weight at each corner, and the differences.
    auto* resultArea = new QWidget(this);
    auto* resultLay = new QVBoxLayout(resultArea);
    resultLay->setContentsMargins(0, 0, 0, 0);
    picweighttransfer2_ = new CarPicture("picweighttransfer2", 520, 260, resultArea);
    picweighttransfer2_->setAccessibleDescription(
        "The car seen from above, front at the top, with the weight on each tire while "
        "cornering.");
    // Index i is LF, RF, LR, RR throughout. Each label is made without a parent and handed to the
    // car picture together with its lbs name.
    const char* names[4] = {"Label6", "Label7", "Label8", "Label9"};
    const char* lbs[4] = {"lbllbslf", "lbllbsrf", "lbllbslr", "lbllbsrr"};
    for (int i = 0; i < 4; ++i) {
        corners_[i] = valueLabel(names[i], nullptr);
        picweighttransfer2_->pinWeight(i, corners_[i], lbs[i]);
    }
    // The two differences side by side under the car, a short line between.
    auto* diffs = new QGridLayout;
    diffs->setHorizontalSpacing(18);
    diffs->addWidget(caption("Front Diff.", resultArea, true), 0, 1, Qt::AlignHCenter);
    lblfrontdiffcalc_ = valueLabel("lblfrontdiffcalc", resultArea);
    diffs->addWidget(lblfrontdiffcalc_, 1, 1);
    auto* line21 = new QFrame(resultArea);
    line21->setObjectName("Line21");
    line21->setFrameShape(QFrame::VLine);
    line21->setLineWidth(2);
    // The divider sits in column 2 and spans both rows. The stretched columns 0 and 4 keep the
    // pair centred.
    diffs->addWidget(line21, 0, 2, 2, 1);
    diffs->addWidget(caption("Rear Diff.", resultArea, true), 0, 3, Qt::AlignHCenter);
    lblreardiffcalc_ = valueLabel("lblreardiffcalc", resultArea);
    diffs->addWidget(lblreardiffcalc_, 1, 3);
    diffs->setColumnStretch(0, 1);
    diffs->setColumnStretch(4, 1);
    keepWidth(lblfrontdiffcalc_, 8);
    keepWidth(lblreardiffcalc_, 8);
    resultLay->addWidget(picweighttransfer2_, 1);
    resultLay->addLayout(diffs);
    resultLay->addSpacing(8);

    // Boxes A to D, each with what it asks for.
    auto* entries = new QWidget(this);
    auto* grid = new QGridLayout(entries);
    // Column 2, the descriptions, takes the spare width and wraps. Row 5 takes the spare height,
    // so the boxes and buttons stay at the top.
    grid->setColumnStretch(2, 1);
    grid->setVerticalSpacing(12);
    const char* letters[4] = {"A:", "B:", "C:", "D:"};
    const char* words[4] = {
        "Amount of time, in seconds, to get from point A to B along the dotted path.",
        "Distance, in feet, from point A to B along the solid line (the diameter of the corner).",
        "The banking angle, in degrees, of the corner.",
        "Lateral G-force."};
    for (int i = 0; i < 4; ++i) {
        boxes_[i] = new EntryBox(entries);
        boxes_[i]->setObjectName(QString("txtinput%1").arg(i));
        boxes_[i]->setAccessibleName(QLatin1String(letters[i]) + u' ' + QLatin1String(words[i]));
        keepWidth(boxes_[i], 7);
        QLabel* description = caption(words[i], entries);
        description->setWordWrap(true);
        grid->addWidget(caption(letters[i], entries, true), i, 0, Qt::AlignTop);
        grid->addWidget(boxes_[i], i, 1, Qt::AlignTop);
        grid->addWidget(description, i, 2, Qt::AlignTop);
    }
    btnwtapply_ = button("btnwtapply", "Apply", entries);
    btninputscreen_ = button("btninputscreen0", "Return to input screen", entries);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnwtapply_);
    buttons->addWidget(btninputscreen_);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);

    auto* lay = new QHBoxLayout(this);
    lay->addWidget(entryArea, 3);
    lay->addWidget(resultArea, 3);
    // setResultState shows only one of entryArea and resultArea, so each state fills the row with
    // two areas.
    lay->addWidget(entries, 2);
    lay->setSpacing(14);

    // Enter walks A -> B -> C -> D -> Apply without pressing anything.
    for (int i = 0; i < 4; ++i) {
        // The next widget is also the connection's context object, so the connection goes away
        // when that widget does.
        QWidget* next = i < 3 ? static_cast<QWidget*>(boxes_[i + 1]) : btnwtapply_;
        connect(boxes_[i], &EntryBox::enterPressed, next,
                [next] { next->setFocus(Qt::TabFocusReason); });
    }
    setTabOrder(boxes_[0], boxes_[1]);
    setTabOrder(boxes_[1], boxes_[2]);
    setTabOrder(boxes_[2], boxes_[3]);
    setTabOrder(boxes_[3], btnwtapply_);
    setTabOrder(btnwtapply_, btninputscreen_);

    // EntryBox calls this hook when box B is left; leftBoxB's return value goes back to the box.
    boxes_[1]->beforeEmptyRule = [this] { return leftBoxB(); };
    connect(btnwtapply_, &QPushButton::clicked, this, &WeightTransferPage::apply);

    // A new page starts in the entry state.
    setResultState(false);
}

void WeightTransferPage::setResultState(bool result) {
    result_ = result;
    // Each picture's parent is its whole area, so this hides or shows the area together with
    // everything in it.
    picweighttransfer_->parentWidget()->setVisible(!result);
    picweighttransfer2_->parentWidget()->setVisible(result);
}

bool WeightTransferPage::leftBoxB() {
    // lateralG works from the texts of A and B alone.
    const LateralG g = lateralG(textOf(boxes_[0]), textOf(boxes_[1]));
    switch (g.kind) {
    case LateralG::Skipped:
        return false;  // box B keeps its text as typed, even empty
    case LateralG::Failed:
        ctx_.platform.showMessage(ctx_.window, msg::weightTransferError);
        return true;
    case LateralG::Computed:
        // A computed G-force replaces whatever box D held.
        boxes_[3]->setText(QString::fromStdString(g.boxD));
        return true;
    }
    // Reached only if kind is none of the three cases above.
    return true;
}

void WeightTransferPage::apply() {
    const WeightTransfer wt =
        weightTransfer(ctx_.inputs, ctx_.car, textOf(boxes_[2]), textOf(boxes_[3]));
    // Written in the calculation's order: LR, RR, LF, RF, front, rear.
    QLabel* targets[6] = {corners_[2], corners_[3], corners_[0], corners_[1], lblfrontdiffcalc_,
                          lblreardiffcalc_};
    // A label whose entry in wt has no text keeps what it showed before.
    for (int i = 0; i < 6; ++i)
        if (wt.labels[i]) targets[i]->setText(QString::fromStdString(*wt.labels[i]));
    // The car picture lays out its labels again for their new texts before any message appears.
    picweighttransfer2_->relayout();
    // On failure the message is shown and the page stays in whichever state it was in.
    if (!wt.ok) {
        ctx_.platform.showMessage(ctx_.window, msg::weightTransferError);
        return;
    }
    setResultState(true);
}

std::array<QString, 4> WeightTransferPage::cornerTexts() const {
    return {corners_[0]->text(), corners_[1]->text(), corners_[2]->text(), corners_[3]->text()};
}

QString WeightTransferPage::frontDiff() const { return lblfrontdiffcalc_->text(); }
QString WeightTransferPage::rearDiff() const { return lblreardiffcalc_->text(); }

}  // namespace veltrace
