// Test weight and fuel on the input window: Test, Test again, Apply, Clear,
// the result labels, the Alcohol / Pump Gas pair and the tire-centre reset.
#include <QLabel>

#include "app/fuelpage.h"
#include "app/testweightpage.h"
#include "calc/weightchange.h"
#include "inputfixture.h"

using namespace veltrace;

namespace {
// A little over one cent, so a total rebuilt from shares that were each cut to the cent still
// matches; tireCenterReset allows three times this for three stacked changes.
const double kCents = 0.011;  // shares are cut to the cent
}

// Each slot gets a new fixture that init loads with the complete car, so no test sees another's
// added weight, fuel or remembered tables.
class WeightAndFuelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<InputFixture> f;

    // Sums the parsed values of the scale-weight inputs, not their shown text. For the complete
    // car this is 3200, so each test reads the weight it put on or took off as the difference from
    // 3200.
    double total() {
        const InputRange scales = inputsOf(InputGroup::ScaleWeight);
        double sum = 0;
        for (int k = 0; k < scales.count; ++k) sum += f->in().value(scales[k]);
        return sum;
    }
    // Finds the widget by object name, so a renamed button makes the lookup fail here rather than
    // clicking something else.
    void click(const char* name) { QTest::mouseClick(f->child(name), Qt::LeftButton); }
    // Boxes A..D of a tab.
    void place(InputGroup g, const char* a, const char* b, const char* c, const char* d) {
        // Writes the four strings as typed text into the first four inputs of the group, in group
        // order, and assumes the group has at least four.
        const InputRange own = inputsOf(g);
        f->set(own[0], a), f->set(own[1], b), f->set(own[2], c), f->set(own[3], d);
    }
    // Compares text, so a box showing "0.0" or an empty box fails even though its value is zero.
    void checkCleared(InputGroup g) {
        const InputRange own = inputsOf(g);
        for (int k = 0; k < own.count; ++k) QCOMPARE(f->text(own[k]), QString("0"));
    }

private slots:
    // cgpos[1] is set to a nonzero value after loading; fuelWithoutCgHeight sets it to 0 to get
    // the missing-data message, and addTestTestAgainApply checks that Test moves it.
    void init() {
        f = std::make_unique<InputFixture>();
        f->load(kCompleteCar);
        f->car().cgpos[1] = 17.97;
    }
    // The no-surprises check runs while the fixture is still alive, before reset destroys the
    // window it inspects.
    void cleanup() {
        VT_CHECK_NO_SURPRISES(*f);
        f.reset();
    }

    // The corner labels show the scale weights, and the percentages are floored: 1650 / 3200 is
    // 51.56, which shows as 51 and leaves 49 for its partner.
    void labelsOnEnteringTab() {
        f->window->selectTab(Tab::SubtractWeight);
        TestWeightPage* p = f->window->subtractWeightPage();
        const QStringList corners = {"850", "800", "800", "750"};
        const QStringList percents = {"51", "49", "51", "49"};  // 1650 / 3200 = 51.56 %
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p->cornerLabel(i)->text(), corners[i]);
            QCOMPARE(p->percentLabel(i)->text(), percents[i]);
        }
        // Entering the tab again reruns its handler. With a total of 0, every percentage shows "0"
        // instead of coming from a division by zero.
        f->set(Input::TotalWeight, "0");
        f->window->selectTab(Tab::SubtractWeight);
        for (int i = 0; i < 4; ++i) QCOMPARE(p->percentLabel(i)->text(), QString("0"));
    }

    // Test puts the weight on; Test again first takes the last one off.
    void addTestTestAgainApply() {
        f->window->selectTab(Tab::AddWeight);
        // The fourth box carries the amount, so Test adds 100 and the scales sum to exactly 3300,
        // with no rounding tolerance needed.
        place(InputGroup::AddWeight, "10", "20", "15", "100");
        click("btnaddtest");
        QVERIFY(qAbs(total() - 3300) < 1e-9);
        // Test also rewrites TotalWeight and FrontWeightLevel from the new scales. Front is RF
        // plus LF.
        QCOMPARE(f->in().value(Input::TotalWeight), total());
        QCOMPARE(f->in().value(Input::FrontWeightLevel),
                 f->in().value(Input::ScaleRF) + f->in().value(Input::ScaleLF));
        // Test remembers its four values so that the next Test or Clear can take this weight off
        // again.
        QCOMPARE(f->car().addweightdata, (WeightTable{10, 20, 15, 100}));
        const QString rf = f->text(Input::ScaleRF);
        // The corner label shows the new RF weight floored to one decimal, for example 812.37
        // shows as 812.3.
        QCOMPARE(f->window->addWeightPage()->cornerLabel(1)->text(),
                 QString::number(std::floor(f->in().value(Input::ScaleRF) * 10) / 10));
        // The front percentage is floored from the new total, and its partner label is 100 minus
        // it, so the pair always adds up to 100.
        const double front =
            std::floor((f->in().value(Input::ScaleLF) + f->in().value(Input::ScaleRF)) /
                       f->in().value(Input::TotalWeight) * 100);
        QCOMPARE(f->window->addWeightPage()->percentLabel(0)->text(), QString::number(front));
        QCOMPARE(f->window->addWeightPage()->percentLabel(1)->text(), QString::number(100 - front));
        QVERIFY(f->car().cgpos[1] != 17.97);
        click("btnaddtest");  // same values, same weights
        QCOMPARE(f->text(Input::ScaleRF), rf);
        // With a new amount, Test first takes the remembered 100 off and then puts 40 on: 3300 -
        // 100 + 40 = 3240, within a cent for the rounded shares.
        f->set(Input::AddAmount, "40");
        click("btnaddtest");
        QVERIFY(qAbs(total() - 3240) < kCents);
        // Apply moves on to Subtract Weight, clears the boxes and forgets the table, so the 40
        // stays in the scale weights.
        click("btnapply6");
        QCOMPARE(f->window->currentTab(), Tab::SubtractWeight);
        checkCleared(InputGroup::AddWeight);
        QCOMPARE(f->car().addweightdata, (WeightTable{0, 0, 0, 0}));
        f->window->selectTab(Tab::AddWeight);
        click("btncancel6");  // nothing remembered: the weight stays for good
        QVERIFY(qAbs(total() - 3240) < kCents);
    }

    void addClearRemovesTheWeight() {
        f->window->selectTab(Tab::AddWeight);
        // A negative value in box B is accepted. Clear then takes the 100 off again, bringing the
        // total back to 3200 and LF back to its loaded 850.
        place(InputGroup::AddWeight, "10", "-20", "15", "100");
        click("btnaddtest");
        click("btncancel6");
        QVERIFY(qAbs(total() - 3200) < kCents);
        QVERIFY(qAbs(f->in().value(Input::ScaleLF) - 850) < kCents);
        checkCleared(InputGroup::AddWeight);
        // What is remembered now is a weight of 0 at the old place.
        QCOMPARE(f->car().addweightdata, (WeightTable{10, -20, 15, 0}));
    }

    void subtractTestAndApply() {
        f->window->selectTab(Tab::SubtractWeight);
        // An amount of 50 in box D is taken off: 3200 - 50 = 3150.
        place(InputGroup::SubtractWeight, "5", "30", "12", "50");
        click("btnsubtest");
        QVERIFY(qAbs(total() - 3150) < kCents);
        QCOMPARE(f->car().subweightdata, (WeightTable{5, 30, 12, 50}));
        f->answer({Answer::Cancel, Answer::No});  // the A-arm import offer on Front Roll Center
        // Apply forgets the remembered table and moves on to Front Roll Center, but the removal
        // stays in the scales.
        click("btnapply7");
        QCOMPARE(f->window->currentTab(), Tab::FrontRollCenter);
        QCOMPARE(f->car().subweightdata, (WeightTable{0, 0, 0, 0}));
        QVERIFY(qAbs(total() - 3150) < kCents);
    }

    void behindAxleBoxSetsSign() {
        f->window->selectTab(Tab::SubtractWeight);
        // Checking the box negates the distance shown ("12.5" becomes "-12.5"), and unchecking
        // makes it positive again.
        f->set(Input::SubToRearAxle, "12.5");
        QCheckBox* behind = f->window->subtractWeightPage()->behindAxleBox();
        behind->setChecked(true);
        QCOMPARE(f->text(Input::SubToRearAxle), QString("-12.5"));
        behind->setChecked(false);
        QCOMPARE(f->text(Input::SubToRearAxle), QString("12.5"));
    }

    // The added weight in each row is ten gallons at the rate named in the row: 10 × 6.58 = 65.8
    // and 10 × 6.03 = 60.3.
    void fuelWeight_data() {
        QTest::addColumn<bool>("alcohol");
        QTest::addColumn<double>("added");
        QTest::newRow("alcohol 6.58") << true << 65.8;
        QTest::newRow("pump gas 6.03") << false << 60.3;
    }
    // Apply leaves the boxes and the remembered fuel; again gives the same.
    void fuelWeight() {
        QFETCH(bool, alcohol);
        QFETCH(double, added);
        // The fuel type string decides which box of the pair is checked when the tab is entered:
        // "alcohol" checks Alcohol, and an empty string checks Pump Gas.
        f->car().fueltype = alcohol ? "alcohol" : "";
        f->window->selectTab(Tab::Fuel);
        QCOMPARE(f->window->fuelPage()->alcoholBox()->isChecked(), alcohol);
        QCOMPARE(f->window->fuelPage()->pumpGasBox()->isChecked(), !alcohol);
        place(InputGroup::Fuel, "10", "14", "0", "10");
        // Apply moves on to Add Weight and adds the fuel weight to the scales. The fourth
        // remembered value is stored negated, so 10 becomes -10.
        click("btnapply5");
        QCOMPARE(f->window->currentTab(), Tab::AddWeight);
        QVERIFY(qAbs(total() - 3200 - added) < 1e-9);
        QCOMPARE(f->car().fueldata, (WeightTable{10, 14, 0, -10}));
        // Unlike Add and Subtract, Apply here leaves the boxes filled.
        QCOMPARE(f->text(Input::FuelGallons), QString("10"));
        const QString lf = f->text(Input::ScaleLF);
        // A second Apply gives the same LF weight, so the fuel already put on is taken off before
        // it is put on again.
        f->window->selectTab(Tab::Fuel);
        click("btnapply5");
        QCOMPARE(f->text(Input::ScaleLF), lf);
        f->window->selectTab(Tab::Fuel);
        // Clear takes the remembered fuel off, bringing the total back to 3200, and zeroes the
        // boxes.
        click("btncancel5");
        QVERIFY(qAbs(total() - 3200) < kCents);
        checkCleared(InputGroup::Fuel);
    }

    void fuelPair() {
        f->window->selectTab(Tab::Fuel);
        FuelPage* p = f->window->fuelPage();
        // Clicks 8 pixels from the left edge at mid height, rather than at the centre where QTest
        // clicks by default.
        auto clickBox = [](QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); };
        // The boxes act as one switch: unchecking Alcohol checks Pump Gas, clicking Pump Gas
        // checks Alcohol again, and the fuel type follows as "alcohol" or an empty string.
        clickBox(p->alcoholBox());
        QVERIFY(p->alcoholBox()->isChecked() && !p->pumpGasBox()->isChecked());
        QCOMPARE(f->car().fueltype, std::string("alcohol"));
        clickBox(p->alcoholBox());
        QVERIFY(!p->alcoholBox()->isChecked() && p->pumpGasBox()->isChecked());
        QCOMPARE(f->car().fueltype, std::string());
        clickBox(p->pumpGasBox());
        QVERIFY(p->alcoholBox()->isChecked() && !p->pumpGasBox()->isChecked());
        QCOMPARE(f->car().fueltype, std::string("alcohol"));
    }

    void fuelWithoutCgHeight() {
        // With cgpos[1] at 0, Apply shows the missing-data message once (answered Ok). It changes
        // neither the scales nor the remembered fuel.
        f->car().cgpos[1] = 0;
        f->set(Input::FuelGallons, "10");
        f->answer({Answer::Ok});
        f->window->selectTab(Tab::Fuel);
        click("btnapply5");
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::fuelMissingData});
        QCOMPARE(f->text(Input::ScaleLF), QString("850"));
        QCOMPARE(f->car().fueldata, (WeightTable{0, 0, 0, 0}));
    }

    // With fuel, an added and a removed weight on, Yes takes all three off.
    void tireCenterReset() {
        f->window->selectTab(Tab::Fuel);
        // The loaded car has no fuel type set, so this fuel is pump gas: 60.3 for 10 gallons, as
        // in the fuelWeight rows.
        place(InputGroup::Fuel, "10", "14", "2", "10");
        click("btnapply5");
        place(InputGroup::AddWeight, "10", "20", "15", "100");
        click("btnaddtest");
        f->window->selectTab(Tab::SubtractWeight);
        place(InputGroup::SubtractWeight, "5", "30", "12", "50");
        click("btnsubtest");
        // The three changes stack: 3200 + 60.3 + 100 - 50 = 3310.3.
        QVERIFY(qAbs(total() - (3200 + 60.3 + 100 - 50)) < kCents);
        // The Yes answer is queued before the tab is entered, because entering Tire Centers asks
        // its "Please Read" question at once.
        f->answer({Answer::Yes});
        f->window->selectTab(Tab::TireCenters);
        QCOMPARE(f->titles(), std::vector<std::string>{"Please Read"});
        for (InputGroup g : {InputGroup::Fuel, InputGroup::AddWeight, InputGroup::SubtractWeight})
            checkCleared(g);
        // Each of the three removals rounds its shares separately, so the total may be off by up
        // to three cents.
        QVERIFY(qAbs(total() - 3200) < 3 * kCents);
        QCOMPARE(f->car().fueldata, (WeightTable{0, 0, 0, 0}));
        QCOMPARE(f->car().addweightdata, (WeightTable{0, 0, 0, 0}));
        QCOMPARE(f->car().subweightdata, (WeightTable{0, 0, 0, 0}));
        // After the reset, the focus is on the first tire-centre box.
        QCOMPARE(f->focus(), f->box(Input::TireCenterRF));
    }
};

// Q_OBJECT is declared in this .cpp, so the generated moc file has to be included here for the
// test class to link.
VT_GUI_TEST_MAIN(WeightAndFuelTest)
#include "test_weightandfuel.moc"
