// The four working pages of the analysis window, driven through their boxes
// and buttons as a user would.

#include <QHelpEvent>
#include <QTabBar>

#include "analysisfixture.h"
#include "widgets/fittext.h"

using namespace veltrace;
using namespace veltrace::test;

namespace {

// The worked cornering example: a 3000 lb car on a 100 in wheelbase with
// 30 in from every tire centre to the centerline, 750 lb on each wheel and
// 100 lb unsprung at each corner.
void workedCar(AnalysisFixture& f) {
    // Inputs are written by Input name, so no input order has to be known; open() comes after this
    // so the window loads these texts.
    f.set({{Input::Wheelbase, "100"},
           {Input::TireCenterRF, "30"},
           {Input::TireCenterLF, "30"},
           {Input::TireCenterRR, "30"},
           {Input::TireCenterLR, "30"},
           {Input::TotalWeight, "3000"},
           {Input::RollingRadius, "12"},
           {Input::ScaleRF, "750"},
           {Input::ScaleLF, "750"},
           {Input::ScaleRR, "750"},
           {Input::ScaleLR, "750"},
           {Input::UnsprungRF, "100"},
           {Input::UnsprungLF, "100"},
           {Input::UnsprungRR, "100"},
           {Input::UnsprungLR, "100"}});
}

// Tire centres of 30 and four scale weights of 750 under the given total.
void evenJackCar(AnalysisFixture& f, const char* total) {
    // Only the total weight differs between callers: "3000" gives the normal split and "1e308"
    // makes the jack rule overflow.
    f.inputs.setText(Input::TotalWeight, total);
    for (Wheel w : kWheels) {
        f.inputs.setText(tireCenter(w), "30");
        f.inputs.setText(scaleWeight(w), "750");
    }
}

// Set after the window's load steps, which recalculate the car.
void workedResults(CarData& car) {
    // This overwrites what the window computed from the inputs when it opened. Each caller must
    // run it after f.open(), or the load steps replace these values.
    car.cgpos = {0, 15, 50};
    car.rollcenters[1][0] = 2;
    car.rollcenters[1][1] = 10;
    car.rollstiffness = {60, 40};
}

// The order matches the labels column in weightTransfer_data: LF, RF, LR, RR, then the front and
// rear differences.
const char* const kCorners[6] = {"Label6", "Label7", "Label8", "Label9", "lblfrontdiffcalc",
                                 "lblreardiffcalc"};

}  // namespace

class AnalysisPagesTest : public QObject {
    Q_OBJECT
private slots:
    void weightTransfer_data();
    void weightTransfer();
    void weightTransferFailureKeepsEntryState();
    void weightTransferStopsAtTheFrontTrack();
    void lateralG_data();
    void lateralG();
    void lateralGFailureShowsMessage();
    void signsAndCommasAreDiscarded();
    void enterWalksToApplyWithoutComputing();
    void crossWeight_data();
    void crossWeight();
    void jackWeight_data();
    void jackWeight();
    void jackWeightWithoutTireCentres();
    void jackRuleFailureKeepsWrittenBoxes();
    void jackApplyWritesScaleWeights();
    void summary();
    void summaryWeightDistribution();
    void summaryCopiesOtherPages();
    void longValuesShowTheirStart();
};

// c and d are typed into the Banking and LateralG boxes. labels holds the six expected result
// texts.
void AnalysisPagesTest::weightTransfer_data() {
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QStringList>("labels");  // LF, RF, LR, RR, front, rear
    // Each axle keeps its 1500 lb: 436.66 + 1063.33 and 313.33 + 1186.66 each come to about 1500.
    // Each label is cut to hundredths on its own, so front 626.66 is not 1063.33 minus 436.66.
    QTest::newRow("flat, 1 g") << "0" << "1"
                               << QStringList{"436.66", "1063.33", "313.33", "1186.66", "626.66",
                                              "873.33"};
    // With no lateral g, every wheel keeps its 750 lb and both differences are 0.
    QTest::newRow("standing still") << "0" << "0"
                                    << QStringList{"750", "750", "750", "750", "0", "0"};
}

void AnalysisPagesTest::weightTransfer() {
    QFETCH(QString, c);
    QFETCH(QString, d);
    QFETCH(QStringList, labels);
    AnalysisFixture f;
    workedCar(f);
    f.open();
    workedResults(f.car);
    f.window->selectTab(AnalysisTab::WeightTransfer);
    // Selecting the tab puts focus on the corner time box, highlighted.
    QVERIFY(f.window->box(AnalysisBox::CornerTime)->hasFocus());
    QVERIFY(f.window->box(AnalysisBox::CornerTime)->isHighlighted());

    f.typeAndLeave(AnalysisBox::Banking, c);
    f.typeAndLeave(AnalysisBox::LateralG, d);
    QCOMPARE(f.box(AnalysisBox::Banking), c);
    QCOMPARE(f.box(AnalysisBox::LateralG), d);
    QVERIFY(f.find<QWidget>("picweighttransfer")->isVisible());
    // After Apply the page changes from the entry picture to the results picture with its labels,
    // and no message is shown.
    QTest::mouseClick(f.find<QPushButton>("btnwtapply"), Qt::LeftButton);

    for (int i = 0; i < 6; ++i) QCOMPARE(f.text(kCorners[i]), labels[i]);
    QVERIFY(f.platform.shown.empty());
    QVERIFY(f.find<QWidget>("picweighttransfer2")->isVisible());
    QVERIFY(f.find<QWidget>("Line21")->isVisible());
    QVERIFY(!f.find<QWidget>("picweighttransfer")->isVisible());
    QVERIFY(!f.find<QWidget>("Frmweighttransfer2")->isVisible());

    // Selecting the tab again, here by a click on it, shows the entry state;
    // the results stay.
    auto* tabs = f.find<QTabBar>("TabStrip1");
    // Tab index 1 is the weight transfer tab; a real click checks that the tab bar goes through
    // the same path as selectTab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(f.find<QWidget>("picweighttransfer")->isVisible());
    QVERIFY(!f.find<QWidget>("Label6")->isVisible());
    QCOMPARE(f.text("Label6"), labels[0]);
}

// An all-zero car cannot be computed, so Apply shows the error. The page keeps its entry state and
// every result label stays empty.
void AnalysisPagesTest::weightTransferFailureKeepsEntryState() {
    AnalysisFixture f;  // a new car: everything 0
    f.open();
    QVERIFY(f.platform.shown.empty());
    f.window->selectTab(AnalysisTab::WeightTransfer);
    // The scripted Ok answers the one message that the following click is expected to raise.
    f.answer({Answer::Ok});
    QTest::mouseClick(f.find<QPushButton>("btnwtapply"), Qt::LeftButton);
    QCOMPARE(f.platform.shown.size(), size_t(1));
    QVERIFY(f.platform.shown[0] == msg::weightTransferError);
    QVERIFY(f.find<QWidget>("picweighttransfer")->isVisible());
    QVERIFY(!f.find<QWidget>("picweighttransfer2")->isVisible());
    for (const char* l : kCorners) QCOMPARE(f.text(l), QString());
}

// Starts from a good result, then removes the front track. This checks that the rear weights
// written before the failure stay alongside the old front values.
void AnalysisPagesTest::weightTransferStopsAtTheFrontTrack() {
    AnalysisFixture f;
    workedCar(f);
    f.open();
    workedResults(f.car);
    f.window->selectTab(AnalysisTab::WeightTransfer);
    f.typeAndLeave(AnalysisBox::Banking, "0");
    f.typeAndLeave(AnalysisBox::LateralG, "1");
    QTest::mouseClick(f.find<QPushButton>("btnwtapply"), Qt::LeftButton);
    QVERIFY(f.find<QWidget>("picweighttransfer2")->isVisible());

    // No front track: the rear weights are new, the front ones and the
    // differences stay, and the page keeps its state.
    f.set({{Input::TireCenterRF, "0"}, {Input::TireCenterLF, "0"}});
    // With 0 g the rear wheels return to 750, which tells the new rear values apart from the kept
    // front ones.
    f.typeAndLeave(AnalysisBox::LateralG, "0");
    f.answer({Answer::Ok});
    QTest::mouseClick(f.find<QPushButton>("btnwtapply"), Qt::LeftButton);
    QCOMPARE(f.platform.shown.size(), size_t(1));
    QVERIFY(f.platform.shown[0] == msg::weightTransferError);
    QCOMPARE(f.text("Label8"), QString("750"));
    QCOMPARE(f.text("Label9"), QString("750"));
    QCOMPARE(f.text("Label6"), QString("436.66"));
    QCOMPARE(f.text("Label7"), QString("1063.33"));
    QCOMPARE(f.text("lblfrontdiffcalc"), QString("626.66"));
    QVERIFY(f.find<QWidget>("picweighttransfer2")->isVisible());
}

// The lateral g box D is set to 7 first. It is recomputed from time A and diameter B only when
// both are given; otherwise it keeps 7.
void AnalysisPagesTest::lateralG_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("boxB");  // after leaving it
    QTest::addColumn<QString>("boxD");
    QTest::newRow("lap measured") << "10" << "300" << "300" << "0.45";
    QTest::newRow("no time") << "" << "300" << "300" << "7";
    // An emptied diameter is left empty, not written back as 0.
    QTest::newRow("B emptied stays empty") << "10" << "" << "" << "7";
}

void AnalysisPagesTest::lateralG() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, boxB);
    QFETCH(QString, boxD);
    AnalysisFixture f;
    f.open();
    f.window->selectTab(AnalysisTab::WeightTransfer);
    f.typeAndLeave(AnalysisBox::LateralG, "7");
    f.typeAndLeave(AnalysisBox::CornerTime, a);
    f.typeAndLeave(AnalysisBox::CornerDiameter, b);
    QCOMPARE(f.box(AnalysisBox::CornerDiameter), boxB);
    QCOMPARE(f.box(AnalysisBox::LateralG), boxD);
    QVERIFY(f.platform.shown.empty());
    QVERIFY(!f.window->box(AnalysisBox::CornerDiameter)->isHighlighted());
}

void AnalysisPagesTest::lateralGFailureShowsMessage() {
    AnalysisFixture f;
    f.open();
    f.window->selectTab(AnalysisTab::WeightTransfer);
    // A lap time so short that the speed squared overflows.
    f.typeAndLeave(AnalysisBox::CornerTime, "0." + QString(170, '0') + "1");
    f.answer({Answer::Ok});
    f.typeAndLeave(AnalysisBox::CornerDiameter, "300");
    QCOMPARE(f.platform.shown.size(), size_t(1));
    QVERIFY(f.platform.shown[0] == msg::weightTransferError);
    // On failure the lateral g box is set to "0", while the typed diameter stays.
    QCOMPARE(f.box(AnalysisBox::LateralG), QString("0"));
    QCOMPARE(f.box(AnalysisBox::CornerDiameter), QString("300"));
}

void AnalysisPagesTest::signsAndCommasAreDiscarded() {
    AnalysisFixture f;
    f.open();
    f.window->selectTab(AnalysisTab::WeightTransfer);
    // The minus sign and the comma are dropped, and the other characters are kept in order:
    // "-1,5.5" becomes "15.5".
    f.typeAndLeave(AnalysisBox::Banking, "-1,5.5");
    QCOMPARE(f.box(AnalysisBox::Banking), QString("15.5"));
}

// Return moves focus through the boxes in page order and on to the Apply button. It never computes
// or applies anything by itself.
void AnalysisPagesTest::enterWalksToApplyWithoutComputing() {
    AnalysisFixture f;
    workedCar(f);
    f.open();
    workedResults(f.car);
    f.window->selectTab(AnalysisTab::WeightTransfer);
    for (AnalysisBox b : {AnalysisBox::CornerTime, AnalysisBox::CornerDiameter,
                          AnalysisBox::Banking, AnalysisBox::LateralG}) {
        QVERIFY(f.window->box(b)->hasFocus());
        QTest::keyClicks(f.window->box(b), "1");
        QTest::keyClick(f.window->box(b), Qt::Key_Return);
    }
    QVERIFY(f.find<QPushButton>("btnwtapply")->hasFocus());
    QCOMPARE(f.text("Label6"), QString());
    QVERIFY(f.find<QWidget>("picweighttransfer")->isVisible());

    f.window->selectTab(AnalysisTab::JackWeight);
    for (Wheel w : kWheels) {
        QVERIFY(f.window->box(jackBox(w))->hasFocus());
        QTest::keyClick(f.window->box(jackBox(w)), Qt::Key_Return);
    }
    QVERIFY(f.find<QPushButton>("btnapply")->hasFocus());
    // The jack boxes were refilled from the scale weights, and nothing was written back, so
    // ScaleLF is still 750.
    QCOMPARE(f.inputs.text(Input::ScaleLF), std::string("750"));
}

// The percentages are cut to tenths, and rflr is always 100 minus lfrr: 26.6 pairs with 73.4, not
// with 73.3.
void AnalysisPagesTest::crossWeight_data() {
    QTest::addColumn<QStringList>("scales");  // inputs 11, 10, 13, 12: LF, RF, LR, RR
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("preload");
    QTest::addColumn<QString>("lfrr");
    QTest::addColumn<QString>("rflr");
    // LF + RR = 1600 of 3000 gives 53.3 %. Each preload is the wheel's scale weight minus the 750
    // neutral share, so LF 800 shows " 50".
    QTest::newRow("square car") << QStringList{"800", "700", "700", "800"} << "3000"
                                << QStringList{" 50", "-50", "-50", " 50"} << "53.3" << "46.7";
    // 4 lb on each axle, 2 lb neutral per wheel: 1.9 is a tenth light.
    QTest::newRow("a tenth") << QStringList{"1.9", "2.1", "2.1", "1.9"} << "8"
                             << QStringList{"-.1", " .1", " .1", "-.1"} << "47.5" << "52.5";
    QTest::newRow("scale weight missing") << QStringList{"0", "700", "700", "800"} << "3000"
                                          << QStringList{" 0", " 0", " 0", " 0"} << "26.6"
                                          << "73.4";
    // Without a total weight both percentages read "0", but the preloads are still shown.
    QTest::newRow("no total weight") << QStringList{"800", "700", "700", "800"} << "0"
                                     << QStringList{" 50", "-50", "-50", " 50"} << "0" << "0";
}

void AnalysisPagesTest::crossWeight() {
    QFETCH(QStringList, scales);
    QFETCH(QString, total);
    QFETCH(QStringList, preload);
    QFETCH(QString, lfrr);
    QFETCH(QString, rflr);
    AnalysisFixture f;
    f.open();
    f.set({{Input::Wheelbase, "100"},
           {Input::TireCenterRF, "30"},
           {Input::TireCenterLF, "30"},
           {Input::TireCenterRR, "30"},
           {Input::TireCenterLR, "30"}});
    for (Wheel w : kWheels) f.inputs.setText(scaleWeight(w), scales[at(w)].toStdString());
    f.inputs.setText(Input::TotalWeight, total.toStdString());
    // Set after open() so the window's load steps do not replace it.
    f.car.cgpos = {0, 0, 50};
    f.window->selectTab(AnalysisTab::CrossWeight);
    // On this page, focus goes to the button rather than to a box.
    QVERIFY(f.find<QPushButton>("btninputscreen1")->hasFocus());
    const char* labels[4] = {"Label1", "Label2", "Label3", "Label4"};
    for (int i = 0; i < 4; ++i) QCOMPARE(f.text(labels[i]), preload[i]);
    QCOMPARE(f.text("lbllfrrpercent"), lfrr);
    QCOMPARE(f.text("lblrflrpercent"), rflr);
}

// y is the first component of car.cgpos. wheel is the jack box to type into, and after is the
// expected content of all four boxes, in LF, RF, LR, RR order.
void AnalysisPagesTest::jackWeight_data() {
    QTest::addColumn<QStringList>("centres");  // inputs 1..4: RF, LF, RR, LR
    QTest::addColumn<QStringList>("scales");   // LF, RF, LR, RR
    QTest::addColumn<double>("y");
    QTest::addColumn<Wheel>("wheel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");  // boxes 4..7
    QTest::newRow("square car, LF")
        << QStringList{"30", "30", "30", "30"} << QStringList{"750", "750", "750", "750"} << 0.0
        << Wheel::LF << "800" << QStringList{"800", "700", "700", "800"};
    QTest::newRow("unequal tracks, RR")
        << QStringList{"31", "29", "32", "30"} << QStringList{"760", "740", "700", "800"} << 1.0
        << Wheel::RR << "850" << QStringList{"853.333333333333", "646.666666666667", "650", "850"};
    QTest::newRow("emptied box reads 0")
        << QStringList{"30", "30", "30", "30"} << QStringList{"750", "750", "750", "750"} << 0.0
        << Wheel::RF << "" << QStringList{"1500", "0", "0", "1500"};
}

void AnalysisPagesTest::jackWeight() {
    QFETCH(QStringList, centres);
    QFETCH(QStringList, scales);
    QFETCH(double, y);
    QFETCH(Wheel, wheel);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    AnalysisFixture f;
    f.open();
    f.inputs.setText(Input::TotalWeight, "3000");
    for (int i = 0; i < 4; ++i)
        f.inputs.setText(inputsOf(InputGroup::TireCenters)[i], centres[i].toStdString());
    for (Wheel w : kWheels) f.inputs.setText(scaleWeight(w), scales[at(w)].toStdString());
    f.car.cgpos = {y, 0, 0};

    f.window->selectTab(AnalysisTab::JackWeight);
    QVERIFY(f.window->box(AnalysisBox::JackLF)->hasFocus());
    for (Wheel w : kWheels) QCOMPARE(f.box(jackBox(w)), scales[at(w)]);  // refilled
    // Leaving a jack box runs the rule and rewrites the other three boxes; no message is expected.
    f.typeAndLeave(jackBox(wheel), typed);
    for (Wheel w : kWheels) QCOMPARE(f.box(jackBox(w)), after[at(w)]);
    QVERIFY(f.platform.shown.empty());
}

// With the tire centres left at 0, the jack rule stops before writing anything. Each box keeps
// what was typed or refilled.
void AnalysisPagesTest::jackWeightWithoutTireCentres() {
    AnalysisFixture f;
    f.open();
    f.set({{Input::TotalWeight, "3000"},
           {Input::ScaleRF, "750"},
           {Input::ScaleLF, "750"},
           {Input::ScaleRR, "750"},
           {Input::ScaleLR, "750"}});
    f.window->selectTab(AnalysisTab::JackWeight);
    f.typeAndLeave(AnalysisBox::JackLF, "800");
    f.typeAndLeave(AnalysisBox::JackRF, "");
    QCOMPARE(f.box(AnalysisBox::JackLF), QString("800"));
    QCOMPARE(f.box(AnalysisBox::JackRF), QString());  // kept as typed: the rule stopped first
    QCOMPARE(f.box(AnalysisBox::JackLR), QString("750"));
    QCOMPARE(f.box(AnalysisBox::JackRR), QString("750"));
}

void AnalysisPagesTest::jackRuleFailureKeepsWrittenBoxes() {
    AnalysisFixture f;
    f.open();
    // A total weight so large that the moment balance overflows.
    evenJackCar(f, "1e308");
    f.window->selectTab(AnalysisTab::JackWeight);
    f.answer({Answer::Ok});
    f.typeAndLeave(AnalysisBox::JackLF, "800");
    QCOMPARE(f.platform.shown.size(), size_t(1));
    QVERIFY(f.platform.shown[0] == msg::weightTransferError);
    QCOMPARE(f.box(AnalysisBox::JackLF), QString("800"));
    // The rule writes RF before the overflow is found; LR and RR keep their refilled values.
    QCOMPARE(f.box(AnalysisBox::JackRF), QString("700"));  // written before the failure
    QCOMPARE(f.box(AnalysisBox::JackLR), QString("750"));
    QCOMPARE(f.box(AnalysisBox::JackRR), QString("750"));
}

// Apply copies the four jack boxes into the scale weight inputs and leaves the window on the jack
// tab.
void AnalysisPagesTest::jackApplyWritesScaleWeights() {
    AnalysisFixture f;
    f.open();
    evenJackCar(f, "3000");
    f.window->selectTab(AnalysisTab::JackWeight);
    f.typeAndLeave(AnalysisBox::JackLF, "800");
    QTest::mouseClick(f.find<QPushButton>("btnapply"), Qt::LeftButton);
    QCOMPARE(f.inputs.text(Input::ScaleLF), std::string("800"));
    QCOMPARE(f.inputs.text(Input::ScaleRF), std::string("700"));
    QCOMPARE(f.inputs.text(Input::ScaleLR), std::string("700"));
    QCOMPARE(f.inputs.text(Input::ScaleRR), std::string("800"));
    QCOMPARE(f.window->currentTab(), AnalysisTab::JackWeight);

    // The boxes no longer read 0, so showing the tab again keeps them.
    f.inputs.setText(Input::ScaleLF, "1");
    f.window->selectTab(AnalysisTab::JackWeight);
    QCOMPARE(f.box(AnalysisBox::JackLF), QString("800"));
}

void AnalysisPagesTest::summary() {
    AnalysisFixture f;
    f.open();
    f.set({{Input::SwayBarOuter, "1.500"},
           {Input::SwayBarInner, "1.000"},
           {Input::FuelGallons, "12.5"},
           {Input::SpringLF, "300"},
           {Input::SpringRF, "325"}});
    // Selecting the summary tab fills its labels from the inputs and from what the other pages
    // computed so far.
    f.window->selectTab(AnalysisTab::CarSummary);
    QVERIFY(f.find<QPushButton>("btnsummaryprint")->hasFocus());
    // The ride rates leave the sway bar out without touching its boxes.
    QCOMPARE(f.inputs.text(Input::SwayBarOuter), std::string("1.500"));
    QCOMPARE(f.inputs.text(Input::SwayBarInner), std::string("1.000"));
    QCOMPARE(f.text("lblcarsummarygallons"), QString("12.5"));
    // The ride rate labels show the spring inputs as typed: 300 for LF and 325 for RF.
    QCOMPARE(f.text("lblcssrA"), QString("300"));
    QCOMPARE(f.text("lblcssrB"), QString("325"));
    QCOMPARE(f.text("lblcswtF"), QString("0"));  // box D
    QCOMPARE(f.text("lblcswtE"), QString("0"));  // box C
    QCOMPARE(f.text("lblcarsummaryGdescriptionB"), QString("inches behind the front axle."));
    // Nothing computed yet on the other pages.
    for (const char* l : {"lblcscwA", "lblcscwD", "lblcswtA", "lblcswtD", "lblcswtG", "lblcswtH"})
        QCOMPARE(f.text(l), QString());
    // No total weight: no distribution.
    QCOMPARE(f.text("lblcswdF"), QString());
    QCOMPARE(f.text("lblwdT"), QString());
}

// The percentage comes from the level front weight over the total: 1625.0625 / 3250.125 is 50 %.
// The pounds are the axle sums of the scale weights: 750 + 750 and 875 + 875.
void AnalysisPagesTest::summaryWeightDistribution() {
    AnalysisFixture f;
    f.open();
    f.set({{Input::TotalWeight, "3250.125"},
           {Input::FrontWeightLevel, "1625.0625"},
           {Input::ScaleRF, "750"},
           {Input::ScaleLF, "750"},
           {Input::ScaleRR, "875"},
           {Input::ScaleLR, "875"}});
    f.window->selectTab(AnalysisTab::CarSummary);
    // The total is cut to hundredths: 3250.125 shows as 3250.12.
    QCOMPARE(f.text("lblwdT"), QString("3250.12 lbs."));
    QCOMPARE(f.text("lblcswdF"), QString("50 %  ;  1500 lbs."));
    QCOMPARE(f.text("lblcswdR"), QString("50 %  ;  1750 lbs."));
}

void AnalysisPagesTest::summaryCopiesOtherPages() {
    AnalysisFixture f;
    workedCar(f);
    f.open();
    workedResults(f.car);
    f.window->selectTab(AnalysisTab::WeightTransfer);
    f.typeAndLeave(AnalysisBox::Banking, "0");
    f.typeAndLeave(AnalysisBox::LateralG, "1");
    QTest::mouseClick(f.find<QPushButton>("btnwtapply"), Qt::LeftButton);
    // Visiting the cross weight page fills Label1 with " 0" for the even 750 lb car; the summary
    // copies that text unchanged.
    f.window->selectTab(AnalysisTab::CrossWeight);
    f.window->selectTab(AnalysisTab::CarSummary);
    QCOMPARE(f.text("lblcswtA"), QString("436.66"));
    QCOMPARE(f.text("lblcswtD"), QString("1186.66"));
    QCOMPARE(f.text("lblcswtG"), QString("626.66"));
    QCOMPARE(f.text("lblcswtH"), QString("873.33"));
    // lblcswtF repeats the lateral g box, which was typed as 1.
    QCOMPARE(f.text("lblcswtF"), QString("1"));
    QCOMPARE(f.text("lblcscwA"), f.text("Label1"));
    QCOMPARE(f.text("lblcscwA"), QString(" 0"));
}

// Jack results longer than their boxes show their first digits, and so do
// the summary's cells, on screen and on the printed page; the whole value is
// in the tooltip.
void AnalysisPagesTest::longValuesShowTheirStart() {
    // A QHelpEvent sent by hand raises the tooltip path that hovering would trigger, without
    // moving the mouse or waiting.
    auto hoverTip = [](QWidget* w) {
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w, &e);
        return w->toolTip();
    };
    AnalysisFixture f;
    f.open();
    f.set({{Input::TireCenterRF, "31"},
           {Input::TireCenterLF, "29"},
           {Input::TireCenterRR, "32"},
           {Input::TireCenterLR, "30"},
           {Input::TotalWeight, "3000"},
           {Input::ScaleRF, "740"},
           {Input::ScaleLF, "760"},
           {Input::ScaleRR, "800"},
           {Input::ScaleLR, "700"}});
    // Same car as the unequal-tracks jack case, so typing 850 into RR gives the long LF and RF
    // values.
    f.car.cgpos = {1, 0, 0};
    f.window->selectTab(AnalysisTab::JackWeight);
    f.typeAndLeave(AnalysisBox::JackRR, "850");
    const QStringList jacked{"853.333333333333", "646.666666666667"};
    for (int i = 0; i < 2; ++i) {
        EntryBox* b = f.window->box(jackBox(kWheels[i]));
        QCOMPARE(b->text(), jacked[i]);
        // The text must be wider than the box for this check to mean anything; the cursor at 0
        // then keeps the first digits in view.
        QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) > b->width());
        QCOMPARE(b->cursorPosition(), 0);
        QCOMPARE(hoverTip(b), jacked[i]);
    }

    QTest::mouseClick(f.find<QPushButton>("btnapply"), Qt::LeftButton);  // into the scale weights
    f.window->selectTab(AnalysisTab::CarSummary);
    const char* cells[2] = {"lblcsswA", "lblcsswB"};  // LF, RF
    auto shown = [&](int i) { return f.find<FitLabel>(cells[i])->shownText(); };
    QStringList printed;
    // The label text is read while printing happens, because the printed page uses the same cells
    // as the screen.
    f.platform.scriptedPrinter().onPrintImage = [&](const QImage&) {
        printed = QStringList{shown(0), shown(1)};
    };
    QTest::mouseClick(f.find<QPushButton>("btnsummaryprint"), Qt::LeftButton);
    QCOMPARE(f.platform.scriptedPrinter().printedImages.size(), size_t(1));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(f.text(cells[i]), jacked[i]);
        // On screen the cell must show the start of the value and must not show all of it.
        QVERIFY2(shown(i).startsWith(jacked[i].left(5)) && shown(i) != jacked[i],
                 qPrintable(shown(i)));
        QVERIFY2(printed[i].startsWith(jacked[i].left(5)), qPrintable(printed[i]));
        QCOMPARE(hoverTip(f.find<QLabel>(cells[i])), jacked[i]);
    }
}

VT_GUI_TEST_MAIN(AnalysisPagesTest)
#include "test_analysispages.moc"
