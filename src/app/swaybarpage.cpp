/*
 * Runs the Sway Bar tab: four entry boxes in lettered rows, a check box for the kind of bar, and
 * four diagrams stacked in one grid cell, of which boxFocused shows at most one. The kind lives in
 * car_.swaybartype as "stock" or "nascar". The check box writes it, enter reads it back into the
 * check box, and each box's focusArrived picks the diagram for that kind and box. Apply only moves
 * to Spring Rates; Clear writes "0" into the four inputs.
 */
#include "app/swaybarpage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/inputboxes.h"
#include "app/navigator.h"
#include "app/pageparts.h"
#include "app/picturelayout.h"
#include "diagrams/diagramwidget.h"

namespace veltrace {

namespace {

// view must be 0 to 3; the arrays follow the View enum order Stock, Diameters, BarLength,
// ArmLength.
QWidget* diagramView(int view, QWidget* parent) {
    static const char* const kNames[] = {"picsbstock", "picsbnascarA", "picsbnascarC",
                                         "picsbnascarD"};
    static const Diagram kDiagrams[] = {Diagram::SwayBarStock, Diagram::SwayBarDiameters,
                                        Diagram::SwayBarLength, Diagram::SwayBarArm};
    auto* w = new DiagramWidget(kDiagrams[view], parent);
    w->setObjectName(QLatin1String(kNames[view]));
    w->setAccessibleName(diagramName(kDiagrams[view]));
    w->setAccessibleDescription(diagramDescription(kDiagrams[view]));
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return w;
}

}  // namespace

SwayBarPage::SwayBarPage(CarData& car, InputBoxes& boxes, Navigator& nav, QWidget* parent)
    : QGroupBox(QStringLiteral("Sway Bar"), parent), car_(car), boxes_(boxes), nav_(nav) {
    setObjectName(QStringLiteral("Frmswaybar"));
    QWidget* frame = this;

    // The four diagrams share one place; at most one is visible, none until
    // a box has the focus.
    auto* pictures = new QWidget(frame);
    pictures->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pictures->setMinimumSize(200, 150);
    auto* stack = new QGridLayout(pictures);
    stack->setContentsMargins(0, 0, 0, 0);
    // All four diagrams share cell 0,0 of one grid and start hidden, so the place keeps its size
    // whichever is shown.
    for (int v = 0; v < 4; ++v) {
        views_[v] = diagramView(v, pictures);
        stack->addWidget(views_[v], 0, 0);
        views_[v]->setVisible(false);
    }

    chkswaybar_ = new QCheckBox(
        QStringLiteral("Note:  Check this box if you are using a stock style sway bar."), frame);
    chkswaybar_->setObjectName(QStringLiteral("chkswaybar"));

    static const char* const kCaptions[] = {"Outer diameter of sway bar.  (inches)",
                                            "Inner diameter of sway bar.  (inches)",
                                            "Length of sway bar.  (inches)",
                                            "Length of sway bar arm.  (inches)"};
    QStringList captions;
    for (const char* c : kCaptions) captions << QLatin1String(c);
    const InputRange own = inputsOf(InputGroup::SwayBar);
    QGridLayout* rows = letteredRows(boxes_, InputGroup::SwayBar, captions, frame);
    // Each box's index is captured by value, so the one connection tells boxFocused which box took
    // the focus.
    for (int k = 0; k < own.count; ++k)
        connect(boxes_.box(own[k]), &EntryBox::focusArrived, this,
                [this, index = own[k]] { boxFocused(index); });

    btnapply_ = new QPushButton(QStringLiteral("Apply"), frame);
    btnapply_->setObjectName(QStringLiteral("btnapply10"));
    btncancel_ = new QPushButton(QStringLiteral("Clear"), frame);
    btncancel_->setObjectName(QStringLiteral("btncancel13"));
    boxes_.setEnterTarget(Input::SwayBarArm, btnapply_);

    auto* entries = new QWidget(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    entries->setLayout(rows);
    auto* inner = new QVBoxLayout(frame);
    // The check box's words do not wrap: they keep the whole width.
    auto arrange = [pictures, entries, check = chkswaybar_](QGridLayout& grid, bool narrow) {
        grid.addWidget(pictures, 0, 0);
        grid.addWidget(entries, narrow ? 0 : 2, narrow ? 1 : 0, Qt::AlignTop);
        grid.addWidget(check, 1, 0, 1, 2);
        grid.setRowStretch(0, 1);
        grid.setColumnStretch(0, 1);
        grid.setColumnStretch(1, narrow ? 1 : 0);
    };
    // Sized for the tallest of the four diagrams.
    inner->addWidget(new PictureLayout(Diagram::SwayBarStock, pictures, pictures, arrange, frame), 1);
    inner->addLayout(buttonRow({btnapply_, btncancel_}));

    connect(chkswaybar_, &QCheckBox::toggled, this, &SwayBarPage::stockClicked);
    connect(btnapply_, &QPushButton::clicked, this, [this] { nav_.selectTab(Tab::SpringRates); });
    connect(btncancel_, &QPushButton::clicked, this, [this, own] {
        for (int k = 0; k < own.count; ++k) boxes_.model().setText(own[k], "0");
    });
}

void SwayBarPage::enter() {
    // A swaybartype other than "stock" or "nascar" leaves the check box as it is. A change of
    // check state runs stockClicked, which writes the same kind back.
    if (car_.swaybartype == "stock")
        chkswaybar_->setChecked(true);
    else if (car_.swaybartype == "nascar")
        chkswaybar_->setChecked(false);
    boxes_.box(Input::SwayBarOuter)->setFocus(Qt::OtherFocusReason);
}

void SwayBarPage::set_swaybar() { car_.swaybartype = "nascar"; }

void SwayBarPage::swaybar_hide() {
    for (QWidget* v : views_) v->setVisible(false);
}

// isHidden is checked rather than isVisible, so the chosen view is reported even while the tab
// itself is not on screen.
int SwayBarPage::visibleView() const {
    for (int v = 0; v < 4; ++v)
        if (!views_[v]->isHidden()) return v;
    return -1;
}

// Any kind other than "stock", empty included, takes the nascar pictures. Example: focus in
// SwayBarLength with "nascar" shows BarLength; with "stock" it shows Stock.
void SwayBarPage::boxFocused(Input::Id index) {
    swaybar_hide();
    int view = Stock;
    if (car_.swaybartype != "stock") {
        if (index == Input::SwayBarOuter || index == Input::SwayBarInner)
            view = Diameters;
        else
            view = index == Input::SwayBarLength ? BarLength : ArmLength;
    }
    views_[view]->setVisible(true);
}

void SwayBarPage::stockClicked(bool checked) {
    // Moving focus to box A afterwards makes boxFocused show the picture for the kind just chosen.
    car_.swaybartype = checked ? "stock" : "nascar";
    EntryBox* first = boxes_.box(Input::SwayBarOuter);
    // Already in box A (the box was set from code): show the diagram of the
    // new kind all the same.
    if (first->hasFocus())
        boxFocused(Input::SwayBarOuter);
    else
        first->setFocus(Qt::OtherFocusReason);
}

}  // namespace veltrace
