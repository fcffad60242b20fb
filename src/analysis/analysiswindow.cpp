/*
 * Builds the analysis window as a tab strip over six overlapping pages, with a file-path line
 * beneath them and a table of the eight entry boxes. Those boxes are owned by the Weight Transfer
 * and Jack Weight pages. The pages share one AnalysisContext, which holds the platform, car, texts
 * and window; the window owns it and makes sure the pages are deleted before it. Both a tab change
 * and a repeated click on the current tab go through showTab, which disables and hides every page,
 * then shows one and runs that page's focus and refresh steps. Each resize derives the type size
 * from the window height.
 */
#include "analysis/analysiswindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include "analysis/carsummarypage.h"
#include "analysis/instructionspage.h"
#include "analysis/jackweightpage.h"
#include "analysis/pageparts.h"
#include "analysis/springpreloadpage.h"
#include "analysis/suspensiontravelpage.h"
#include "analysis/weighttransferpage.h"
#include "calc/wheelrate.h"
#include "print/screenprinter.h"
#include "widgets/entrybox.h"
#include "widgets/fittext.h"

namespace veltrace {

// ctx_ is built in the initializer list, ahead of the body, because five of the six page
// constructors take a reference to it.
AnalysisWindow::AnalysisWindow(Platform& platform, CarData& car, InputTexts& inputs,
                               ScreenPrinter* sharedPrinter)
    : platform_(platform), car_(car), inputs_(inputs),
      ctx_(std::make_unique<AnalysisContext>(AnalysisContext{platform, car, inputs, this})),
      sharedPrinter_(sharedPrinter) {
    setObjectName("analysis");
    setWindowTitle("Weight Analysis");

    // The menu action leads to the same returnToInput as the pages' own return buttons.
    QAction* back = menuBar()->addAction("<--- Back to input screen");
    back->setObjectName("back");
    connect(back, &QAction::triggered, this, &AnalysisWindow::returnToInput);

    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    tabs_ = new QTabBar(central);
    tabs_->setObjectName("TabStrip1");
    // Without expanding, each tab keeps the width of its text instead of stretching across the
    // strip.
    tabs_->setExpanding(false);
    for (const char* t :
         {"Analysis Instructions", "Weight Transfer", "Cross  Weight", "Jack Weight", "Car Summary",
                           "Suspension Travel"})
        tabs_->addTab(t);
    lay->addWidget(tabs_);

    // The pages lie on top of each other; the tab handler shows one.
    auto* pages = new QWidget(central);
    // All six pages go into the same grid cell, row 0 and column 0, so they overlap and only their
    // visibility decides which one is seen.
    auto* stack = new QGridLayout(pages);
    stack->setContentsMargins(0, 0, 0, 0);
    instructions_ = new InstructionsPage(pages);
    weightTransfer_ = new WeightTransferPage(*ctx_, pages);
    springPreload_ = new SpringPreloadPage(*ctx_, pages);
    jackWeight_ = new JackWeightPage(*ctx_, pages);
    summary_ = new CarSummaryPage(*ctx_, pages);
    travel_ = new SuspensionTravelPage(*ctx_, pages);
    // This order must match AnalysisTab, because showTab indexes the same list by the tab number;
    // the Cross Weight tab therefore shows the spring preload page.
    for (QWidget* page : std::initializer_list<QWidget*>{instructions_, weightTransfer_,
                                                         springPreload_, jackWeight_, summary_,
                                                         travel_})
        stack->addWidget(page, 0, 0);
    lay->addWidget(pages, 1);

    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(caption("Current File being Analyzed:", central, true));
    // A long path is cut in the middle; the window never grows for it.
    lblcurrentfile_ = new FitLabel(Qt::ElideMiddle, central);
    lblcurrentfile_->setObjectName("lblcurrentfile");
    QPalette blue = lblcurrentfile_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblcurrentfile_->setPalette(blue);
    fileLine->addWidget(lblcurrentfile_, 1);
    lay->addLayout(fileLine);
    setCentralWidget(central);
    // The size comes from the screen (and the printer page), never from the
    // contents; the type shrinks to fit instead.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    // Fills the table behind box(): slots 0..3 hold A..D of the Weight Transfer page, and each
    // wheel's jack box goes to JackLF plus at(w); for example, a wheel whose at() is 2 lands in
    // slot 6 and takes jackWeight_->box(2).
    for (int i = 0; i < 4; ++i) boxes_[i] = weightTransfer_->box(i);  // A..D
    for (Wheel w : kWheels)
        boxes_[static_cast<std::size_t>(jackBox(w))] = jackWeight_->box(static_cast<int>(at(w)));
    for (QPushButton* b : {weightTransfer_->returnButton(), springPreload_->returnButton(),
                           jackWeight_->returnButton(), travel_->returnButton()})
        connect(b, &QPushButton::clicked, this, &AnalysisWindow::returnToInput);
    connect(summary_->printButton(), &QPushButton::clicked, this, &AnalysisWindow::printSummary);
    // currentChanged fires only when the index actually changes, which is why the click handler
    // below is also needed.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) { showTab(AnalysisTab(i)); });
    // A click on the tab already selected runs its steps again too (it is how
    // the Weight Transfer page goes back from its results to its questions).
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int i) {
        // A click outside every tab reports -1, and that value is ignored here.
        if (i >= 0 && i == tabs_->currentIndex()) showTab(AnalysisTab(i));
    });

    // The start state is built by hand rather than through showTab: every page is off, then only
    // the instructions page is turned on, and no page's focus or refresh steps run.
    frmdisable();
    frminvisible();
    instructions_->setEnabled(true);
    instructions_->show();
    loadSteps();
}

// Deleting in the body is what puts the pages first: members such as ctx_ are destroyed only after
// the body ends, while the QWidget base would otherwise delete its children later than that.
AnalysisWindow::~AnalysisWindow() {
    // The pages refer to the context, a member: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void AnalysisWindow::loadSteps() {
    // Fixed size: the user cannot drag it; printing sizes it from code.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Integer arithmetic is used here; for example, a 1920 x 1080 screen gives 1680 x 945.
    setFixedSize(screen.width() * 7 / 8, screen.height() * 7 / 8);
    analysisRecalc(inputs_, car_);
}

AnalysisTab AnalysisWindow::currentTab() const { return AnalysisTab(tabs_->currentIndex()); }

void AnalysisWindow::selectTab(AnalysisTab tab) {
    const int index = static_cast<int>(tab);
    // The existing comment gives the reason; this branch makes a repeat selection behave like a
    // real change.
    if (tabs_->currentIndex() == index)
        showTab(tab);  // the tab bar says nothing when nothing changes
    else
        tabs_->setCurrentIndex(index);
}

void AnalysisWindow::frmdisable() {
    for (QWidget* page : std::initializer_list<QWidget*>{instructions_, weightTransfer_,
                                                         springPreload_, jackWeight_, summary_,
                                                         travel_})
        page->setEnabled(false);
}

void AnalysisWindow::frminvisible() {
    for (QWidget* page : std::initializer_list<QWidget*>{instructions_, weightTransfer_,
                                                         springPreload_, jackWeight_, summary_,
                                                         travel_})
        page->hide();
}

void AnalysisWindow::showTab(AnalysisTab tab) {
    frmdisable();
    frminvisible();
    QWidget* pages[6] = {instructions_, weightTransfer_, springPreload_, jackWeight_, summary_,
                         travel_};
    // The tab's number indexes the page list, so it depends on the enum and the list keeping the
    // same order.
    QWidget* page = pages[static_cast<int>(tab)];
    page->show();
    page->setEnabled(true);
    switch (tab) {
    case AnalysisTab::Instructions:
        break;
    case AnalysisTab::WeightTransfer:
        // Each visit to the tab starts the page on its questions, not on its last results.
        weightTransfer_->setResultState(false);
        box(AnalysisBox::CornerTime)->setFocus(Qt::OtherFocusReason);
        break;
    case AnalysisTab::CrossWeight:
        springPreload_->returnButton()->setFocus(Qt::OtherFocusReason);
        springPreload_->refresh();
        break;
    case AnalysisTab::JackWeight:
        box(AnalysisBox::JackLF)->setFocus(Qt::OtherFocusReason);
        jackWeight_->refill();
        break;
    // The summary is filled from texts the other pages currently show, so it reflects what those
    // pages last displayed, not fresh results.
    case AnalysisTab::CarSummary: {
        summary_->printButton()->setFocus(Qt::OtherFocusReason);
        SummarySources src;
        const auto preload = springPreload_->preloadTexts();
        const auto corners = weightTransfer_->cornerTexts();
        for (int i = 0; i < 4; ++i) {
            src.crossWeights[i] = preload[i].toStdString();
            src.weightTransfer[i] = corners[i].toStdString();
        }
        src.frontDiff = weightTransfer_->frontDiff().toStdString();
        src.rearDiff = weightTransfer_->rearDiff().toStdString();
        src.boxC = box(AnalysisBox::Banking)->text().toStdString();
        src.boxD = box(AnalysisBox::LateralG)->text().toStdString();
        summary_->fill(src);
        break;
    }
    case AnalysisTab::SuspensionTravel:
        travel_->box(TravelBox::RollFrom)->setFocus(Qt::OtherFocusReason);
        travel_->refresh();
        break;
    }
}

void AnalysisWindow::setCurrentFile(const QString& path) { lblcurrentfile_->setText(path); }
QString AnalysisWindow::currentFile() const { return lblcurrentfile_->text(); }

void AnalysisWindow::resetBoxes() {
    // Only the eight boxes in boxes_ are set to "0"; the travel page resets its own boxes.
    for (EntryBox* b : boxes_) b->setText("0");
    travel_->resetBoxes();
}

void AnalysisWindow::returnToInput() {
    // The window is disabled and hidden before the signal goes out, so receivers already find it
    // hidden.
    setEnabled(false);
    hide();
    emit returned();
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A show that the window system causes itself is marked spontaneous and keeps its position; a
    // show called from code centers the frame on the screen's available area.
    if (event->spontaneous()) return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(screen.center());
    move(frame.topLeft());
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    // Accepting lets Qt hide the window; whoever handles closed() decides what happens to it next.
    event->accept();
    emit closed();
}

void AnalysisWindow::keyPressEvent(QKeyEvent* event) {
    // The boxes pass F3 on, so it reaches the window from wherever it is typed.
    if (event->key() == Qt::Key_F3) {
        screenPrint();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void AnalysisWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The form grows and shrinks as one: type follows the window's height.
    const int px = qBound(11, height() / 44, 24);
    // fontPixels_ starts at 0, so the first resize always scales; after that, only a change in
    // pixel size walks every widget again.
    if (px == fontPixels_) return;
    fontPixels_ = px;
    scaleFonts(this, px);
}

}  // namespace veltrace
