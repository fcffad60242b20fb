// The input window's menus, buttons, result dialogs and function keys.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "app/fuelpage.h"
#include "app/inputwindow.h"
#include "app/simpleinputpage.h"
#include "app/testweightpage.h"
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
    // The object name lets menuItem find the action later.
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    a->setCheckable(checkable);
    QObject::connect(a, &QAction::triggered, a, [a, checkable, run](bool checked) {
        // triggered carries the state Qt has already toggled to; setting its opposite undoes the
        // click's toggle before run, so only the program's own setChecked calls move the mark.
        if (checkable) a->setChecked(!checked);
        run();
    });
    return a;
}

}  // namespace

// The tab items fill tabItems_ by strip index, while the Motion Ratios and analysis items fill
// their own members.
void InputWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("&File");
    item(file, "&New", "mnunew", false, [this] { files_->newFile(); });
    item(file, "&Open", "mnuopen", false, [this] { files_->openFile(); });
    item(file, "&Save", "mnusave", false, [this] { files_->saveFile(); });
    file->addSeparator();
    // Exit asks through FileCommands; a confirmed exit reaches endNow through the exitConfirmed
    // connection.
    item(file, "E&xit", "mnuexit", false, [this] { files_->exitProgram(); });

    auto tabItem = [this](QMenu* m, const QString& text, const QString& name, Tab tab) {
        // A tab item runs selectTab, whose tabEntered clears all marks and checks this item again.
        tabItems_[stripIndex(tab)] = item(m, text, name, true, [this, tab] { selectTab(tab); });
    };
    QMenu* carInfo = bar->addMenu("&Car Info");
    tabItem(carInfo, "Wheelbase", "mnuwheelbase", Tab::Wheelbase);
    tabItem(carInfo, "Tire Centers", "mnutirecenters", Tab::TireCenters);
    tabItem(carInfo, "Center of Gravity", "mnucenterofgravity", Tab::CenterOfGravity);
    QMenu* weight = bar->addMenu("&Weight");
    tabItem(weight, "Scale Weight", "mnuscaleweight", Tab::ScaleWeight);
    tabItem(weight, "Unsprung Weight", "mnuunsprungweight", Tab::UnsprungWeight);
    tabItem(weight, "fuel", "mnufuel", Tab::Fuel);
    tabItem(weight, "Add Weight", "mnuaddweight", Tab::AddWeight);
    tabItem(weight, "Subtract Weight", "mnusubtractweight", Tab::SubtractWeight);
    QMenu* susp = bar->addMenu("&Suspension");
    QMenu* roll = susp->addMenu("&Roll Centers");
    tabItem(roll, "Front Roll Center", "mnufrntrollcenter", Tab::FrontRollCenter);
    tabItem(roll, "Rear Roll Center", "mnurearrollcenter", Tab::RearRollCenter);
    QMenu* motion = susp->addMenu("&Motion Ratios");
    // slot is the address of the member that will hold the action; the lambda reads it only when
    // clicked, after the assignment has filled it.
    auto screenItem = [this](QMenu* m, const QString& text, const QString& name, QAction** slot) {
        *slot = item(m, text, name, true, [this, slot] {
            // Only this screen's item is left checked before the Motion Ratios tab is selected,
            // and tabEntered clears no marks for that tab.
            mnuuncheck();
            (*slot)->setChecked(true);
            selectTab(Tab::MotionRatios);
        });
    };
    screenItem(motion, "Left Front", "mnuleftfront", &mnuleftfront_);
    screenItem(motion, "Right Front", "mnurightfront", &mnurightfront_);
    screenItem(motion, "Rear", "mnurear", &mnurear_);
    tabItem(susp, "Sway Bar", "mnuswaybar", Tab::SwayBar);
    tabItem(susp, "Spring Rates", "mnuspringrates", Tab::SpringRates);
    QMenu* analysis = bar->addMenu("&Analysis");
    const struct {
        const char* text;
        const char* name;
        AnalysisTab tab;
    } pages[] = {{"Weight Transfer", "mnuweighttransfer", AnalysisTab::WeightTransfer},
                 {"Cross Weight", "mnucrossweight", AnalysisTab::CrossWeight},
                 {"Jacks Weight", "mnujacksweight", AnalysisTab::JackWeight},
                 {"Car Summary", "mnucarsummary", AnalysisTab::CarSummary},
                 {"Suspension Travel", "mnususpensiontravel", AnalysisTab::SuspensionTravel}};
    // Five entries, matching the five slots of analysisItems_.
    for (int i = 0; i < 5; ++i)
        analysisItems_[i] = item(analysis, pages[i].text, pages[i].name, true,
                                 [this, tab = pages[i].tab] { openAnalysisFromMenu(tab); });
    followWindowFontInMenus(bar, this);
}

QAction* InputWindow::menuItem(const QString& name) const {
    // findChild searches all descendants, menus included, for the first action with that object
    // name.
    return findChild<QAction*>(name);
}

void InputWindow::check(QAction* item) {
    // Null for strip positions without a menu item, such as Instructions and Motion Ratios.
    if (item) item->setChecked(true);
}

// Clears every mark: the tab items that exist, the three motion screen items and the five analysis
// items.
void InputWindow::mnuuncheck() {
    for (QAction* a : tabItems_)
        if (a) a->setChecked(false);
    mnuleftfront_->setChecked(false);
    mnurightfront_->setChecked(false);
    mnurear_->setChecked(false);
    for (QAction* a : analysisItems_) a->setChecked(false);
}

bool InputWindow::motionScreenChecked(MotionScreen screen) const {
    const QAction* items[] = {mnuleftfront_, mnurightfront_, mnurear_};
    // The screen is cast to an index into the three items in the order left front, right front,
    // rear.
    return items[static_cast<int>(screen)]->isChecked();
}

void InputWindow::checkMotionScreen(MotionScreen screen) {
    mnuuncheck();
    QAction* items[] = {mnuleftfront_, mnurightfront_, mnurear_};
    items[static_cast<int>(screen)]->setChecked(true);
}

void InputWindow::setWindowEnabled(bool enabled) { setEnabled(enabled); }

CgDialog* InputWindow::cgDialog() const { return cg_.data(); }
RrcDialog* InputWindow::rrcDialog() const { return rrc_.data(); }
WrDialog* InputWindow::wrDialog() const { return wr_.data(); }

void InputWindow::showResult(Result result) {
    switch (result) {
    case Result::CenterOfGravity:
        // Held by a QPointer, which becomes null once the dialog is deleted on close.
        cg_ = new CgDialog(platform_, car_, this);
        // Okay moves on to the Unsprung Weight tab.
        presentWhileDisabled(cg_, Tab::UnsprungWeight);
        break;
    case Result::RearRollCenter:
        rrc_ = new RrcDialog(car_, this);
        // Okay moves on to the Motion Ratios tab.
        presentWhileDisabled(rrc_, Tab::MotionRatios);
        break;
    case Result::WheelRates:
        // Modeless: the input window stays usable, and a second Apply
        // replaces the dialog. Closing discards it.
        if (wr_) wr_->close();
        wr_ = new WrDialog(inputs_, car_, this);
        // Deleted on close, which nulls wr_; closing the old dialog above therefore frees it as
        // well.
        wr_->setAttribute(Qt::WA_DeleteOnClose);
        connect(wr_, &ResultDialog::okayed, this, [this] {
            // Never hide the only window when there is no analysis window to show.
            if (!analysisConnected()) return;
            // Hidden only when an analysis window is connected, which then opens on its
            // instructions tab, marked as not from the menu.
            hide();
            emit analysisRequested(AnalysisTab::Instructions, false);
        });
        connect(wr_, &ResultDialog::cancelled, this, [this] { setEnabled(true); });
        wr_->show();
        break;
    }
}

// The window is disabled while the window-modal dialog is open; Okay goes on
// to `nextTab`. Closing discards the dialog.
void InputWindow::presentWhileDisabled(ResultDialog* dialog, Tab nextTab) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Disabled while the dialog is open; both Okay and Cancel enable the window again.
    setEnabled(false);
    connect(dialog, &ResultDialog::okayed, this, [this, nextTab] {
        setEnabled(true);
        selectTab(nextTab);
    });
    connect(dialog, &ResultDialog::cancelled, this, [this] { setEnabled(true); });
    // QDialog::open shows the dialog window-modal and returns at once; the rest happens in the two
    // connections.
    dialog->open();
}

bool InputWindow::analysisConnected() const {
    // True once any receiver is connected to analysisRequested.
    return isSignalConnected(QMetaMethod::fromSignal(&InputWindow::analysisRequested));
}

void InputWindow::openAnalysisFromMenu(AnalysisTab tab) { emit analysisRequested(tab, true); }

void InputWindow::printWorksheets() { printworksheets(platform_, this); }

void InputWindow::showArmHelp() { dimhelp().open(); }

void InputWindow::printHelpSection() {
    // Qualified to reach the free function, which the member of the same name would otherwise
    // hide. Any outcome but Cancelled hides the screen print window.
    if (veltrace::printHelpSection(platform_, dimhelp(), this) != PrintOutcome::Cancelled)
        screenPrinter_->hideWindow();
}

void InputWindow::printCurrentScreen() {
    if (screenPrinter_->printcurrentscreen(this) != PrintOutcome::Cancelled)
        screenPrinter_->hideWindow();
}

Dimhelp& InputWindow::dimhelp() {
    // Made on first use and kept for the window's lifetime.
    if (!dimhelp_) dimhelp_ = std::make_unique<Dimhelp>(platform_);
    return *dimhelp_;
}

// F1 asks here; F2 and F3 ask inside their print routines. A No ends the
// handler at once.
void InputWindow::functionKey(int key) {
    switch (key) {
    case Qt::Key_F1:
        // Any answer but Yes returns without printing or hiding anything.
        if (platform_.showMessage(this, msg::askWorksheets) != Answer::Yes) return;
        printWorksheets();
        screenPrinter_->hideWindow();
        break;
    case Qt::Key_F2: printHelpSection(); break;
    case Qt::Key_F3: printCurrentScreen(); break;
    default:
        break;
    }
}

bool InputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Releases from widgets in other windows pass untouched; auto-repeat releases are skipped,
        // so a held key acts once.
        if (w->window() == this && !key->isAutoRepeat()) {
            const int k = key->key();
            if (k == Qt::Key_F1 || k == Qt::Key_F2 || k == Qt::Key_F3) {
                functionKey(k);
                // Returning true consumes the release, so no widget sees F1..F3.
                return true;
            }
            // Any other key release in this window hides the screen print window and then goes on
            // as usual.
            screenPrinter_->hideWindow();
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
    // The base is taken once, from the application font, on the first call.
    if (fontBase_ == 0) fontBase_ = QApplication::font().pointSizeF();
    // 632 by 476 is scale 1. A 790 by 595 window gives 1.25 both ways, so a 9 pt base becomes
    // 11.25 pt; the clamp stops a 1680 by 945 window (about 1.99) at 13.5 pt and never goes below
    // the base.
    const double scale = std::min(window.width() / 632.0, window.height() / 476.0);
    const double size = fontBase_ * std::clamp(scale, 1.0, 1.5);
    QFont f = font();
    // Changes of a quarter point or less are ignored, so small resizes do not set a new font and
    // relay every widget.
    if (std::abs(f.pointSizeF() - size) > 0.25) {
        f.setPointSizeF(size);
        setFont(f);
    }
}

}  // namespace veltrace
