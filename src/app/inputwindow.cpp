#include "app/inputwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    lblcurrentfile_ = new QLabel(central);
    lblcurrentfile_->setObjectName("lblcurrentfile");
    lblcurrentfile_->setTextFormat(Qt::PlainText);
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
    buildPages(area);
    wireButtons();
    installEntryRules();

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

void InputWindow::buildPages(QWidget* area) {
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    auto simple = [&](int tab, const SimplePageDef& def) {
        simple_[tab] = new SimpleInputPage(def, boxes_, area);
        return simple_[tab];
    };
    frames_[FInstructions] = instructions_ = new InputInstructionsPage(area);
    frames_[FWheelbase] = simple(2, wheelbaseDef());
    frames_[FTireCenters] = simple(3, tireCentersDef());
    frames_[FScaleWeight] = simple(4, scaleWeightDef());
    frames_[FCenterOfGravity] = simple(5, centerOfGravityDef());
    frames_[FUnsprung] = simple(6, unsprungWeightDef());
    frames_[FFuel] = fuel_ = new FuelPage(ctx_, area);
    frames_[FAddWeight] = addWeight_ = new TestWeightPage(TestWeightPage::Add, ctx_, area);
    frames_[FSubtractWeight] = subWeight_ = new TestWeightPage(TestWeightPage::Subtract, ctx_, area);
    frames_[FFrontRollCenter] = frc_ = new FrontRollCenterPage(ctx_, armlabels_, area);
    frames_[FRearRollCenter] = simple(11, rearRollCenterDef());
    mr_ = new MotionRatioPages(ctx_, area);
    for (int i = 0; i < 3; ++i) frames_[FLeftFront + i] = mr_->frame(i);
    frames_[FSwayBar] = sway_ = new SwayBarPage(ctx_, area);
    frames_[FSpringRates] = simple(14, springRatesDef());
    for (QWidget* f : frames_) {
        grid->addWidget(f, 0, 0);
        f->hide();
        f->setEnabled(false);
    }
}

SimpleInputPage* InputWindow::simplePage(int tab) const { return simple_.at(tab); }

void InputWindow::startUp(QSize screen) {
    car_.swaybartype = "nascar";
    selectTab(1);
    move(0, 0);
    resize(startupSize(screen));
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
    for (QWidget* f : frames_) f->hide();
}

void InputWindow::frmdisable() {
    for (QWidget* f : frames_) f->setEnabled(false);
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
        showFrame(frames_[frame]);
        focusBox(focus);
    };
    switch (tab) {
    case 1:
        mnuuncheck();
        showFrame(frames_[FInstructions]);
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
        fuel_->enter();
        showFrame(frames_[FFuel]);
        focusBox(18);
        break;
    case 8:
    case 9: {
        TestWeightPage* page = tab == 8 ? addWeight_ : subWeight_;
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
        showFrame(frames_[FFrontRollCenter]);
        frc_->enter();
        break;
    case 11: simpleTab(FRearRollCenter, 30); break;
    case 12:
        mr_->enter();
        break;
    case 13:
        mnuuncheck();
        check(tabItems_[13]);
        showFrame(frames_[FSwayBar]);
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

void InputWindow::installEntryRules() {
    const std::pair<int, QWidget*> targets[] = {
        {0, simple_[2]->applyButton()},  {4, simple_[3]->applyButton()},
        {9, simple_[5]->applyButton()},  {13, simple_[4]->applyButton()},
        {17, simple_[6]->applyButton()}, {21, fuel_->alcoholBox()},
        {25, addWeight_->applyButton()}, {29, subWeight_->applyButton()},
        {31, simple_[11]->applyButton()}, {51, simple_[14]->applyButton()}};
    for (const auto& [box, target] : targets) boxes_.setEnterTarget(box, target);
    boxes_.setEnterTarget(35, mr_->nextButton(0));
    boxes_.setEnterTarget(39, mr_->backButton(1));
    boxes_.setEnterTarget(43, mr_->backButton(2));
    boxes_.setEnterTarget(47, sway_->applyButton());

    for (int i = 1; i <= 4; ++i) boxes_.box(i)->onFocusArrived = [this, i] { tireCenterFocus(i); };

    // Box B of the test-weight tabs carries the sign its check box gives.
    for (TestWeightPage* page : {addWeight_, subWeight_}) {
        const int b = page->firstBox() + 1;
        boxes_.box(b)->onLeft = [this, page, b] {
            const double v = std::fabs(inputs_.value(b));
            inputs_.setValue(b, page->behindAxleBox()->isChecked() ? -v : v);
        };
    }
}

// The tire centres cannot change under applied fuel or test weight.
void InputWindow::tireCenterFocus(int) {
    if (inputs_.value(21) == 0 && inputs_.value(25) == 0 && inputs_.value(29) == 0) return;
    if (platform_.showMessage(this, msg::tireCenterReset) == Answer::Yes)
        resetWeightsAndFuel();
    else
        simple_[3]->applyButton()->setFocus(Qt::OtherFocusReason);
}

void InputWindow::resetWeightsAndFuel() {
    clearBoxes({26, 27, 28, 29});
    subWeight_->run();
    clearBoxes({22, 23, 24, 25});
    addWeight_->run();
    clearBoxes({18, 19, 20, 21});
    fuel_->addedfuel();
}

void InputWindow::clearBoxes(std::initializer_list<int> indexes) {
    for (int i : indexes) inputs_.setText(i, "0");
}

// New step 7: each box whose state changes runs its rule, except the fuel
// pair (see FuelPage::clearForNew).
void InputWindow::setCheckBoxesForNew() {
    fuel_->clearForNew();
    frc_->setFordChecked(false);
    addWeight_->behindAxleBox()->setChecked(false);
    subWeight_->behindAxleBox()->setChecked(false);
}

void InputWindow::setWeightChecksFromSigns() {
    addWeight_->behindAxleBox()->setChecked(inputs_.value(23) < 0);
    subWeight_->behindAxleBox()->setChecked(inputs_.value(27) < 0);
}

void InputWindow::resetArmScreen() {
    frc_->resetToScreen1();
}

void InputWindow::closeEvent(QCloseEvent* event) {
    // Closing from the title bar ends the program without asking, as Exit's
    // "No" does.
    event->accept();
    if (!ending_) endNow();
}

void InputWindow::endNow() {
    if (ending_) return;
    ending_ = true;
    if (endProgram)
        endProgram();
    else
        hide();
}

}  // namespace veltrace
