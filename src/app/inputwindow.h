#pragma once
// The input window (`main`): fourteen tabs of frames, the menu bar, the
// function keys and the current-file line. It owns the car and the live
// inputs; the pages and the calculations do the work.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "analysis/analysisnames.h"
#include "app/filecommands.h"
#include "app/frclabels.h"
#include "app/inputboxes.h"
#include "app/navigator.h"
#include "calc/inputtexts.h"
#include "cardata/cardata.h"
#include "cardata/inputs.h"
#include "platform/platform.h"

class QAction;
class QLabel;
class QMenu;
class QTabBar;

namespace veltrace {

class CenterOfGravityPage;
class CgDialog;
class Dimhelp;
class ScreenPrinter;
class FuelPage;
class FrontRollCenterPage;
class InputInstructionsPage;
class MotionRatioPages;
class ResultDialog;
class RrcDialog;
class SimpleInputPage;
class SwayBarPage;
class TestWeightPage;
class WrDialog;

class InputWindow : public QMainWindow, private Navigator {
    Q_OBJECT
public:
    InputWindow(Platform& platform, const ArmLabels& armlabels);
    ~InputWindow() override;

    // swaybartype, the first tab, and the window placed and sized for
    // `screen` (pixels).
    void startUp(QSize screen);
    static QSize startupSize(QSize screen);

    CarData& car() { return car_; }
    InputTexts& inputs() { return inputs_; }
    InputBoxes& boxes() {
        buildPages();
        return boxes_;
    }
    FileCommands& files() { return *files_; }
    // The one printscreen window of the program, shared with the analysis window.
    ScreenPrinter& screenPrinter() { return *screenPrinter_; }

    // Selecting a tab runs its handler, also when it is the current one.
    void selectTab(Tab tab) override;
    Tab currentTab() const;
    QTabBar* tabBar() const { return tabs_; }
    QWidget* frame(int i);  // the sixteen frames
    QWidget* pageOf(Input::Id box);  // the frame that holds a numbered box
    QAction* menuItem(const QString& name) const;          // by object name, "mnuwheelbase"
    QLabel* currentFileLabel() const { return lblcurrentfile_; }

    void frminvisible();
    void frmdisable();
    void mnuuncheck();

    // The result dialogs while they are open.
    CgDialog* cgDialog() const;
    RrcDialog* rrcDialog() const;
    WrDialog* wrDialog() const;

    // Only the instructions page is built before the first paint, the others
    // right after it (about 3 ms, under a tenth of the time to the first
    // paint), or here, when something needs them earlier.
    void buildPages();
    // Wheelbase, Tire Centers, Scale Weight, Center of Gravity, Unsprung
    // Weight, Rear Roll Center, Spring Rates.
    SimpleInputPage* simplePage(Tab tab);
    FuelPage* fuelPage();
    TestWeightPage* addWeightPage();
    TestWeightPage* subtractWeightPage();
    FrontRollCenterPage* frontRollCenterPage();
    MotionRatioPages* motionRatioPages();
    SwayBarPage* swayBarPage();

    // Exit's question; true when the program is ending.
    bool askToExit();

    // The function keys F1..F3 (the window's key-release rule).
    void functionKey(int key);

signals:
    // To the analysis window, which the program provides: open it on a tab
    // (1..6), name its file (creating it when needed), clear its boxes.
    void analysisRequested(AnalysisTab tab, bool fromMenu);
    void analysisFileNamed(const QString& path);
    void analysisBoxesReset();
    // Exit went through: every window closes and the program stops.
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFrame(int i);
    void addFrame(QWidget* frame);
    SimpleInputPage* buildSimplePage(Tab tab);
    TestWeightPage* buildTestWeightPage(int k);
    void buildMenus();
    void applyFontScale(QSize size);
    void tabEntered(Tab tab);
    void showFrame(QWidget* frame);
    void check(QAction* item);
    void focusBox(Input::Id index);
    void tireCenterFocus();
    void resetWeightsAndFuel();
    void clearBoxes(InputGroup group);

    // What the pages ask of the window.
    void setWindowEnabled(bool enabled) override;
    void showResult(Result result) override;
    bool motionScreenChecked(MotionScreen screen) const override;
    void checkMotionScreen(MotionScreen screen) override;
    void printWorksheets() override;
    void showArmHelp() override;

    void presentWhileDisabled(ResultDialog* dialog, Tab nextTab);
    bool analysisConnected() const;
    void openAnalysisFromMenu(AnalysisTab tab);
    void carOpened();
    void carCleared();
    void setCheckBoxesForNew();
    void setWeightChecksFromSigns();
    void setBehindAxle(int k, bool checked);
    void resetArmScreen();
    void endNow();

    Platform& platform_;
    ArmLabels armlabels_;
    CarData car_;
    InputTexts inputs_;
    InputBoxes boxes_;
    CommonDialog commonDialog_;  // CommonDialog1, shared by File, import and printing
    std::unique_ptr<FileCommands> files_;

    QTabBar* tabs_ = nullptr;
    QLabel* lblcurrentfile_ = nullptr;
    QWidget* area_ = nullptr;
    std::array<QWidget*, 16> frames_{};
    bool pagesBuilt_ = false;
    bool inTabHandler_ = false;
    bool ending_ = false;
    double fontBase_ = 0;

    InputInstructionsPage* instructions_ = nullptr;
    std::array<SimpleInputPage*, kTabCount> simple_{};  // by tab
    CenterOfGravityPage* cog_ = nullptr;
    FuelPage* fuel_ = nullptr;
    TestWeightPage* addWeight_ = nullptr;
    TestWeightPage* subWeight_ = nullptr;
    FrontRollCenterPage* frc_ = nullptr;
    MotionRatioPages* mr_ = nullptr;
    SwayBarPage* sway_ = nullptr;

    // Menu items checked while their tab is shown, by tab; Motion Ratios has
    // the three below instead.
    std::array<QAction*, kTabCount> tabItems_{};
    QAction* mnuleftfront_ = nullptr;
    QAction* mnurightfront_ = nullptr;
    QAction* mnurear_ = nullptr;
    std::array<QAction*, 5> analysisItems_{};

    // Printing: the A-arm help window (made on first use) and the screen
    // print (F2, F3, Help).
    std::unique_ptr<Dimhelp> dimhelp_;
    Dimhelp& dimhelp();
    std::unique_ptr<ScreenPrinter> screenPrinter_;
    void printHelpSection();
    void printCurrentScreen();

    // Children of the window while open, discarded when they close; these
    // only watch them.
    QPointer<CgDialog> cg_;
    QPointer<RrcDialog> rrc_;
    QPointer<WrDialog> wr_;
};

}  // namespace veltrace
