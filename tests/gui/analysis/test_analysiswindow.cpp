// The analysis window around its pages: opening, tabs, returning, closing,
// F3, printing the summary, and pictures of every page for a look.

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>

#include "analysisfixture.h"

using namespace veltrace;
using namespace veltrace::test;

namespace {

const char* const kPages[6] = {"frminstructions", "frmweighttransfer", "frmcrossweight",
                               "frmjackweight", "frmcarsummary", "frmsuspensiontravel"};


}  // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensQuietlyForANewCar();
    void fixedTexts();
    void eachTabShowsOnlyItsPage();
    void returningHidesAndKeepsTheWindow_data();
    void returningHidesAndKeepsTheWindow();
    void fileLineAndBoxReset();
    void titleBarCloseTellsTheOwner();
    void f3KeepsTheBoxAndAsks();
    void printSummary_data();
    void printSummary();
    void screenshots_data();
    void screenshots();
};

// A brand-new car is shown without any message box, with six tabs in a fixed order, and with every
// analysis box reading "0". The size check is a worked case: on a 1920x1080 primary screen the
// window must be 1680x945.
void AnalysisWindowTest::opensQuietlyForANewCar() {
    AnalysisFixture f;
    f.open();
    QVERIFY(f.platform.shown.empty());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->objectName(), QString("analysis"));
    QCOMPARE(f.window->windowTitle(), QString("Weight Analysis"));
    auto* tabs = f.find<QTabBar>("TabStrip1");
    const QStringList captions{"Analysis Instructions", "Weight Transfer", "Cross  Weight",
                               "Jack Weight", "Car Summary", "Suspension Travel"};
    QCOMPARE(tabs->count(), 6);
    for (int i = 0; i < 6; ++i) QCOMPARE(tabs->tabText(i), captions[i]);
    // AnalysisBox(i) runs over every box index from 0 up to kAnalysisBoxCount, so any box added
    // later is covered by the same check.
    for (int i = 0; i < kAnalysisBoxCount; ++i) QCOMPARE(f.box(AnalysisBox(i)), QString("0"));
    // 7/8 of the screen, centred on it; the user cannot drag its size.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(f.window->size(), QSize(screen.width() * 7 / 8, screen.height() * 7 / 8));
    // The minimum size equals the maximum size, which is how a fixed size shows up in Qt.
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    // The frame centre is compared with the centre of the available area, not the full screen
    // geometry, so a taskbar shifts the target.
    const QPoint off = f.window->frameGeometry().center() -
                       QGuiApplication::primaryScreen()->availableGeometry().center();
    // A Manhattan distance of up to 2 pixels is allowed, to absorb rounding when a size or offset
    // is odd.
    QVERIFY2(off.manhattanLength() <= 2, "not centred");
    // Only the instructions until a tab is chosen.
    QVERIFY(f.find<QWidget>("frminstructions")->isVisible());
    QVERIFY(!f.find<QWidget>("frmweighttransfer")->isVisible());
}

void AnalysisWindowTest::fixedTexts() {
    AnalysisFixture f;
    f.open();
    QStringList labels;
    // Every QLabel text in the window is collected, so each expected string only has to appear
    // somewhere. Order and duplicates are not checked.
    for (QLabel* l : f.window->findChildren<QLabel*>()) labels << l->text();
    const QStringList expected{
        "Analysis Instructions",
        "1. As with the Input section, click on the tabs above to see different screens.",
        "2. The main feature of the analysis section is on the \"Weight Transfer\" tab.  This "
        "feature can show you the estimated weight on each tire while cornering.",
        "3. The Cross Weight analysis displays the \"Wedge\" and preload for your vehicle.",
        "4. The Jack Weight analysis displays the resulting weight on the remaing three wheels "
        "are if you were to use your car's weight jackers to change the weight on any one wheel.",
        "Special Keys",
        "1. Pressing the function key \"F3\" while on one of the analysis screens will print "
        "whatever is currently displayed on the computer monitor.",
        " If you wish to see the the weight transer for a specific G-force, leave boxes A and B "
        "empty and enter in the appropriate banking angle in box C and G-force in box D.  "
        "Otherwise the G-force will be calculated from the data in boxes A and B.",
        "A:", "B:", "C:", "D:",
        "Amount of time, in seconds, to get from point A to B along the dotted path.",
        "The banking angle, in degrees, of the corner.", "Lateral G-force.",
        "Front Diff.", "Rear Diff.", "lbs.", "Preload on each wheel", "%",
        "-Click on one of the four weights you wish to change.",
        "-Type, in the box, the desired weight at that wheel.",
        "-Press the Tab or Enter key to see the resulting weight at the other three wheels.",
        "Scale Weights", "Spring Rates", "Ride Rates", "i.e. wheel rates w/o sway bar",
        "Wheel Rates", "Cross Weights", "Weight Transfer", "G's @", "degrees banking",
        "Load Difference", "Weight Distribution", "Front:", "Rear:", "  Left:", "Right:",
        "Total:", "Center of Gravity", "Roll Center Height", "inches",
        "Roll Stiffness Distribution", " Rear:", "Fuel in Tank", "Gallons",
        "Current File being Analyzed:"};
    // The failing string itself is passed as the message, so a failure names the label that is
    // missing.
    for (const QString& t : expected) QVERIFY2(labels.contains(t), qPrintable(t));

    const QStringList pageTitles{"Instructions", "Weight Transfer", "Spring Preload",
                                 "Jack Weight", "Car Summary", "Suspension Travel"};
    // This relies on kPages being in the same order as the page titles. Note that the Cross Weight
    // page's group box is titled "Spring Preload".
    for (int p = 0; p < 6; ++p) QCOMPARE(f.find<QGroupBox>(kPages[p])->title(), pageTitles[p]);
    for (const char* b : {"btninputscreen0", "btninputscreen1", "btninputscreen2", "btninputscreen3"})
        QCOMPARE(f.find<QPushButton>(b)->text(), QString("Return to input screen"));
    QCOMPARE(f.find<QPushButton>("btnwtapply")->text(), QString("Apply"));
    QCOMPARE(f.find<QPushButton>("btnapply")->text(), QString("Apply"));
    QCOMPARE(f.find<QPushButton>("btnsummaryprint")->text(), QString("Print"));
    QCOMPARE(f.window->menuBar()->findChild<QAction*>("back")->text(),
             QString("<--- Back to input screen"));
}

void AnalysisWindowTest::eachTabShowsOnlyItsPage() {
    AnalysisFixture f;
    f.open();
    using T = AnalysisTab;
    // The tab list jumps around and repeats WeightTransfer and SuspensionTravel back to back. This
    // checks that selecting the tab already shown still leaves exactly one page visible.
    for (T tab : {T::JackWeight, T::Instructions, T::SuspensionTravel, T::CrossWeight,
                  T::CarSummary, T::WeightTransfer, T::WeightTransfer, T::SuspensionTravel}) {
        f.window->selectTab(tab);
        QCOMPARE(f.window->currentTab(), tab);
        for (int p = 0; p < 6; ++p) {
            auto* page = f.find<QWidget>(kPages[p]);
            // Each page is compared by its index with int(tab), so the AnalysisTab values must
            // match the kPages order. Hidden pages must also be disabled, not just hidden.
            QCOMPARE(page->isVisible(), p == int(tab));
            QCOMPARE(page->isEnabled(), p == int(tab));
        }
    }
    // A click on the strip runs the same steps.
    auto* tabs = f.find<QTabBar>("TabStrip1");
    // Tab index 3 is Jack Weight. After a real click, focus is expected to land in the JackLF box.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(f.window->currentTab(), AnalysisTab::JackWeight);
    QVERIFY(f.find<QWidget>("frmjackweight")->isVisible());
    QVERIFY(f.window->box(AnalysisBox::JackLF)->hasFocus());
}

// Each row pairs a control that returns to input with the tab to be on when it is used. The menu
// action is tried from Instructions, and each button from the page that holds it.
void AnalysisWindowTest::returningHidesAndKeepsTheWindow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<AnalysisTab>("tab");
    QTest::newRow("menu") << "back" << AnalysisTab::Instructions;
    QTest::newRow("weight transfer") << "btninputscreen0" << AnalysisTab::WeightTransfer;
    QTest::newRow("spring preload") << "btninputscreen1" << AnalysisTab::CrossWeight;
    QTest::newRow("jack weight") << "btninputscreen2" << AnalysisTab::JackWeight;
    QTest::newRow("suspension travel") << "btninputscreen3" << AnalysisTab::SuspensionTravel;
}

void AnalysisWindowTest::returningHidesAndKeepsTheWindow() {
    QFETCH(QString, control);
    QFETCH(AnalysisTab, tab);
    AnalysisFixture f;
    f.open();
    f.window->selectTab(AnalysisTab::WeightTransfer);
    f.typeAndLeave(AnalysisBox::CornerTime, "12");
    f.window->selectTab(tab);
    int returns = 0;
    // The lambda runs while returned is being emitted. It therefore checks that the window is
    // already hidden and disabled by the time the owner hears about it.
    QObject::connect(f.window.get(), &AnalysisWindow::returned, [&] {
        ++returns;
        QVERIFY(!f.window->isVisible());
        QVERIFY(!f.window->isEnabled());
    });
    // The "back" item is a QAction found under the menu bar, so it is triggered directly. The
    // others are buttons clicked by object name.
    if (control == "back")
        f.window->menuBar()->findChild<QAction*>("back")->trigger();
    else
        QTest::mouseClick(f.find<QPushButton>(control.toLatin1()), Qt::LeftButton);
    // Exactly one returned signal per control. A double emit would fail here.
    QCOMPARE(returns, 1);
    QVERIFY(!f.window->isVisible());

    // The opener shows the same window again, on the tab it asks for.
    f.window->setEnabled(true);
    f.window->show();
    f.window->selectTab(AnalysisTab::CarSummary);
    QCOMPARE(f.window->currentTab(), AnalysisTab::CarSummary);
    QVERIFY(f.find<QWidget>("frmcarsummary")->isVisible());
    QCOMPARE(f.box(AnalysisBox::CornerTime), QString("12"));
}

void AnalysisWindowTest::fileLineAndBoxReset() {
    AnalysisFixture f;
    f.open();
    // The label shows the path exactly as given, spaces included.
    f.window->setCurrentFile("/cars/late model.qbx");
    QCOMPARE(f.text("lblcurrentfile"), QString("/cars/late model.qbx"));
    f.window->selectTab(AnalysisTab::WeightTransfer);
    f.typeAndLeave(AnalysisBox::CornerTime, "9");
    f.typeAndLeave(AnalysisBox::CornerDiameter, "250");
    // resetBoxes puts every box back to "0", including the ones just typed into.
    f.window->resetBoxes();
    for (int i = 0; i < kAnalysisBoxCount; ++i) QCOMPARE(f.box(AnalysisBox(i)), QString("0"));
    // An empty path clears the label rather than leaving the old file name.
    f.window->setCurrentFile({});
    QCOMPARE(f.text("lblcurrentfile"), QString());
}

// The owner discards the window; closing only hides it and says so.
void AnalysisWindowTest::titleBarCloseTellsTheOwner() {
    AnalysisFixture f;
    f.open();
    // The QPointer goes null if the window is deleted. It is used to show that the closed signal
    // fires while the window still exists, and that it survives afterwards.
    QPointer<AnalysisWindow> w = f.window.get();
    int closed = 0;
    QObject::connect(w, &AnalysisWindow::closed, [&] {
        ++closed;
        QVERIFY(w);
    });
    // close() returns true, meaning the close was accepted, even though the window is only hidden.
    QVERIFY(w->close());
    QCOMPARE(closed, 1);
    QVERIFY(!w->isVisible());
    // Posted deferred deletes are flushed here. A deleteLater scheduled by closing would run now
    // and null w.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w);  // still the fixture's
}

void AnalysisWindowTest::f3KeepsTheBoxAndAsks() {
    AnalysisFixture f;
    f.open();
    f.window->selectTab(AnalysisTab::WeightTransfer);
    // The first box of the Weight Transfer page is expected to come highlighted when the tab is
    // selected.
    EntryBox* a = f.window->box(AnalysisBox::CornerTime);
    QVERIFY(a->isHighlighted());
    // Two No answers are scripted for the message boxes that follow F3. Afterwards the box must
    // keep its text "0" and its highlight.
    f.answer({Answer::No, Answer::No});
    QTest::keyClick(a, Qt::Key_F3);
    QCOMPARE(f.box(AnalysisBox::CornerTime), QString("0"));
    QVERIFY(a->isHighlighted());
    // F3 shows exactly one message, the screen-print question.
    QCOMPARE(f.platform.shown.size(), size_t(1));
    QVERIFY(f.platform.shown[0] == msg::askScreenPrint);

    // From a button too.
    f.window->selectTab(AnalysisTab::CrossWeight);
    // F3 pressed on a button works the same way, adding a second question.
    QTest::keyClick(f.find<QPushButton>("btninputscreen1"), Qt::Key_F3);
    QCOMPARE(f.platform.shown.size(), size_t(2));
}

// Each row scripts the printer: a normal print yields one image and no message, a cancelled
// selection yields neither, and a failed print yields no image and one error message.
void AnalysisWindowTest::printSummary_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("printed");
    QTest::addColumn<int>("messages");
    QTest::newRow("printed") << false << false << 1 << 0;
    QTest::newRow("cancelled") << true << false << 0 << 0;
    QTest::newRow("printer failed") << false << true << 0 << 1;
}

void AnalysisWindowTest::printSummary() {
    QFETCH(bool, cancel);
    QFETCH(bool, fail);
    QFETCH(int, printed);
    QFETCH(int, messages);
    AnalysisFixture f;
    f.open();
    f.window->selectTab(AnalysisTab::CarSummary);
    ScriptedPrinter& printer = f.platform.scriptedPrinter();
    printer.cancelSelection = cancel;
    printer.failPrint = fail;
    const QSize before = f.window->size();
    // The Ok answer is scripted only when the error box is expected, so each message shown
    // consumes one scripted answer.
    if (messages) f.answer({Answer::Ok});
    auto* print = f.find<QPushButton>("btnsummaryprint");
    QTest::mouseClick(print, Qt::LeftButton);

    QCOMPARE(int(printer.printedImages.size()), printed);
    QCOMPARE(int(f.platform.shown.size()), messages);
    if (messages) QVERIFY(f.platform.shown[0] == msg::summaryPrintError);
    if (printed) {
        // The page's width, 4.7/8 of its height, and no Print button on it.
        const QImage page = printer.printedImages[0];
        // The printed image is checked at an exact pixel size of 816 by 620.
        QCOMPARE(page.width(), 816);
        QCOMPARE(page.height(), 620);
        // outDir() is where these tests save images for a person to look at.
        page.save(outDir() + "/summary-printed.png");
    }
    // After printing (or cancelling or failing), the Print button and menu bar must be visible
    // again. The window must also keep its size and stay fixed-size, so whatever printing changes
    // is put back.
    QVERIFY(print->isVisible());
    QVERIFY(f.window->menuBar()->isVisible());
    QCOMPARE(f.window->size(), before);
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
}

void AnalysisWindowTest::screenshots_data() {
    QTest::addColumn<QSize>("size");
    // 700x525 is 7/8 of an 800x600 screen, i.e. the size the window takes on such a screen.
    QTest::newRow("700x525") << QSize(700, 525);  // an 800 x 600 screen
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// Every page at a small and a large size, to be looked at.
void AnalysisWindowTest::screenshots() {
    QFETCH(QSize, size);
    AnalysisFixture f;
    // Inputs are set before open() so the window is built from a filled-in car.
    f.set({{Input::Wheelbase, "100"},    {Input::TireCenterRF, "30"},
           {Input::TireCenterLF, "30"},  {Input::TireCenterRR, "30"},
           {Input::TireCenterLR, "30"},  {Input::TotalWeight, "3000"},
           {Input::RollingRadius, "12"}, {Input::FrontWeightLevel, "1500"},
           {Input::ScaleRF, "700"},      {Input::ScaleLF, "800"},
           {Input::ScaleRR, "800"},      {Input::ScaleLR, "700"},
           {Input::UnsprungRF, "100"},   {Input::UnsprungLF, "100"},
           {Input::UnsprungRR, "100"},   {Input::UnsprungLR, "100"},
           {Input::FuelGallons, "18.5"}, {Input::SpringRF, "325"},
           {Input::SpringLF, "300"},     {Input::SpringRR, "175"},
           {Input::SpringLR, "175"}});
    f.open();
    // These car fields are written directly after open(), unlike the inputs above.
    f.car.cgpos = {-0.5, 15.25, 50};
    f.car.rollcenters[1][0] = 2.125;
    f.car.rollcenters[1][1] = 10.5;
    f.car.rollstiffness = {60, 40};
    f.window->setCurrentFile("/home/crew/cars/late model 2026.qbx");
    // setFixedSize overrides the 7/8-of-screen size, so the pictures come out at each row's size
    // whatever the test screen is.
    f.window->setFixedSize(size);
    const QString dir = outDir();
    auto shot = [&](const QString& name) {
        // Pending events are processed first, so that layouts settle before sizes are measured and
        // the window is grabbed.
        QCoreApplication::processEvents();
        // Nothing squeezed below what the page needs.
        const QSize need = f.window->centralWidget()->minimumSizeHint();
        const QSize have = f.window->centralWidget()->size();
        // The test fails if the central widget is narrower or shorter than its minimum size hint
        // in either direction. The message names the page and both sizes.
        if (need.width() > have.width() || need.height() > have.height())
            QFAIL(qPrintable(QString("%1 needs %2x%3, has %4x%5").arg(name).arg(need.width())
                                 .arg(need.height()).arg(have.width()).arg(have.height())));
        const QImage img = f.window->grab().toImage();
        // File names carry the page and size, for example analysis-5-summary-800x600.png.
        QVERIFY(img.save(QString("%1/analysis-%2-%3x%4.png")
                             .arg(dir, name)
                             .arg(size.width())
                             .arg(size.height())));
    };
    f.window->selectTab(AnalysisTab::Instructions);
    shot("1-instructions");
    f.window->selectTab(AnalysisTab::WeightTransfer);
    shot("2-weighttransfer-entry");
    // Banking 0 and 1 G are entered, then Apply is clicked, so the result picture shows computed
    // weights rather than the empty entry state.
    f.typeAndLeave(AnalysisBox::Banking, "0");
    f.typeAndLeave(AnalysisBox::LateralG, "1");
    QTest::mouseClick(f.find<QPushButton>("btnwtapply"), Qt::LeftButton);
    shot("2-weighttransfer-result");
    f.window->selectTab(AnalysisTab::CrossWeight);
    shot("3-springpreload");
    f.window->selectTab(AnalysisTab::JackWeight);
    f.typeAndLeave(AnalysisBox::JackLF, "850");
    shot("4-jackweight");
    f.window->selectTab(AnalysisTab::CarSummary);
    shot("5-summary");
    // No message box may appear anywhere in the run.
    QVERIFY(f.platform.shown.empty());
}

VT_GUI_TEST_MAIN(AnalysisWindowTest)
#include "test_analysiswindow.moc"
