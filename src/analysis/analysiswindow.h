#pragma once
// The analysis window ("Weight Analysis"): six pages on one tab strip, the
// eight entry boxes of the cornering and jacking questions, and the return
// to the input window. It shows what src/calc computes; it computes nothing.
//
// Lifetime: the window sets Qt::WA_DeleteOnClose. Closing it from the title
// bar calls onClosed and then Qt deletes it, so an owner keeps it in a
// QPointer (or forgets its pointer inside onClosed). Returning only hides it.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "calc/inputtexts.h"
#include "cardata/cardata.h"
#include "platform/platform.h"

class QLabel;
class QTabBar;

namespace veltrace {

class EntryBox;
class InstructionsPage;
class WeightTransferPage;
class SpringPreloadPage;
class JackWeightPage;
class CarSummaryPage;
class SuspensionTravelPage;
class ScreenPrinter;
struct AnalysisContext;

class AnalysisWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the load steps: 7/8 of the screen in both directions, then the
    // silent recalculation of the car.
    AnalysisWindow(Platform& platform, CarData& car, InputTexts& inputs, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    // 1..6. Runs that tab's show steps, also when it is already selected.
    // An opener enables and shows the window first, then selects the tab, so
    // the focus steps land in a visible page.
    void selectTab(int tab);
    int currentTab() const;

    // The path shown after "Current File being Analyzed:"; empty clears it.
    void setCurrentFile(const QString& path);
    QString currentFile() const;
    // The eight entry boxes back to "0" and the travel boxes to their first
    // values (New and Open).
    void resetBoxes();

    // Back menu and the "Return to input screen" buttons: the window has
    // already disabled and hidden itself when this runs.
    std::function<void()> onReturn;
    // Title-bar close: runs before the window is deleted.
    std::function<void()> onClosed;
    // F3: when set, runs instead of the window's own screen print (an owner
    // can share one printscreen window between its windows).
    std::function<void()> onScreenPrint;

    // The entry boxes `txtinput`(0..7): 0..3 are A..D, 4..7 the jack boxes
    // LF, RF, LR, RR.
    EntryBox* box(int index) const { return boxes_.at(index); }

    // btnsummaryprint: prints the Car Summary page as one page.
    void printSummary();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadSteps();
    void showTab(int index);
    void frmdisable();
    void frminvisible();
    void returnToInput();
    void screenPrint();

    Platform& platform_;
    CarData& car_;
    InputTexts& inputs_;

    std::unique_ptr<AnalysisContext> ctx_;
    QTabBar* tabs_ = nullptr;
    int fontPixels_ = 0;
    std::unique_ptr<ScreenPrinter> screenPrinter_;  // made on the first F3
    QLabel* lblcurrentfile_ = nullptr;
    std::array<EntryBox*, 8> boxes_{};

    InstructionsPage* instructions_ = nullptr;
    WeightTransferPage* weightTransfer_ = nullptr;
    SpringPreloadPage* springPreload_ = nullptr;
    JackWeightPage* jackWeight_ = nullptr;
    CarSummaryPage* summary_ = nullptr;
    SuspensionTravelPage* travel_ = nullptr;
};

}  // namespace veltrace
