/*
 * Builds and runs the main input window: a tab strip over a shared area of sixteen page frames, a
 * current-file line, and the file commands that load or clear the car. Only the instructions frame
 * is built in the constructor; buildPages makes the rest after the first paint, or earlier when
 * any page accessor asks for one. Selecting a tab from the strip, a menu or code ends in
 * tabEntered, which hides and disables every frame, clears the menu marks, then shows, enables and
 * focuses one page. Opening or clearing a car resets the arm screen, the test-weight check boxes
 * and the analysis boxes, then returns to the instructions. Closing asks through FileCommands
 * unless endNow has already marked the program as ending.
 */
#include "app/inputwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "app/fuelpage.h"
#include "app/inputinstructionspage.h"
#include "app/resultpages.h"
#include "app/simpleinputpage.h"
#include "app/testweightpage.h"
#include "calc/weightchange.h"
#include "dialogs/cgdialog.h"
#include "dialogs/rrcdialog.h"
#include "dialogs/wrdialog.h"
#include "widgets/fittext.h"

#include "app/frontrollcenterpage.h"
#include "print/dimhelp.h"
#include "print/screenprinter.h"
#include "app/motionratiopages.h"
#include "app/swaybarpage.h"

namespace veltrace {
namespace {

// Caption shown on the strip and a key stored as that tab's data; entry i fills strip position i
// in this order.
struct TabInfo {
    const char* caption;
    const char* key;
};
// Fourteen entries, one per strip tab; Motion Ratios is a single tab here but owns three frames in
// FrameIndex.
const TabInfo kTabs[kTabCount] = {
    {"Input instructions", "inputinstructions"}, {"Wheelbase", "whlbase"},
    {"Tire Centers", "tirecenters"},             {"Scale Weight", "scaleweight"},
    {"Center of Gravity", "centerofgravity"},   {"Unsprung Weight", "unsprungweight"},
    {"Fuel", "fuel"},                            {"Add Weight", "addweight"},
    {"Subtract Weight", "subtractweight"},       {"Front Roll Center", "frontrollcenter"},
    {"Rear Roll Center", "rearrollcenter"},     {"Motion Ratios", "motionratios"},
    {"Sway Bar", "swaybar"},                     {"Spring Rates", "springrates"}};

// Frame order: the tabs up to Rear Roll Center (one frame each), the three
// Motion Ratios screens, Sway Bar, Spring Rates.
enum FrameIndex {
    // Sixteen values, one per slot of frames_; FLeftFront, FRightFront and FRear are the three
    // frames of the one Motion Ratios tab, so past Rear Roll Center a frame number no longer
    // equals a strip position.
    FInstructions, FWheelbase, FTireCenters, FScaleWeight, FCenterOfGravity, FUnsprung, FFuel,
    FAddWeight, FSubtractWeight, FFrontRollCenter, FRearRollCenter, FLeftFront, FRightFront, FRear,
    FSwayBar, FSpringRates
};

// Which page holds each group of numbered boxes.
struct GroupFrame {
    InputGroup group;
    FrameIndex frame;
};
// Searched in order by pageOf; the Instructions and Front Roll Center frames have no entry, so no
// box maps to them.
constexpr GroupFrame kGroupFrames[] = {
    {InputGroup::Wheelbase, FWheelbase},
    {InputGroup::TireCenters, FTireCenters},
    {InputGroup::CenterOfGravity, FCenterOfGravity},
    {InputGroup::ScaleWeight, FScaleWeight},
    {InputGroup::UnsprungWeight, FUnsprung},
    {InputGroup::Fuel, FFuel},
    {InputGroup::AddWeight, FAddWeight},
    {InputGroup::SubtractWeight, FSubtractWeight},
    {InputGroup::RearRollCenter, FRearRollCenter},
    {InputGroup::MotionLeftFront, FLeftFront},
    {InputGroup::MotionRightFront, FRightFront},
    {InputGroup::MotionRear, FRear},
    {InputGroup::SwayBar, FSwayBar},
    {InputGroup::SpringRates, FSpringRates},
};

}  // namespace

// boxes_ is built from inputs_, which is declared before it and so is already constructed when
// boxes_ starts.
InputWindow::InputWindow(Platform& platform, const ArmLabels& armlabels)
    : platform_(platform),
      armlabels_(armlabels),
      boxes_(inputs_),
      screenPrinter_(std::make_unique<ScreenPrinter>(platform_)) {
    setObjectName("main");
    setWindowTitle("Veltrace ver  4.15");
    // Lettered for the size startUp will most likely give, before any widget
    // measures its text: the strip and the menus are then laid out once, in
    // one font. startUp and every resize set it from the real size.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        applyFontScale(startupSize(screen->size()));

    // One column: the strip, then the frame area taking all spare height (stretch 1), then the
    // current-file line.
    auto* central = new QWidget(this);
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(6, 4, 6, 4);
    col->setSpacing(0);
    tabs_ = new QTabBar(central);
    tabs_->setObjectName("TabStrip1");
    // With fourteen tabs the strip scrolls instead of squeezing or shortening the captions.
    tabs_->setUsesScrollButtons(true);
    tabs_->setExpanding(false);
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->setDrawBase(true);
    for (const TabInfo& t : kTabs) {
        const int i = tabs_->addTab(QString::fromUtf8(t.caption));
        // The key travels with the tab as its data.
        tabs_->setTabData(i, QString::fromUtf8(t.key));
    }
    col->addWidget(tabs_);
    auto* area = new QWidget(central);
    area->setObjectName("frameArea");
    col->addWidget(area, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 4, 4, 0);
    auto* fixed = new QLabel("Current File Being Analyzed:", central);
    QFont bold = fixed->font();
    bold.setBold(true);
    fixed->setFont(bold);
    // A long path is cut in the middle; the window never grows for it.
    lblcurrentfile_ = new FitLabel(Qt::ElideMiddle, central);
    lblcurrentfile_->setObjectName("lblcurrentfile");
    QPalette blue = lblcurrentfile_->palette();
    // The file path is lettered in pure blue.
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblcurrentfile_->setPalette(blue);
    bottom->addWidget(fixed);
    bottom->addWidget(lblcurrentfile_, 1);
    col->addLayout(bottom);
    setCentralWidget(central);

    // The menus are built before any tab is selected, because mnuuncheck, run by every tab
    // handler, uses the motion and analysis items they create.
    buildMenus();
    // area_ is set before buildFrame, which parents every page to it.
    area_ = area;
    // This grid is the layout that addFrame later casts area_->layout() to.
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // Only the instructions frame is built now; it is the one the first paint shows.
    buildFrame(FInstructions);
    addFrame(instructions_);

    // FileCommands works on the dialog, the car and the input texts held here; files_ is declared
    // after them, so it is destroyed before them.
    files_ = std::make_unique<FileCommands>(platform_, commonDialog_, car_, inputs_, this);
    // The input file name goes straight to the label; the analysis file name is passed on as this
    // window's own signal.
    connect(files_.get(), &FileCommands::inputFileNamed, lblcurrentfile_, &QLabel::setText);
    connect(files_.get(), &FileCommands::analysisFileNamed, this, &InputWindow::analysisFileNamed);
    connect(files_.get(), &FileCommands::carOpened, this, &InputWindow::carOpened);
    connect(files_.get(), &FileCommands::carCleared, this, &InputWindow::carCleared);
    connect(files_.get(), &FileCommands::exitConfirmed, this, &InputWindow::endNow);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { tabEntered(tabAt(index)); });
    // A click on the tab already shown runs its handler again, as any click does.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        // The index is -1 for a click outside any tab. A click on another tab differs from the
        // current index here and currentChanged handles it, so each click runs tabEntered once.
        if (index >= 0 && index == tabs_->currentIndex()) tabEntered(tabAt(index));
    });
    // Installed on the application so F1..F3 releases reach eventFilter whichever child has focus;
    // the destructor removes it.
    qApp->installEventFilter(this);
}

InputWindow::~InputWindow() {
    qApp->removeEventFilter(this);
    // The pages, menus and dialogs refer to the car, the texts and the boxes,
    // which are members: the widgets go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void InputWindow::buildPages() {
    if (pagesBuilt_) return;
    // Set before building, so a call made while a page is being constructed returns at once
    // instead of building again.
    pagesBuilt_ = true;
    for (int i = 0; i < int(frames_.size()); ++i)
        if (!frames_[i]) buildFrame(i);  // the motion ratio pages make three
    // The instructions frame was already put in the grid by the constructor.
    for (QWidget* f : frames_)
        if (f != instructions_) addFrame(f);
}

// The first paint shows the instructions; the other pages follow at once.
void InputWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // singleShot 0 runs after this paint returns; extra paints before then queue extra calls,
    // which the pagesBuilt_ guard turns into no-ops.
    if (!pagesBuilt_) QTimer::singleShot(0, this, &InputWindow::buildPages);
}

void InputWindow::addFrame(QWidget* frame) {
    // Every frame sits in the same cell (0,0), so they overlap and visibility alone decides which
    // one is seen.
    static_cast<QGridLayout*>(area_->layout())->addWidget(frame, 0, 0);
    // A new frame starts hidden and disabled until tabEntered shows it.
    frame->hide();
    frame->setEnabled(false);
}

// Fills frames_[i] and, for pages with their own roles, the typed pointer that the accessors
// return.
void InputWindow::buildFrame(int i) {
    switch (i) {
    case FInstructions: frames_[i] = instructions_ = new InputInstructionsPage(area_); break;
    case FWheelbase: frames_[i] = buildSimplePage(Tab::Wheelbase); break;
    case FTireCenters: {
        frames_[i] = buildSimplePage(Tab::TireCenters);
        // Each Tire Centers box runs tireCenterFocus whenever it gains focus.
        const InputRange own = inputsOf(InputGroup::TireCenters);
        for (int k = 0; k < own.count; ++k)
            connect(boxes_.box(own[k]), &EntryBox::focusArrived, this,
                    &InputWindow::tireCenterFocus);
        break;
    }
    case FScaleWeight: frames_[i] = buildSimplePage(Tab::ScaleWeight); break;
    case FCenterOfGravity: frames_[i] = buildSimplePage(Tab::CenterOfGravity); break;
    case FUnsprung: frames_[i] = buildSimplePage(Tab::UnsprungWeight); break;
    case FFuel: frames_[i] = fuel_ = new FuelPage(car_, boxes_, platform_, *this, area_); break;
    // 0 selects the Add variant; buildTestWeightPage treats any other value as Subtract.
    case FAddWeight: frames_[i] = addWeight_ = buildTestWeightPage(0); break;
    case FSubtractWeight: frames_[i] = subWeight_ = buildTestWeightPage(1); break;
    case FFrontRollCenter:
        frames_[i] = frc_ = new FrontRollCenterPage(car_, inputs_, platform_, commonDialog_, *this,
                                                    armlabels_, area_);
        break;
    case FRearRollCenter: frames_[i] = buildSimplePage(Tab::RearRollCenter); break;
    case FLeftFront:
    case FRightFront:
    case FRear:
        // One object supplies all three frames, so whichever of the three indexes comes first
        // fills all three slots and the other two are then skipped.
        mr_ = new MotionRatioPages(car_, boxes_, *this, area_);
        for (int k = 0; k < 3; ++k) frames_[FLeftFront + k] = mr_->frame(k);
        break;
    case FSwayBar: frames_[i] = sway_ = new SwayBarPage(car_, boxes_, *this, area_); break;
    case FSpringRates: frames_[i] = buildSimplePage(Tab::SpringRates); break;
    default: break;
    }
}

// Makes one of the seven simple pages and records it in simple_ under its strip index for
// simplePage.
SimpleInputPage* InputWindow::buildSimplePage(Tab tab) {
    auto plain = [this](const SimplePageDef& def) {
        return new SimpleInputPage(def, boxes_, *this, area_);
    };
    SimpleInputPage* page = nullptr;
    switch (tab) {
    case Tab::Wheelbase: page = plain(wheelbaseDef()); break;
    case Tab::TireCenters: page = plain(tireCentersDef()); break;
    case Tab::ScaleWeight: page = plain(scaleWeightDef()); break;
    case Tab::UnsprungWeight: page = plain(unsprungWeightDef()); break;
    case Tab::CenterOfGravity:
        page = cog_ = new CenterOfGravityPage(platform_, car_, boxes_, *this, area_);
        break;
    case Tab::RearRollCenter:
        page = new RearRollCenterPage(platform_, car_, boxes_, *this, area_);
        break;
    // From buildFrame, only Spring Rates reaches this case.
    default: page = new SpringRatesPage(platform_, car_, boxes_, *this, area_); break;
    }
    simple_[stripIndex(tab)] = page;
    return page;
}

TestWeightPage* InputWindow::buildTestWeightPage(int k) {
    return new TestWeightPage(k == 0 ? TestWeightPage::Add : TestWeightPage::Subtract, car_,
                              boxes_, platform_, *this, area_);
}

QWidget* InputWindow::frame(int i) {
    buildPages();
    // The pages are built first, so no slot is null here; at() throws for an index past 15.
    return frames_.at(i);
}

SimpleInputPage* InputWindow::simplePage(Tab tab) {
    buildPages();
    // simple_ holds null for tabs that are not simple pages.
    return simple_.at(stripIndex(tab));
}
// Like the accessors below, it builds the pages on first use, so a caller never gets a pointer
// that is only null because the deferred build after the first paint has not run yet.
FuelPage* InputWindow::fuelPage() {
    buildPages();
    return fuel_;
}
TestWeightPage* InputWindow::addWeightPage() {
    buildPages();
    return addWeight_;
}
TestWeightPage* InputWindow::subtractWeightPage() {
    buildPages();
    return subWeight_;
}
FrontRollCenterPage* InputWindow::frontRollCenterPage() {
    buildPages();
    return frc_;
}
MotionRatioPages* InputWindow::motionRatioPages() {
    buildPages();
    return mr_;
}
SwayBarPage* InputWindow::swayBarPage() {
    buildPages();
    return sway_;
}

// Sized and lettered first, so that the first layout is the one shown.
void InputWindow::startUp(QSize screen) {
    // The sway bar type starts as "nascar" for each session.
    car_.swaybartype = "nascar";
    // Placed at the top-left, then sized, then lettered for that size, so the first tab is laid
    // out at its final size and font.
    move(0, 0);
    resize(startupSize(screen));
    applyFontScale(size());
    selectTab(Tab::Instructions);
}

// Sizes are worked in twips (15 a pixel) in single precision.
QSize InputWindow::startupSize(QSize screen) {
    // A 1920x1080 screen is 28800 by 16200 twips; seven eighths gives 25200 by 14175, back to 1680
    // by 945 pixels.
    const float w = float(screen.width()) * 15.0f;
    const float h = float(screen.height()) * 15.0f;
    float ww, wh;
    // Only an exact 640x480 screen takes this branch: the width is kept whole and only the height
    // drops to fifteen sixteenths, 7200 to 6750 twips, giving 640 by 450 pixels.
    if (w == 9600.0f && h == 7200.0f) {
        ww = w;
        wh = h * 15.0f / 16.0f;
    } else {
        ww = w * 7.0f / 8.0f;
        wh = h * 7.0f / 8.0f;
    }
    return QSize(int(std::lround(ww / 15.0f)), int(std::lround(wh / 15.0f)));
}

void InputWindow::selectTab(Tab tab) {
    // The blocker keeps currentChanged from running tabEntered as well, so the handler below runs
    // exactly once, even when the tab was already current.
    if (tabs_->currentIndex() != stripIndex(tab)) {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(stripIndex(tab));
    }
    tabEntered(tab);
}

Tab InputWindow::currentTab() const { return tabAt(tabs_->currentIndex()); }

QWidget* InputWindow::pageOf(Input::Id box) {
    for (const GroupFrame& g : kGroupFrames)
        if (inputsOf(g.group).contains(box)) return frame(g.frame);
    return nullptr;
}

void InputWindow::frminvisible() {
    // Slots are null until buildPages has run, so they are skipped.
    for (QWidget* f : frames_)
        if (f) f->hide();
}

void InputWindow::frmdisable() {
    for (QWidget* f : frames_)
        if (f) f->setEnabled(false);
}

void InputWindow::showFrame(QWidget* frame) {
    frame->show();
    frame->setEnabled(true);
}

void InputWindow::focusBox(Input::Id index) { boxes_.box(index)->setFocus(Qt::OtherFocusReason); }

void InputWindow::tabEntered(Tab tab) {
    // Only the instructions frame exists before buildPages, so every other tab builds first;
    // Instructions alone keeps the first paint cheap.
    if (tab != Tab::Instructions) buildPages();
    // Each case starts from all frames hidden and disabled and then shows only its own page.
    frminvisible();
    frmdisable();
    // Order: clear all marks, check this tab's menu item, show and enable the frame, then focus
    // its first box; focus comes last because a box inside a disabled frame cannot take focus.
    auto simpleTab = [&](int frame, Input::Id focus) {
        mnuuncheck();
        check(tabItems_[stripIndex(tab)]);
        showFrame(frames_[frame]);
        focusBox(focus);
    };
    switch (tab) {
    case Tab::Instructions:
        mnuuncheck();
        showFrame(instructions_);
        break;
    case Tab::Wheelbase: simpleTab(FWheelbase, Input::Wheelbase); break;
    case Tab::TireCenters: simpleTab(FTireCenters, Input::TireCenterRF); break;
    case Tab::ScaleWeight: simpleTab(FScaleWeight, Input::ScaleLF); break;
    case Tab::CenterOfGravity:
        simpleTab(FCenterOfGravity, Input::TotalWeight);
        // enter runs after the frame is shown and the total weight box has focus.
        cog_->enter();
        break;
    case Tab::UnsprungWeight: simpleTab(FUnsprung, Input::UnsprungLF); break;
    case Tab::Fuel:
        mnuuncheck();
        check(tabItems_[stripIndex(tab)]);
        // Fuel's enter runs before the frame is shown, unlike Center of Gravity.
        fuelPage()->enter();
        showFrame(fuel_);
        focusBox(Input::FuelToAxle);
        break;
    case Tab::AddWeight:
    case Tab::SubtractWeight: {
        TestWeightPage* page = tab == Tab::AddWeight ? addWeightPage() : subtractWeightPage();
        mnuuncheck();
        check(tabItems_[stripIndex(tab)]);
        showFrame(page);
        page->fillLabels();
        // The page supplies its own first box, since the Add and Subtract pages use different
        // ones.
        focusBox(page->firstBox());
        break;
    }
    case Tab::FrontRollCenter:
        mnuuncheck();
        check(tabItems_[stripIndex(tab)]);
        showFrame(frc_);
        frc_->enter();
        break;
    case Tab::RearRollCenter: simpleTab(FRearRollCenter, Input::PanhardAxleHeight); break;
    // No marks are cleared here, so a Motion Ratios menu item checked just before selectTab is
    // still checked when enter runs.
    case Tab::MotionRatios: motionRatioPages()->enter(); break;
    case Tab::SwayBar:
        mnuuncheck();
        check(tabItems_[stripIndex(tab)]);
        showFrame(sway_);
        sway_->enter();
        break;
    case Tab::SpringRates: simpleTab(FSpringRates, Input::SpringLF); break;
    }
}

// The tire centres cannot change under applied fuel or test weight.
void InputWindow::tireCenterFocus() {
    // There is nothing to ask when the fuel, added and subtracted amounts are all zero; any one of
    // them non-zero raises the question.
    if (inputs_.value(Input::FuelGallons) == 0 && inputs_.value(Input::AddAmount) == 0 &&
        inputs_.value(Input::SubAmount) == 0)
        return;
    // Yes zeroes the three groups and reruns their pages; any other answer moves focus to the
    // Apply button, out of the tire centre box.
    if (platform_.showMessage(this, msg::tireCenterReset) == Answer::Yes)
        resetWeightsAndFuel();
    else
        simplePage(Tab::TireCenters)->applyButton()->setFocus(Qt::OtherFocusReason);
}

// Each group is zeroed before its page runs, so each run works from zeros: subtract first, then
// add, then fuel.
void InputWindow::resetWeightsAndFuel() {
    clearBoxes(InputGroup::SubtractWeight);
    subtractWeightPage()->run();
    clearBoxes(InputGroup::AddWeight);
    addWeightPage()->run();
    clearBoxes(InputGroup::Fuel);
    fuelPage()->addedfuel();
}

void InputWindow::clearBoxes(InputGroup group) {
    const InputRange own = inputsOf(group);
    // Each box gets the text "0", not an empty string.
    for (int k = 0; k < own.count; ++k) inputs_.setText(own[k], "0");
}

void InputWindow::carOpened() {
    resetArmScreen();
    selectTab(Tab::Instructions);
    emit analysisBoxesReset();
    // This runs after the reset, so the loaded values decide: an AddToRearAxle of -12 checks the
    // Add page's box, while 0 or more leaves it clear.
    setWeightChecksFromSigns();
}

void InputWindow::carCleared() {
    // The check boxes are cleared before the arm screen and the tab are reset.
    setCheckBoxesForNew();
    resetArmScreen();
    selectTab(Tab::Instructions);
    emit analysisBoxesReset();
}

// New step 7: each box whose state changes runs its rule, except the fuel
// pair (see FuelPage::clearForNew).
void InputWindow::setCheckBoxesForNew() {
    fuelPage()->clearForNew();
    // frc_ is used directly; fuelPage() just above has built the pages, so it is set by now.
    frc_->setFordChecked(false);
    setBehindAxle(0, false);
    setBehindAxle(1, false);
}

void InputWindow::setWeightChecksFromSigns() {
    setBehindAxle(0, inputs_.value(Input::AddToRearAxle) < 0);
    setBehindAxle(1, inputs_.value(Input::SubToRearAxle) < 0);
}

// The check box of the Add (0) or Subtract (1) tab.
void InputWindow::setBehindAxle(int k, bool checked) {
    (k == 0 ? addWeightPage() : subtractWeightPage())->behindAxleBox()->setChecked(checked);
}

// The accessor builds the pages if needed before the arm screen goes back to its first screen.
void InputWindow::resetArmScreen() { frontRollCenterPage()->resetToScreen1(); }

// The title bar, Alt+F4 and the end of the session ask as Exit does; the
// close that ending the program makes itself asks nothing.
void InputWindow::closeEvent(QCloseEvent* event) {
    // ending_ is set by endNow, so the close that follows an accepted Exit passes without a second
    // question.
    if (ending_ || askToExit())
        event->accept();
    else
        event->ignore();
}

// exitProgram returns the answer; its exitConfirmed signal is connected to endNow.
bool InputWindow::askToExit() { return ending_ || files_->exitProgram(); }

void InputWindow::endNow() {
    // Runs once; later calls, such as from the close that ending itself causes, return at once.
    if (ending_) return;
    ending_ = true;
    // With no receiver on endRequested, the window only hides itself.
    if (isSignalConnected(QMetaMethod::fromSignal(&InputWindow::endRequested)))
        emit endRequested();
    else
        hide();
}

}  // namespace veltrace
