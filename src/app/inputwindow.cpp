#include "app/inputwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

#include "app/fuelpage.h"
#include "app/inputinstructionspage.h"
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

struct TabInfo {
    const char* caption;
    const char* key;
};
const TabInfo kTabs[14] = {
    {"Input instructions", "inputinstructions"}, {"Wheelbase", "whlbase"},
    {"Tire Centers", "tirecenters"},             {"Scale Weight", "scaleweight"},
    {"Center of Gravity", "centerofgravity"},   {"Unsprung Weight", "unsprungweight"},
    {"Fuel", "fuel"},                            {"Add Weight", "addweight"},
    {"Subtract Weight", "subtractweight"},       {"Front Roll Center", "frontrollcenter"},
    {"Rear Roll Center", "rearrollcenter"},     {"Motion Ratios", "motionratios"},
    {"Sway Bar", "swaybar"},                     {"Spring Rates", "springrates"}};

// Frame order: tabs 1..11 (one frame each), the three of tab 12, 13, 14.
enum FrameIndex {
    FInstructions, FWheelbase, FTireCenters, FScaleWeight, FCenterOfGravity, FUnsprung, FFuel,
    FAddWeight, FSubtractWeight, FFrontRollCenter, FRearRollCenter, FLeftFront, FRightFront, FRear,
    FSwayBar, FSpringRates
};

// The page that holds numbered box `index`.
int frameOfBox(int index) {
    const std::pair<int, int> last[] = {
        {0, FWheelbase},      {4, FTireCenters},     {9, FCenterOfGravity}, {13, FScaleWeight},
        {17, FUnsprung},      {21, FFuel},           {25, FAddWeight},      {29, FSubtractWeight},
        {31, FRearRollCenter}, {43, FLeftFront},     {47, FSwayBar}};
    for (const auto& [box, frame] : last)
        if (index <= box) return frame;
    return FSpringRates;
}

}  // namespace

InputWindow::InputWindow(Platform& platform, const ArmLabels& armlabels)
    : platform_(platform),
      armlabels_(armlabels),
      boxes_(inputs_),
      ctx_{platform_, car_, inputs_, boxes_, commonDialog_, this} {
    setObjectName("main");
    setWindowTitle("Veltrace ver  4.15");
    ctx_.selectTab = [this](int tab) { selectTab(tab); };
    ctx_.setWindowEnabled = [this](bool on) { setEnabled(on); };
    ctx_.mnuuncheck = [this] { mnuuncheck(); };
    wirePrinting();
    // Lettered for the size startUp will most likely give, before any widget
    // measures its text: the strip and the menus are then laid out once, in
    // one font. startUp and every resize set it from the real size.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        applyFontScale(startupSize(screen->size()));

    auto* central = new QWidget(this);
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(6, 4, 6, 4);
    col->setSpacing(0);
    tabs_ = new QTabBar(central);
    tabs_->setObjectName("TabStrip1");
    tabs_->setUsesScrollButtons(true);
    tabs_->setExpanding(false);
    tabs_->setElideMode(Qt::ElideNone);
    tabs_->setDrawBase(true);
    for (const TabInfo& t : kTabs) {
        const int i = tabs_->addTab(QString::fromUtf8(t.caption));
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
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblcurrentfile_->setPalette(blue);
    bottom->addWidget(fixed);
    bottom->addWidget(lblcurrentfile_, 1);
    col->addLayout(bottom);
    setCentralWidget(central);

    buildMenus();
    ctx_.mnuleftfront = mnuleftfront_;
    ctx_.mnurightfront = mnurightfront_;
    ctx_.mnurear = mnurear_;
    area_ = area;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    boxes_.buildPageOf = [this](int index) { ensureFrame(frameOfBox(index)); };

    FileHooks hooks;
    hooks.setInputFile = [this](const QString& p) { lblcurrentfile_->setText(p); };
    hooks.setAnalysisFile = [this](const QString& p) {
        if (setAnalysisFile) setAnalysisFile(p);
    };
    hooks.resetAnalysisBoxes = [this] {
        if (resetAnalysisBoxes) resetAnalysisBoxes();
    };
    hooks.clearCheckBoxes = [this] { setCheckBoxesForNew(); };
    hooks.resetArmScreen = [this] { resetArmScreen(); };
    hooks.setWeightChecks = [this] { setWeightChecksFromSigns(); };
    hooks.selectFirstTab = [this] { selectTab(1); };
    hooks.endProgram = [this] { endNow(); };
    files_ = std::make_unique<FileCommands>(ctx_, hooks);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { tabEntered(index + 1); });
    // A click on the tab already shown runs its handler again, as any click does.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == tabs_->currentIndex()) tabEntered(index + 1);
    });
    qApp->installEventFilter(this);
}

InputWindow::~InputWindow() {
    qApp->removeEventFilter(this);
    if (cg_) delete cg_.data();
    if (rrc_) delete rrc_.data();
    if (wr_) delete wr_.data();
}

// A page is built when its tab is entered or code needs its widgets; until
// then the model holds its values and the window the state of its checks.
QWidget* InputWindow::ensureFrame(int i) {
    if (frames_.at(i) || building_) return frames_.at(i);
    building_ = true;
    const auto before = frames_;
    buildFrame(i);
    building_ = false;
    auto* grid = static_cast<QGridLayout*>(area_->layout());
    for (int k = 0; k < int(frames_.size()); ++k) {
        QWidget* f = frames_[k];
        if (before[k] || !f) continue;
        grid->addWidget(f, 0, 0);
        f->hide();
        f->setEnabled(false);
    }
    return frames_.at(i);
}

void InputWindow::buildFrame(int i) {
    switch (i) {
    case FInstructions: frames_[i] = instructions_ = new InputInstructionsPage(area_); break;
    case FWheelbase: frames_[i] = buildSimplePage(2); break;
    case FTireCenters:
        frames_[i] = buildSimplePage(3);
        for (int b = 1; b <= 4; ++b)
            boxes_.existing(b)->onFocusArrived = [this, b] { tireCenterFocus(b); };
        break;
    case FScaleWeight: frames_[i] = buildSimplePage(4); break;
    case FCenterOfGravity: frames_[i] = buildSimplePage(5); break;
    case FUnsprung: frames_[i] = buildSimplePage(6); break;
    case FFuel:
        frames_[i] = fuel_ = new FuelPage(ctx_, area_);
        boxes_.setEnterTarget(21, fuel_->alcoholBox());
        break;
    case FAddWeight: frames_[i] = addWeight_ = buildTestWeightPage(0); break;
    case FSubtractWeight: frames_[i] = subWeight_ = buildTestWeightPage(1); break;
    case FFrontRollCenter:
        frames_[i] = frc_ = new FrontRollCenterPage(ctx_, armlabels_, area_);
        // Open or New reset the screen while the page did not exist.
        if (armResetPending_) frc_->resetToScreen1();
        break;
    case FRearRollCenter: frames_[i] = buildSimplePage(11); break;
    case FLeftFront:
    case FRightFront:
    case FRear:
        mr_ = new MotionRatioPages(ctx_, area_);
        for (int k = 0; k < 3; ++k) frames_[FLeftFront + k] = mr_->frame(k);
        boxes_.setEnterTarget(35, mr_->nextButton(0));
        boxes_.setEnterTarget(39, mr_->backButton(1));
        boxes_.setEnterTarget(43, mr_->backButton(2));
        break;
    case FSwayBar:
        frames_[i] = sway_ = new SwayBarPage(ctx_, area_);
        boxes_.setEnterTarget(47, sway_->applyButton());
        break;
    case FSpringRates: frames_[i] = buildSimplePage(14); break;
    default: break;
    }
}

SimpleInputPage* InputWindow::buildSimplePage(int tab) {
    SimplePageDef def;
    switch (tab) {
    case 2: def = wheelbaseDef(); break;
    case 3: def = tireCentersDef(); break;
    case 4: def = scaleWeightDef(); break;
    case 5: def = centerOfGravityDef(); break;
    case 6: def = unsprungWeightDef(); break;
    case 11: def = rearRollCenterDef(); break;
    default: def = springRatesDef(); break;
    }
    simple_[tab] = new SimpleInputPage(def, boxes_, area_);
    wireSimplePage(tab);
    return simple_[tab];
}

// Built with the check box as Open and New left it.
TestWeightPage* InputWindow::buildTestWeightPage(int k) {
    auto* page = new TestWeightPage(k == 0 ? TestWeightPage::Add : TestWeightPage::Subtract, ctx_,
                                    area_);
    {
        const QSignalBlocker quiet(page->behindAxleBox());
        page->behindAxleBox()->setChecked(behindChecked_[k]);
    }
    const int b = page->firstBox() + 1;
    // Box B of the test-weight tabs carries the sign its check box gives.
    boxes_.existing(b)->onLeft = [this, page, b] {
        TestWeightPage::signBoxB(inputs_, b, page->behindAxleBox()->isChecked());
    };
    boxes_.setEnterTarget(page->firstBox() + 3, page->applyButton());
    return page;
}

QWidget* InputWindow::frame(int i) const { return const_cast<InputWindow*>(this)->ensureFrame(i); }

SimpleInputPage* InputWindow::simplePage(int tab) const {
    // Tabs 1..11 have one frame each, frame tab - 1.
    if (tab >= 2 && tab <= 11) (void)frame(tab - 1);
    if (tab == 14) (void)frame(FSpringRates);
    return simple_.at(tab);
}
FuelPage* InputWindow::fuelPage() const { return (void)frame(FFuel), fuel_; }
TestWeightPage* InputWindow::addWeightPage() const { return (void)frame(FAddWeight), addWeight_; }
TestWeightPage* InputWindow::subtractWeightPage() const {
    return (void)frame(FSubtractWeight), subWeight_;
}
FrontRollCenterPage* InputWindow::frontRollCenterPage() const {
    return (void)frame(FFrontRollCenter), frc_;
}
MotionRatioPages* InputWindow::motionRatioPages() const { return (void)frame(FLeftFront), mr_; }
SwayBarPage* InputWindow::swayBarPage() const { return (void)frame(FSwayBar), sway_; }

// Sized and lettered first, so that the first layout is the one shown.
void InputWindow::startUp(QSize screen) {
    car_.swaybartype = "nascar";
    move(0, 0);
    resize(startupSize(screen));
    applyFontScale(size());
    selectTab(1);
}

// Sizes are worked in twips (15 a pixel) in single precision.
QSize InputWindow::startupSize(QSize screen) {
    const float w = float(screen.width()) * 15.0f;
    const float h = float(screen.height()) * 15.0f;
    float ww, wh;
    if (w == 9600.0f && h == 7200.0f) {
        ww = w;
        wh = h * 15.0f / 16.0f;
    } else {
        ww = w * 7.0f / 8.0f;
        wh = h * 7.0f / 8.0f;
    }
    return QSize(int(std::lround(ww / 15.0f)), int(std::lround(wh / 15.0f)));
}

void InputWindow::selectTab(int tab) {
    if (tabs_->currentIndex() != tab - 1) {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(tab - 1);
    }
    tabEntered(tab);
}

int InputWindow::currentTab() const { return tabs_->currentIndex() + 1; }

void InputWindow::frminvisible() {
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

void InputWindow::focusBox(int index) { boxes_.box(index)->setFocus(Qt::OtherFocusReason); }

void InputWindow::tabEntered(int tab) {
    frminvisible();
    frmdisable();
    auto simpleTab = [&](int frame, int focus) {
        mnuuncheck();
        check(tabItems_[tab]);
        showFrame(ensureFrame(frame));
        focusBox(focus);
    };
    switch (tab) {
    case 1:
        mnuuncheck();
        showFrame(ensureFrame(FInstructions));
        break;
    case 2: simpleTab(FWheelbase, 0); break;
    case 3: simpleTab(FTireCenters, 1); break;
    case 4: simpleTab(FScaleWeight, 11); break;
    case 5:
        simpleTab(FCenterOfGravity, 5);
        centerOfGravityFill();
        break;
    case 6: simpleTab(FUnsprung, 15); break;
    case 7:
        mnuuncheck();
        check(tabItems_[7]);
        fuelPage()->enter();
        showFrame(fuel_);
        focusBox(18);
        break;
    case 8:
    case 9: {
        TestWeightPage* page = tab == 8 ? addWeightPage() : subtractWeightPage();
        mnuuncheck();
        check(tabItems_[tab]);
        showFrame(page);
        page->fillLabels();
        focusBox(page->firstBox());
        break;
    }
    case 10:
        mnuuncheck();
        check(tabItems_[10]);
        showFrame(ensureFrame(FFrontRollCenter));
        frc_->enter();
        break;
    case 11: simpleTab(FRearRollCenter, 30); break;
    case 12:
        motionRatioPages()->enter();
        break;
    case 13:
        mnuuncheck();
        check(tabItems_[13]);
        showFrame(ensureFrame(FSwayBar));
        sway_->enter();
        break;
    case 14: simpleTab(FSpringRates, 49); break;
    default: break;
    }
}

// Boxes 5 and 7 follow the scale weights whenever all four are known.
void InputWindow::centerOfGravityFill() {
    const double rf = inputs_.value(10), lf = inputs_.value(11);
    const double rr = inputs_.value(12), lr = inputs_.value(13);
    if (rf != 0 && lf != 0 && rr != 0 && lr != 0) {
        inputs_.setValue(5, rf + lf + rr + lr);
        inputs_.setValue(7, rf + lf);
    } else {
        inputs_.setText(5, "0");
        inputs_.setText(7, "0");
    }
}

// The tire centres cannot change under applied fuel or test weight.
void InputWindow::tireCenterFocus(int) {
    if (inputs_.value(21) == 0 && inputs_.value(25) == 0 && inputs_.value(29) == 0) return;
    if (platform_.showMessage(this, msg::tireCenterReset) == Answer::Yes)
        resetWeightsAndFuel();
    else
        simplePage(3)->applyButton()->setFocus(Qt::OtherFocusReason);
}

void InputWindow::resetWeightsAndFuel() {
    clearBoxes({26, 27, 28, 29});
    subtractWeightPage()->run();
    clearBoxes({22, 23, 24, 25});
    addWeightPage()->run();
    clearBoxes({18, 19, 20, 21});
    fuelPage()->addedfuel();
}

void InputWindow::clearBoxes(std::initializer_list<int> indexes) {
    for (int i : indexes) inputs_.setText(i, "0");
}

// New step 7: each box whose state changes runs its rule, except the fuel
// pair (see FuelPage::clearForNew). A page not built yet was never entered:
// its fuel pair and Ford box are still clear.
void InputWindow::setCheckBoxesForNew() {
    if (fuel_) fuel_->clearForNew();
    if (frc_) frc_->setFordChecked(false);
    setBehindAxle(0, false);
    setBehindAxle(1, false);
}

void InputWindow::setWeightChecksFromSigns() {
    setBehindAxle(0, inputs_.value(23) < 0);
    setBehindAxle(1, inputs_.value(27) < 0);
}

// The check box of the Add (0) or Subtract (1) tab; without the page the
// window keeps its state and runs its click rule on a change.
void InputWindow::setBehindAxle(int k, bool checked) {
    if (TestWeightPage* page = k == 0 ? addWeight_ : subWeight_) {
        page->behindAxleBox()->setChecked(checked);
        return;
    }
    if (behindChecked_[k] == checked) return;
    behindChecked_[k] = checked;
    TestWeightPage::signBoxB(inputs_, k == 0 ? 23 : 27, checked);
}

void InputWindow::resetArmScreen() {
    if (frc_)
        frc_->resetToScreen1();
    else
        armResetPending_ = true;
}

// The title bar, Alt+F4 and the end of the session ask as Exit does; the
// close that ending the program makes itself asks nothing.
void InputWindow::closeEvent(QCloseEvent* event) {
    if (ending_ || askToExit())
        event->accept();
    else
        event->ignore();
}

bool InputWindow::askToExit() { return ending_ || files_->exitProgram(); }

void InputWindow::endNow() {
    if (ending_) return;
    ending_ = true;
    if (endProgram)
        endProgram();
    else
        hide();
}

}  // namespace veltrace
