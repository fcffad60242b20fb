/*
 * Builds the three screens of the Motion Ratios tab: left front, right front and rear. Each screen
 * is a group box with a diagram, the conversions panel, four lettered input rows and a button row.
 * Only one screen is visible and enabled at a time. Back and Next do not switch frames themselves:
 * they set the screen's check mark through the Navigator and select the tab again, and enter()
 * then reads the marks to choose the frame. On the front screens enter() also fills and hides the
 * D row when the lower arm's front pivot value is already known.
 */
#include "app/motionratiopages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputboxes.h"
#include "app/navigator.h"
#include "app/pageparts.h"
#include "diagrams/diagramwidget.h"

namespace veltrace {

namespace {

// Fixed text for one screen: its diagram, object name, group caption and counter label, plus four
// row captions that are lettered A to D in order.
struct ScreenText {
    Diagram diagram;
    const char* name;
    const char* caption;
    const char* counter;
    const char* boxCaptions[4];
};

// Indexed by screenIndex, so the rows must follow the order of the MotionScreen values and of
// kGroups.
const ScreenText kScreens[3] = {
    {Diagram::MotionRatioLeftFront, "frmleftfront", "Left Front Motion Ratios", "Screen 1 of 3",
     {"Distance from pivot to center of spring.  (inches)",
      "Distance from pivot to sway bar attachment.  (inches)",
      "Distance from pivot to ball joint.  (inches)",
      "Distance from chassis centerline to pivot.  (inches)"}},
    {Diagram::MotionRatioRightFront, "frmrightfront", "Right Front Motion Ratios", "Screen 2 of 3",
     {"Distance from pivot to center of spring.  (inches)",
      "Distance from pivot to sway bar attachment.  (inches)",
      "Distance from pivot to ball joint.  (inches)",
      "Distance from chassis centerline to pivot.  (inches)"}},
    {Diagram::MotionRatioRear, "frmrear", "Rear Motion Ratios", "Screen 3 of 3",
     {"Distance from bottom of left rear spring or coilover to chassis centerline.  (inches)",
      "Distance from bottom of right rear spring or coilover to chassis centerline.  (inches)",
      "Angle of left rear spring or coilover.  (degrees)",
      "Angle of right rear spring or coilover.  (degrees)"}},
};

// kGroups[i] is the input group whose boxes fill the rows of screen i.
const InputGroup kGroups[3] = {InputGroup::MotionLeftFront, InputGroup::MotionRightFront,
                               InputGroup::MotionRear};

// The result indexes kScreens, kGroups and the frame arrays directly, so the MotionScreen
// enumerators must run 0, 1, 2 as LeftFront, RightFront, Rear.
int screenIndex(MotionScreen s) { return static_cast<int>(s); }

}  // namespace

MotionRatioPages::MotionRatioPages(CarData& car, InputBoxes& boxes, Navigator& nav, QWidget* parent)
    : QObject(parent), car_(car), boxes_(boxes), inputs_(boxes.model()), nav_(nav) {
    // All frames are built before anything else because the enter targets and connections below
    // read button pointers that buildFrame stores.
    for (int i = 0; i < 3; ++i) {
        frames_[i] = buildFrame(i, parent);
        frames_[i]->setVisible(false);
        frames_[i]->setEnabled(false);
    }
    // Enter in the last box of a screen goes to a button, never presses it.
    boxes_.setEnterTarget(Input::LFCenterlineToPivot, btnmrnext_[0]);
    boxes_.setEnterTarget(Input::RFCenterlineToPivot, btnmrback_[1]);
    boxes_.setEnterTarget(Input::RRSpringAngle, btnmrback_[2]);
    // Back on screen 1 and Next on screen 3 lead nowhere.
    btnmrback_[0]->setEnabled(false);
    btnmrnext_[2]->setEnabled(false);
    // These lambdas call goTo, which only moves the check mark and selects the tab again; the
    // frame shown is chosen from the marks afterwards.
    connect(btnmrnext_[0], &QPushButton::clicked, this, [this] { goTo(MotionScreen::RightFront); });
    connect(btnmrnext_[1], &QPushButton::clicked, this, [this] { goTo(MotionScreen::Rear); });
    connect(btnmrback_[1], &QPushButton::clicked, this, [this] { goTo(MotionScreen::LeftFront); });
    connect(btnmrback_[2], &QPushButton::clicked, this, [this] { goTo(MotionScreen::RightFront); });
    // Apply on the rear screen runs no calculation here; it only moves on to the Sway Bar tab.
    connect(btnapply9_, &QPushButton::clicked, this, [this] { nav_.selectTab(Tab::SwayBar); });
}

QWidget* MotionRatioPages::buildFrame(int i, QWidget* parent) {
    const ScreenText& s = kScreens[i];
    auto* frame = new QGroupBox(QLatin1String(s.caption), parent);
    frame->setObjectName(QLatin1String(s.name));

    auto* top = new QHBoxLayout;
    auto* corner = new DiagramWidget(s.diagram, frame);
    corner->setObjectName(QStringLiteral("picmr%1").arg(i));
    corner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    corner->setAccessibleName(diagramName(s.diagram));
    corner->setAccessibleDescription(diagramDescription(s.diagram));
    top->addWidget(corner, 3);
    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(conversionsPanel(frame));
    top->addLayout(side, 2);

    QStringList captions;
    for (const char* c : s.boxCaptions) captions << QLatin1String(c);
    // letteredRows puts row r's letter label in column 0, its box in column 1 and its caption in
    // column 2.
    QGridLayout* rows = letteredRows(boxes_, kGroups[i], captions, frame);
    // Row 3 is the D row. Its two labels are kept for the front screens so prepareD can hide them;
    // the casts rely on both cells holding QLabels.
    if (i < 2) {
        dLetter_[i] = qobject_cast<QLabel*>(rows->itemAtPosition(3, 0)->widget());
        dCaption_[i] = qobject_cast<QLabel*>(rows->itemAtPosition(3, 2)->widget());
    }

    auto makeButton = [frame](const QString& name, const char* caption) {
        auto* b = new QPushButton(QLatin1String(caption), frame);
        b->setObjectName(name);
        return b;
    };
    btnmrback_[i] = makeButton(QStringLiteral("btnmrback%1").arg(i), "Back");
    btnmrnext_[i] = makeButton(QStringLiteral("btnmrnext%1").arg(i), "Next");
    // Clear buttons take the object names btncancel10 to btncancel12.
    btncancel_[i] = makeButton(QStringLiteral("btncancel%1").arg(10 + i), "Clear");
    // Only the rear screen gets Apply, so btnapply9_ stays null until the third frame is built.
    if (i == 2) btnapply9_ = makeButton(QStringLiteral("btnapply9"), "Apply");
    QHBoxLayout* buttons =
        i == 2 ? buttonRow({btnmrback_[i], btnmrnext_[i], btnapply9_, btncancel_[i]})
               : buttonRow({btnmrback_[i], btnmrnext_[i], btncancel_[i]});
    // Inserted at index 0, before the row's leading stretch, so the counter sits at the far left.
    auto* counter = new QLabel(QLatin1String(s.counter), frame);
    counter->setObjectName(QStringLiteral("lblmrscreen%1").arg(i));
    buttons->insertWidget(0, counter);
    // The group's range is captured by value. Each box is reset to "0" through the text model
    // rather than through the widgets.
    connect(btncancel_[i], &QPushButton::clicked, this, [this, own = inputsOf(kGroups[i])] {
        for (int r = 0; r < own.count; ++r) inputs_.setText(own[r], "0");
    });

    auto* inner = new QVBoxLayout(frame);
    inner->addLayout(top, 3);
    inner->addLayout(rows);
    inner->addSpacing(6);
    inner->addLayout(buttons);
    return frame;
}

// Marks are tested in the order right front, then rear. With neither checked, the left front
// screen is shown and its mark is set. Only the front screens call prepareD.
void MotionRatioPages::enter() {
    MotionScreen shown = MotionScreen::LeftFront;
    if (nav_.motionScreenChecked(MotionScreen::RightFront)) {
        shown = MotionScreen::RightFront;
        prepareD(shown, car_.arm(armFlat(AxisX, FrontPivot, RightLower)));
    } else if (nav_.motionScreenChecked(MotionScreen::Rear)) {
        shown = MotionScreen::Rear;
    } else {
        prepareD(shown, car_.arm(armFlat(AxisX, FrontPivot, LeftLower)));
        nav_.checkMotionScreen(shown);
    }
    showFrame(shown);
    // Focus goes to the A box of the screen just shown.
    boxes_.box(inputsOf(kGroups[screenIndex(shown)])[0])->setFocus(Qt::OtherFocusReason);
}

// With the A-arm points entered, the D length is already known: the row is
// hidden and the box holds the lower arm's front pivot distance.
void MotionRatioPages::prepareD(MotionScreen screen, double value) {
    const int i = screenIndex(screen);
    const InputRange own = inputsOf(kGroups[i]);
    const Input::Id d = own[3], c = own[2];
    // Exactly 0 counts as unknown. For example, 12.5 is written into D and the row hidden, while 0
    // leaves D's text as it is and shows the row.
    const bool known = value != 0;
    if (known) inputs_.setValue(d, value);
    dLetter_[i]->setVisible(!known);
    boxes_.box(d)->setVisible(!known);
    dCaption_[i]->setVisible(!known);
    // A hidden box cannot take the focus: Enter in C goes where Enter in D would.
    boxes_.setEnterTarget(c, known ? boxes_.enterTarget(d) : nullptr);
}

// Exactly one frame ends up visible and enabled. The others go back to the hidden, disabled state
// the constructor gives them.
void MotionRatioPages::showFrame(MotionScreen screen) {
    for (int k = 0; k < 3; ++k) {
        frames_[k]->setVisible(k == screenIndex(screen));
        frames_[k]->setEnabled(k == screenIndex(screen));
    }
}

void MotionRatioPages::goTo(MotionScreen screen) {
    nav_.checkMotionScreen(screen);
    nav_.selectTab(Tab::MotionRatios);
}

}  // namespace veltrace
