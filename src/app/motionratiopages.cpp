#include "app/motionratiopages.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputcontext.h"
#include "app/pageparts.h"
#include "diagrams/diagramwidget.h"

namespace veltrace {

namespace {

struct ScreenText {
    Diagram diagram;
    const char* name;
    const char* caption;
    const char* counter;
    const char* boxCaptions[4];
};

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

constexpr int kFirstBox = 32;  // screen i holds boxes 32 + 4i .. 35 + 4i

}  // namespace

MotionRatioPages::MotionRatioPages(InputContext& ctx, QWidget* parent)
    : QObject(parent), ctx_(ctx) {
    for (int i = 0; i < 3; ++i) {
        frames_[i] = buildFrame(i, parent);
        frames_[i]->setVisible(false);
        frames_[i]->setEnabled(false);
    }
    // Enter in the last box of a screen goes to a button, never presses it.
    ctx_.boxes.setEnterTarget(35, btnmrnext_[0]);
    ctx_.boxes.setEnterTarget(39, btnmrback_[1]);
    ctx_.boxes.setEnterTarget(43, btnmrback_[2]);
    // Back on screen 1 and Next on screen 3 lead nowhere.
    btnmrback_[0]->setEnabled(false);
    btnmrnext_[2]->setEnabled(false);
    connect(btnmrnext_[0], &QPushButton::clicked, this, [this] { goTo(1); });
    connect(btnmrnext_[1], &QPushButton::clicked, this, [this] { goTo(2); });
    connect(btnmrback_[1], &QPushButton::clicked, this, [this] { goTo(0); });
    connect(btnmrback_[2], &QPushButton::clicked, this, [this] { goTo(1); });
    connect(btnapply9_, &QPushButton::clicked, this, [this] {
        if (ctx_.selectTab) ctx_.selectTab(13);
    });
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
    QGridLayout* rows = letteredRows(ctx_.boxes, kFirstBox + 4 * i, captions, frame);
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
    btncancel_[i] = makeButton(QStringLiteral("btncancel%1").arg(10 + i), "Clear");
    if (i == 2) btnapply9_ = makeButton(QStringLiteral("btnapply9"), "Apply");
    QHBoxLayout* buttons =
        i == 2 ? buttonRow({btnmrback_[i], btnmrnext_[i], btnapply9_, btncancel_[i]})
               : buttonRow({btnmrback_[i], btnmrnext_[i], btncancel_[i]});
    auto* counter = new QLabel(QLatin1String(s.counter), frame);
    counter->setObjectName(QStringLiteral("lblmrscreen%1").arg(i));
    buttons->insertWidget(0, counter);
    connect(btncancel_[i], &QPushButton::clicked, this, [this, i] {
        for (int r = 0; r < 4; ++r) ctx_.inputs.setText(kFirstBox + 4 * i + r, "0");
    });

    auto* inner = new QVBoxLayout(frame);
    inner->addLayout(top, 3);
    inner->addLayout(rows);
    inner->addSpacing(6);
    inner->addLayout(buttons);
    return frame;
}

void MotionRatioPages::enter() {
    auto checked = [](QAction* a) { return a && a->isChecked(); };
    if (checked(ctx_.mnurightfront)) {
        prepareD(1, ctx_.car.arm(armFlat(AxisX, FrontPivot, RightLower)));
        showFrame(1);
        ctx_.boxes.box(36)->setFocus(Qt::OtherFocusReason);
    } else if (checked(ctx_.mnurear)) {
        showFrame(2);
        ctx_.boxes.box(40)->setFocus(Qt::OtherFocusReason);
    } else {
        prepareD(0, ctx_.car.arm(armFlat(AxisX, FrontPivot, LeftLower)));
        if (ctx_.mnuuncheck) ctx_.mnuuncheck();
        if (ctx_.mnuleftfront) ctx_.mnuleftfront->setChecked(true);
        showFrame(0);
        ctx_.boxes.box(32)->setFocus(Qt::OtherFocusReason);
    }
}

// With the A-arm points entered, the D length is already known: the row is
// hidden and the box holds the lower arm's front pivot distance.
void MotionRatioPages::prepareD(int i, double value) {
    const int index = kFirstBox + 4 * i + 3;
    const bool known = value != 0;
    if (known) ctx_.inputs.setValue(index, value);
    dLetter_[i]->setVisible(!known);
    ctx_.boxes.box(index)->setVisible(!known);
    dCaption_[i]->setVisible(!known);
    // A hidden box cannot take the focus: Enter in C goes where Enter in D would.
    ctx_.boxes.setEnterTarget(index - 1, known ? ctx_.boxes.enterTarget(index) : nullptr);
}

void MotionRatioPages::showFrame(int i) {
    for (int k = 0; k < 3; ++k) {
        frames_[k]->setVisible(k == i);
        frames_[k]->setEnabled(k == i);
    }
}

void MotionRatioPages::goTo(int screenIndex) {
    if (ctx_.mnuuncheck) ctx_.mnuuncheck();
    QAction* items[] = {ctx_.mnuleftfront, ctx_.mnurightfront, ctx_.mnurear};
    if (items[screenIndex]) items[screenIndex]->setChecked(true);
    if (ctx_.selectTab) ctx_.selectTab(12);
}

}  // namespace veltrace
