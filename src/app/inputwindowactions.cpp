// The input window's menus, buttons, result dialogs and function keys.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "app/fuelpage.h"
#include "app/inputwindow.h"
#include "app/simpleinputpage.h"
#include "app/testweightpage.h"
#include "calc/centerofgravity.h"
#include "calc/rearrollcenter.h"
#include "calc/wheelrate.h"
#include "dialogs/cgdialog.h"
#include "dialogs/rrcdialog.h"
#include "dialogs/wrdialog.h"

#include "print/dimhelp.h"
#include "print/screenprinter.h"
#include "print/worksheets.h"
#include "widgets/lettering.h"

namespace veltrace {
namespace {

// A menu item whose check mark only the program sets: a click does not
// toggle it.
QAction* item(QMenu* menu, const QString& text, const QString& name, bool checkable,
              std::function<void()> run) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setCheckable(checkable);
    QObject::connect(a, &QAction::triggered, a, [a, checkable, run](bool checked) {
        if (checkable) a->setChecked(!checked);
        run();
    });
    return a;
}

// Lettered and centred as the input window, and kept in front of it by the
// window system.
void centreOver(QWidget* dialog, QWidget* window) {
    followWindowFont(dialog, window);
    dialog->winId();
    if (dialog->windowHandle() && window->windowHandle())
        dialog->windowHandle()->setTransientParent(window->windowHandle());
    dialog->adjustSize();
    dialog->move(window->frameGeometry().center() - dialog->rect().center());
}

}  // namespace

void InputWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("&File");
    item(file, "&New", "mnunew", false, [this] { files_->newFile(); });
    item(file, "&Open", "mnuopen", false, [this] { files_->openFile(); });
    item(file, "&Save", "mnusave", false, [this] { files_->saveFile(); });
    file->addSeparator();
    item(file, "E&xit", "mnuexit", false, [this] { files_->exitProgram(); });

    auto tabItem = [this](QMenu* m, const QString& text, const QString& name, int tab) {
        tabItems_[tab] = item(m, text, name, true, [this, tab] { selectTab(tab); });
    };
    QMenu* carInfo = bar->addMenu("&Car Info");
    tabItem(carInfo, "Wheelbase", "mnuwheelbase", 2);
    tabItem(carInfo, "Tire Centers", "mnutirecenters", 3);
    tabItem(carInfo, "Center of Gravity", "mnucenterofgravity", 5);
    QMenu* weight = bar->addMenu("&Weight");
    tabItem(weight, "Scale Weight", "mnuscaleweight", 4);
    tabItem(weight, "Unsprung Weight", "mnuunsprungweight", 6);
    tabItem(weight, "fuel", "mnufuel", 7);
    tabItem(weight, "Add Weight", "mnuaddweight", 8);
    tabItem(weight, "Subtract Weight", "mnusubtractweight", 9);
    QMenu* susp = bar->addMenu("&Suspension");
    QMenu* roll = susp->addMenu("&Roll Centers");
    tabItem(roll, "Front Roll Center", "mnufrntrollcenter", 10);
    tabItem(roll, "Rear Roll Center", "mnurearrollcenter", 11);
    QMenu* motion = susp->addMenu("&Motion Ratios");
    auto screenItem = [this](QMenu* m, const QString& text, const QString& name, QAction** slot) {
        *slot = item(m, text, name, true, [this, slot] {
            mnuuncheck();
            (*slot)->setChecked(true);
            selectTab(12);
        });
    };
    screenItem(motion, "Left Front", "mnuleftfront", &mnuleftfront_);
    screenItem(motion, "Right Front", "mnurightfront", &mnurightfront_);
    screenItem(motion, "Rear", "mnurear", &mnurear_);
    tabItem(susp, "Sway Bar", "mnuswaybar", 13);
    tabItem(susp, "Spring Rates", "mnuspringrates", 14);
    QMenu* analysis = bar->addMenu("&Analysis");
    const char* names[] = {"mnuweighttransfer", "mnucrossweight", "mnujacksweight", "mnucarsummary",
                           "mnususpensiontravel"};
    const char* texts[] = {"Weight Transfer", "Cross Weight", "Jacks Weight", "Car Summary",
                           "Suspension Travel"};
    for (int i = 0; i < 5; ++i)
        analysisItems_[i] = item(analysis, texts[i], names[i], true,
                                 [this, i] { openAnalysisFromMenu(i + 2); });
    followWindowFontInMenus(bar, this);
}

QAction* InputWindow::menuItem(const QString& name) const {
    return findChild<QAction*>(name);
}

void InputWindow::check(QAction* item) {
    if (item) item->setChecked(true);
}

void InputWindow::mnuuncheck() {
    for (int tab : {2, 3, 5, 4, 6, 7, 8, 9, 10, 11}) tabItems_[tab]->setChecked(false);
    mnuleftfront_->setChecked(false);
    mnurightfront_->setChecked(false);
    mnurear_->setChecked(false);
    tabItems_[13]->setChecked(false);
    tabItems_[14]->setChecked(false);
    for (QAction* a : analysisItems_) a->setChecked(false);
}

// Apply and Clear of a simple tab, and where Enter in its last box goes.
void InputWindow::wireSimplePage(int tab) {
    struct Wiring {
        int tab;
        std::vector<int> boxes;  // Clear sets them to "0"; the last takes Enter to Apply
        std::function<void()> apply;
    };
    const Wiring wirings[] = {
        {2, {0}, [this] { selectTab(3); }},
        {3, {1, 2, 3, 4}, [this] { selectTab(4); }},
        {4, {10, 11, 12, 13}, [this] { selectTab(5); }},
        {5, {5, 6, 7, 8, 9}, [this] { applyCenterOfGravity(); }},
        {6, {14, 15, 16, 17}, [this] { selectTab(7); }},
        {11, {30, 31}, [this] { applyRearRollCenter(); }},
        {14, {48, 49, 50, 51}, [this] { applySpringRates(); }}};
    for (const Wiring& w : wirings) {
        if (w.tab != tab) continue;
        SimpleInputPage* page = simple_[tab];
        connect(page->applyButton(), &QPushButton::clicked, this, w.apply);
        connect(page->clearButton(), &QPushButton::clicked, this, [this, boxes = w.boxes] {
            for (int i : boxes) inputs_.setText(i, "0");
        });
        boxes_.setEnterTarget(w.boxes.back(), page->applyButton());
    }
}

CgDialog* InputWindow::cgDialog() const { return cg_.data(); }
RrcDialog* InputWindow::rrcDialog() const { return rrc_.data(); }
WrDialog* InputWindow::wrDialog() const { return wr_.data(); }

void InputWindow::applyCenterOfGravity() {
    switch (getcenterofgravity(inputs_, car_, Style::Interactive)) {
    case CgOutcome::SuspensionError: platform_.showMessage(this, msg::suspensionError); return;
    case CgOutcome::DataError: platform_.showMessage(this, msg::cgDataError); return;
    case CgOutcome::Ok: break;
    }
    if (cg_) delete cg_.data();
    cg_ = new CgDialog(platform_, car_);
    presentWhileDisabled(cg_, 6);
}

// The window stays disabled while the dialog is open, which makes it modal;
// Okay goes on to `nextTab`.
void InputWindow::presentWhileDisabled(ResultDialog* dialog, int nextTab) {
    setEnabled(false);
    connect(dialog, &ResultDialog::okayed, this, [this, nextTab] {
        setEnabled(true);
        selectTab(nextTab);
    });
    connect(dialog, &ResultDialog::cancelled, this, [this] { setEnabled(true); });
    centreOver(dialog, this);
    dialog->present();
}

void InputWindow::applyRearRollCenter() {
    if (rearrollcenter(inputs_, car_, Style::Interactive) != RrcOutcome::Ok) {
        platform_.showMessage(this, msg::rrcDataError);
        return;
    }
    if (rrc_) delete rrc_.data();
    rrc_ = new RrcDialog(car_);
    presentWhileDisabled(rrc_, 12);
}

void InputWindow::applySpringRates() {
    const WheelRatesResult r = wheelrates(inputs_, car_, Style::Interactive);
    if (r.outcome == WheelRatesOutcome::RearData) {
        platform_.showMessage(this, msg::wrData);
        return;
    }
    if (r.outcome == WheelRatesOutcome::RearError) {
        platform_.showMessage(this, msg::wrError);
        return;
    }
    if (wr_) delete wr_.data();
    wr_ = new WrDialog(inputs_, car_);
    connect(wr_, &ResultDialog::okayed, this, [this] {
        // Never hide the only window when there is no analysis window to show.
        if (!openAnalysis) return;
        hide();
        openAnalysis(1, false);
    });
    connect(wr_, &ResultDialog::cancelled, this, [this] { setEnabled(true); });
    centreOver(wr_, this);
    wr_->present();
}

void InputWindow::openAnalysisFromMenu(int tab) {
    if (openAnalysis) openAnalysis(tab, true);
}

void InputWindow::wirePrinting() {
    screenPrinter_ = std::make_unique<ScreenPrinter>(platform_);
    ctx_.printWorksheets = [this] { printworksheets(platform_, this); };
    ctx_.showHelp = [this] { dimhelp().open(); };
    ctx_.printHelpSection = [this] {
        if (printHelpSection(platform_, dimhelp(), this) != PrintOutcome::Cancelled)
            screenPrinter_->hideWindow();
    };
    ctx_.printCurrentScreen = [this] {
        if (screenPrinter_->printcurrentscreen(this) != PrintOutcome::Cancelled)
            screenPrinter_->hideWindow();
    };
    ctx_.hidePrintScreen = [this] { screenPrinter_->hideWindow(); };
}

Dimhelp& InputWindow::dimhelp() {
    if (!dimhelp_) dimhelp_ = std::make_unique<Dimhelp>(platform_);
    return *dimhelp_;
}

// F1 asks here; F2 and F3 ask inside their print routines. A No ends the
// handler at once.
void InputWindow::functionKey(int key) {
    switch (key) {
    case Qt::Key_F1:
        if (!ctx_.printWorksheets) return;
        if (platform_.showMessage(this, msg::askWorksheets) != Answer::Yes) return;
        ctx_.printWorksheets();
        if (ctx_.hidePrintScreen) ctx_.hidePrintScreen();
        break;
    case Qt::Key_F2:
        if (ctx_.printHelpSection) ctx_.printHelpSection();
        break;
    case Qt::Key_F3:
        if (ctx_.printCurrentScreen) ctx_.printCurrentScreen();
        break;
    default:
        break;
    }
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (w->window() == this && !key->isAutoRepeat()) {
            const int k = key->key();
            if (k == Qt::Key_F1 || k == Qt::Key_F2 || k == Qt::Key_F3) {
                functionKey(k);
                return true;
            }
            if (ctx_.hidePrintScreen) ctx_.hidePrintScreen();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The controls keep their proportions: the lettering grows with the window.
void InputWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    applyFontScale(size());
}

void InputWindow::applyFontScale(QSize window) {
    if (fontBase_ == 0) fontBase_ = QApplication::font().pointSizeF();
    const double scale = std::min(window.width() / 632.0, window.height() / 476.0);
    const double size = fontBase_ * std::clamp(scale, 1.0, 1.5);
    QFont f = font();
    if (std::abs(f.pointSizeF() - size) > 0.25) {
        f.setPointSizeF(size);
        setFont(f);
    }
}

}  // namespace veltrace
