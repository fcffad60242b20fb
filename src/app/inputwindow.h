#pragma once
// The input window (`main`): fourteen tabs of frames, the menu bar, the
// function keys and the current-file line. It owns the car and the live
// inputs; the pages and the calculations do the work.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "app/filecommands.h"
#include "app/frclabels.h"
#include "app/inputboxes.h"
#include "app/inputcontext.h"

class QAction;
class QLabel;
class QMenu;
class QTabBar;

namespace veltrace {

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

class InputWindow : public QMainWindow {
    Q_OBJECT
public:
    InputWindow(Platform& platform, const ArmLabels& armlabels);
    ~InputWindow() override;

    // swaybartype, tab 1, and the window placed and sized for `screen` (pixels).
    void startUp(QSize screen);
    static QSize startupSize(QSize screen);

    CarData& car() { return car_; }
    InputTexts& inputs() { return inputs_; }
    InputBoxes& boxes() { return boxes_; }
    InputContext& context() { return ctx_; }
    FileCommands& files() { return *files_; }
    // The one printscreen window of the program, shared with the analysis window.
    ScreenPrinter& screenPrinter() { return *screenPrinter_; }

    // Selecting a tab (1..14) runs its handler, also when it is the current one.
    void selectTab(int tab);
    int currentTab() const;
    QTabBar* tabBar() const { return tabs_; }
    QWidget* frame(int i) const;  // the sixteen frames, built when first asked for
    QAction* menuItem(const QString& name) const;          // by object name, "mnuwheelbase"
    QLabel* currentFileLabel() const { return lblcurrentfile_; }

    void frminvisible();
    void frmdisable();
    void mnuuncheck();

    // The result dialogs while they are open.
    CgDialog* cgDialog() const;
    RrcDialog* rrcDialog() const;
    WrDialog* wrDialog() const;

    // The pages, each built the first time it is needed.
    SimpleInputPage* simplePage(int tab) const;  // tabs 2..6, 11, 14
    FuelPage* fuelPage() const;
    TestWeightPage* addWeightPage() const;
    TestWeightPage* subtractWeightPage() const;
    FrontRollCenterPage* frontRollCenterPage() const;
    MotionRatioPages* motionRatioPages() const;
    SwayBarPage* swayBarPage() const;

    // The analysis window, provided by the program: open it on a tab (1..6),
    // set its file label (creating it when needed), clear its boxes.
    std::function<void(int tab, bool fromMenu)> openAnalysis;
    std::function<void(const QString&)> setAnalysisFile;
    std::function<void()> resetAnalysisBoxes;
    // Closes every window and stops the program.
    std::function<void()> endProgram;

    // Exit's question; true when the program is ending.
    bool askToExit();

    // The function keys F1..F3 (the window's key-release rule).
    void functionKey(int key);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Builds frame `i` (with the page it belongs to) unless it exists.
    QWidget* ensureFrame(int i);
    void buildFrame(int i);
    SimpleInputPage* buildSimplePage(int tab);
    TestWeightPage* buildTestWeightPage(int k);
    void buildMenus();
    void wireSimplePage(int tab);
    void applyFontScale(QSize size);
    void tabEntered(int tab);
    void showFrame(QWidget* frame);
    void check(QAction* item);
    void focusBox(int index);
    void centerOfGravityFill();
    void tireCenterFocus(int index);
    void resetWeightsAndFuel();
    void clearBoxes(std::initializer_list<int> indexes);

    void applyCenterOfGravity();
    void applyRearRollCenter();
    void applySpringRates();
    void presentWhileDisabled(ResultDialog* dialog, int nextTab);
    void openAnalysisFromMenu(int tab);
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
    CommonDialog commonDialog_;
    InputContext ctx_;
    std::unique_ptr<FileCommands> files_;

    QTabBar* tabs_ = nullptr;
    QLabel* lblcurrentfile_ = nullptr;
    QWidget* area_ = nullptr;
    std::array<QWidget*, 16> frames_{};
    bool building_ = false;
    // What the pages not built yet would hold: the behind-the-axle check boxes
    // (Add, Subtract) and a reset of the A-arm screen asked for by Open or New.
    std::array<bool, 2> behindChecked_{};
    bool armResetPending_ = false;
    bool inTabHandler_ = false;
    bool ending_ = false;
    double fontBase_ = 0;

    InputInstructionsPage* instructions_ = nullptr;
    std::array<SimpleInputPage*, 15> simple_{};  // by tab
    FuelPage* fuel_ = nullptr;
    TestWeightPage* addWeight_ = nullptr;
    TestWeightPage* subWeight_ = nullptr;
    FrontRollCenterPage* frc_ = nullptr;
    MotionRatioPages* mr_ = nullptr;
    SwayBarPage* sway_ = nullptr;

    // Menu items checked while their tab is shown, by tab; 12 has three.
    std::array<QAction*, 15> tabItems_{};
    QAction* mnuleftfront_ = nullptr;
    QAction* mnurightfront_ = nullptr;
    QAction* mnurear_ = nullptr;
    std::array<QAction*, 5> analysisItems_{};

    // Printing: the A-arm help window (made on first use) and the screen
    // print (F2, F3, Help).
    std::unique_ptr<Dimhelp> dimhelp_;
    Dimhelp& dimhelp();
    std::unique_ptr<ScreenPrinter> screenPrinter_;
    void wirePrinting();

    QPointer<CgDialog> cg_;
    QPointer<RrcDialog> rrc_;
    QPointer<WrDialog> wr_;
};

}  // namespace veltrace
