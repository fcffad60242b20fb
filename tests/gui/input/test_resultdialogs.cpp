// The center of gravity, rear roll center and wheel rate results as the
// input window shows them: the fill on entering Center of Gravity, the three dialogs,
// their messages and where Okay and Cancel lead.
#include <QLabel>

#include <QWindow>

#include "dialogs/cgdialog.h"
#include "dialogs/rrcdialog.h"
#include "dialogs/wrdialog.h"
#include "inputfixture.h"

// Registers Message with the meta-type system, so QTest::addColumn<Message> and QFETCH can store
// and read it in data rows.
Q_DECLARE_METATYPE(veltrace::Message)

using namespace veltrace;

// Each test gets a fresh InputFixture with kCompleteCar loaded, drives a tab's Apply button and
// checks the dialog, the car data and the messages the scripted platform recorded.
class ResultDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<InputFixture> f;

    // Entering the tab first matters, because Center of Gravity fills the total and front weight
    // boxes on entry before Apply reads them.
    void applyCg() {
        f->window->selectTab(Tab::CenterOfGravity);
        QTest::mouseClick(f->child("btnapply2"), Qt::LeftButton);
    }

private slots:
    void init() {
        f = std::make_unique<InputFixture>();
        f->load(kCompleteCar);
    }
    // The check runs while the fixture still exists; resetting it then destroys the window and any
    // dialogs left open.
    void cleanup() {
        VT_CHECK_NO_SURPRISES(*f);
        f.reset();
    }

    // Expected fills from the two scales set here and the other two from kCompleteCar: 800 and 800
    // give 3200 and 1650, while a zero or an unreadable "." in either scale gives 0 for both
    // boxes.
    void cgFill_data() {
        QTest::addColumn<QString>("rf");
        QTest::addColumn<QString>("lr");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("front");
        QTest::newRow("all four known") << "800" << "800" << "3200" << "1650";
        QTest::newRow("fractions") << "800.25" << "799.5" << "3199.75" << "1650.25";
        QTest::newRow("one zero") << "800" << "0" << "0" << "0";
        QTest::newRow("a lone point reads 0") << "." << "800" << "0" << "0";
    }
    // Boxes 5 and 7 are overwritten whatever they held.
    void cgFill() {
        QFETCH(QString, rf);
        QFETCH(QString, lr);
        QFETCH(QString, total);
        QFETCH(QString, front);
        // The 1234 and 99 set afterwards prove that entering the tab replaces the boxes' contents
        // rather than filling only empty ones.
        f->set(Input::ScaleRF, rf.toUtf8());
        f->set(Input::ScaleLR, lr.toUtf8());
        f->set(Input::TotalWeight, "1234");
        f->set(Input::FrontWeightLevel, "99");
        f->window->selectTab(Tab::CenterOfGravity);
        QCOMPARE(f->text(Input::TotalWeight), total);
        QCOMPARE(f->text(Input::FrontWeightLevel), front);
    }

    void cgDialogTexts() {
        applyCg();
        CgDialog* cg = f->window->cgDialog();
        QVERIFY(cg);
        QVERIFY(cg->isVisible());
        QVERIFY(!f->window->isEnabled());
        QCOMPARE(cg->windowTitle(), QString("Center of Gravity "));
        QVERIFY(!(cg->windowFlags() & Qt::WindowCloseButtonHint));
        // Numbers are shown cut to two decimals, without their sign; the wording carries the side
        // instead.
        QCOMPARE(cg->number(0)->text(), QString("0.93"));  // -0.9375
        QCOMPARE(cg->wording(0)->text(), QString("inches to the driver side of the chassis centerline."));
        QCOMPARE(cg->number(1)->text(), QString("17.97"));
        QCOMPARE(cg->wording(1)->text(), QString("inches above ground."));
        QCOMPARE(cg->number(2)->text(), QString("48.43"));  // 100 - 1650/3200 * 100
        QCOMPARE(cg->wording(2)->text(), QString("inches behind the front axle."));
    }

    // F2 = F1 leaves the rolling radius as the height.
    void cgPlausibility_data() {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("8.004 passes") << "8.004" << "8" << true;
        QTest::newRow("36 passes") << "36" << "36" << true;
        QTest::newRow("7.999 is unlikely") << "7.999" << "7.99" << false;
        QTest::newRow("36.01 is unlikely") << "36.01" << "36.01" << false;
    }
    void cgPlausibility() {
        QFETCH(QString, radius);
        QFETCH(QString, shown);
        QFETCH(bool, plausible);
        f->set(Input::RollingRadius, radius.toUtf8());
        f->set(Input::FrontWeightLifted, "1650");
        // The scripted answer is queued before Apply, because the unlikely-height message box is
        // asked during Apply.
        if (!plausible) f->answer({Answer::Ok});
        applyCg();
        QPointer<CgDialog> cg = f->window->cgDialog();
        QVERIFY(cg);
        QCOMPARE(cg->number(1)->text(), shown);
        // The car keeps the full typed radius; only the dialog's text is cut.
        QCOMPARE(f->car().cgpos[1], radius.toDouble());
        if (plausible) {
            QVERIFY(f->platform.shown.empty());
            QTest::mouseClick(cg->okayButton(), Qt::LeftButton);
            QCOMPARE(f->window->currentTab(), Tab::UnsprungWeight);
        } else {
            QCOMPARE(f->platform.shown.back(), msg::cgUnlikely);
            QVERIFY(!cg->isVisible());
            QCOMPARE(f->window->currentTab(), Tab::CenterOfGravity);
        }
        QVERIFY(f->window->isEnabled());
        // Deletion is deferred to the event loop, so QTRY waits until the guarded pointer is
        // cleared.
        QTRY_VERIFY(!cg);  // closing discards it
    }

    void cgCancelStays() {
        applyCg();
        QTest::mouseClick(f->window->cgDialog()->cancelButton(), Qt::LeftButton);
        QVERIFY(f->window->isEnabled());
        QCOMPARE(f->window->currentTab(), Tab::CenterOfGravity);
    }

    // lateral is what cgpos[0] holds after the failure: with H over the wheelbase the lateral
    // offset is already stored as -0.9375 before the error, while H 0 and the unreadable "1.2.3"
    // leave it at 0.
    void cgFailures_data() {
        QTest::addColumn<QString>("h");
        QTest::addColumn<Message>("message");
        QTest::addColumn<double>("lateral");
        QTest::newRow("H 0") << "0" << msg::suspensionError << 0.0;
        QTest::newRow("H over the wheelbase") << "101" << msg::cgDataError << -0.9375;
        QTest::newRow("two points") << "1.2.3" << msg::cgDataError << 0.0;
    }
    void cgFailures() {
        QFETCH(QString, h);
        QFETCH(Message, message);
        QFETCH(double, lateral);
        f->set(Input::RearLift, h.toUtf8());
        f->answer({Answer::Ok});
        applyCg();
        QCOMPARE(f->platform.shown, std::vector<Message>{message});
        QVERIFY(!f->window->cgDialog());
        QVERIFY(f->window->isEnabled());
        QCOMPARE(f->car().cgpos[0], lateral);
        QCOMPARE(f->car().cgpos[1], 0.0);
    }

    // Both rows match the mean of the two heights cut to two decimals: (11 + 14) / 2 = 12.5, and
    // (10.127 + 10.128) / 2 = 10.1275 reads 10.12.
    void rrc_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("shown");
        QTest::newRow("11 and 14") << "11" << "14" << "12.5";
        QTest::newRow("cut, not rounded") << "10.127" << "10.128" << "10.12";
    }
    void rrc() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, shown);
        f->set(Input::PanhardAxleHeight, a.toUtf8());
        f->set(Input::PanhardFrameHeight, b.toUtf8());
        f->window->selectTab(Tab::RearRollCenter);
        QTest::mouseClick(f->child("btnapply8"), Qt::LeftButton);
        RrcDialog* rrc = f->window->rrcDialog();
        QVERIFY(rrc);
        QCOMPARE(rrc->windowTitle(), QString("Rear Roll Center"));
        QCOMPARE(rrc->height()->text(), shown);
        QVERIFY(!f->window->isEnabled());
        QTest::mouseClick(rrc->cancelButton(), Qt::LeftButton);
        QVERIFY(f->window->isEnabled());
        QCOMPARE(f->window->currentTab(), Tab::RearRollCenter);
    }

    void rrcMissingMeasurement() {
        // The preset 9 shows that a failed Apply leaves the stored rear roll center untouched.
        f->car().rollcenters[1][1] = 9;
        f->set(Input::PanhardFrameHeight, "0");
        f->answer({Answer::Ok});
        f->window->selectTab(Tab::RearRollCenter);
        QTest::mouseClick(f->child("btnapply8"), Qt::LeftButton);
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::rrcDataError});
        QVERIFY(!f->window->rrcDialog());
        QCOMPARE(f->car().rollcenters[1][1], 9.0);
    }

    // Each dialog is a child of the input window and is discarded when it
    // closes; cg and rrc are window-modal to it, wr leaves it usable.
    void dialogsBelongToTheWindow_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("modal");
        QTest::newRow("cg") << Tab::CenterOfGravity << "btnapply2" << "cg" << true;
        QTest::newRow("rrc") << Tab::RearRollCenter << "btnapply8" << "rrc" << true;
        QTest::newRow("wr") << Tab::SpringRates << "btnapply11" << "wr" << false;
    }
    void dialogsBelongToTheWindow() {
        QFETCH(Tab, tab);
        QFETCH(QString, apply);
        QFETCH(QString, dialog);
        QFETCH(bool, modal);
        f->window->selectTab(tab);
        QTest::mouseClick(f->child(apply.toLatin1()), Qt::LeftButton);
        QPointer<ResultDialog> d = f->window->findChild<ResultDialog*>(dialog);
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->parentWidget(), f->window.get());
        QCOMPARE(d->windowHandle()->transientParent(), f->window->windowHandle());
        QCOMPARE(d->windowModality(), modal ? Qt::WindowModal : Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget() == d, modal);
        // Escape is handled as Cancel, which must re-enable the window and lead to the dialog's
        // deletion.
        QTest::keyClick(d, Qt::Key_Escape);  // as Cancel
        QVERIFY(f->window->isEnabled());
        QTRY_VERIFY(!d);
    }

    // Long results stay whole: the dialog grows to the numbers it is given
    // after it is shown, rather than show the end of a number.
    void longNumbersShownWhole_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QList<QPair<int, QString>>>("typed");
        // F2 = F1 keeps the height at the rolling radius; the long wheelbase
        // puts the CG 48437.5 inches behind the front axle.
        QTest::newRow("cg") << Tab::CenterOfGravity << "btnapply2" << "cg"
                            << QList<QPair<int, QString>>{{Input::Wheelbase, "100000"},
                                                          {Input::RollingRadius, "20"},
                                                          {Input::FrontWeightLifted, "1650"}};
        QTest::newRow("rrc") << Tab::RearRollCenter << "btnapply8" << "rrc"
                             << QList<QPair<int, QString>>{{Input::PanhardAxleHeight, "1234567.25"},
                                                           {Input::PanhardFrameHeight, "1234567.25"}};
        // Every wheel's spring rate gets the same eight-digit value, so each wheel rate label
        // receives a long number.
        QList<QPair<int, QString>> springs;
        for (Wheel w : kWheels) springs.append({springRate(w), "99999999"});
        QTest::newRow("wr") << Tab::SpringRates << "btnapply11" << "wr" << springs;
    }
    void longNumbersShownWhole() {
        QFETCH(Tab, tab);
        QFETCH(QString, apply);
        QFETCH(QString, dialog);
        using Typed = QList<QPair<int, QString>>;
        QFETCH(Typed, typed);
        // Values are typed after the tab is entered, so the fill on entry cannot overwrite them.
        f->window->selectTab(tab);  // Center of Gravity fills A and C on entry
        for (const auto& [box, text] : typed) f->set(Input::Id(box), text.toUtf8());
        QTest::mouseClick(f->child(apply.toLatin1()), Qt::LeftButton);
        auto* d = f->window->findChild<ResultDialog*>(dialog);
        QVERIFY(d && d->isVisible());
        // Flushes pending layout requests, so label widths reflect texts set after the dialog was
        // shown before they are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        bool sawLong = false;
        for (QLabel* label : d->findChildren<QLabel*>()) {
            const QString text = label->text();
            // At least one label must hold seven or more characters, so the width check cannot
            // pass on short texts alone.
            sawLong = sawLong || text.size() >= 7;
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(text),
                     qPrintable(QStringLiteral("%1 \"%2\" is %3 px wide")
                                    .arg(label->objectName(), text)
                                    .arg(label->width())));
        }
        QVERIFY(sawLong);
        QTest::keyClick(d, Qt::Key_Escape);
    }

    // Front: spring 81 + bar 99.40203 (instant centres at 0); rear: cos 10 deg
    // x 175 x (50/60)^2 + (10/60)^2 x cos 10 deg x 175 = 124.4687...
    void wheelRates() {
        f->window->selectTab(Tab::SpringRates);
        QTest::mouseClick(f->child("btnapply11"), Qt::LeftButton);
        WrDialog* wr = f->window->wrDialog();
        QVERIFY(wr);
        QCOMPARE(wr->windowTitle(), QString("Wheel Rates & Roll Couple Distribution"));
        QVERIFY(f->window->isEnabled());  // not modal
        const QStringList rates = {"180.4", "180.4", "124.46", "124.46"};
        for (int i = 0; i < 4; ++i) QCOMPARE(wr->rate(kWheels[i])->text(), rates[i]);
        // The percentages are shown cut to two decimals, 60.72 and 39.27, while rollstiffness
        // holds them rounded to whole numbers, 61 and 39.
        QCOMPARE(wr->frontPercent()->text(), QString("60.72"));
        QCOMPARE(wr->rearPercent()->text(), QString("39.27"));
        QCOMPARE(f->car().rollstiffness[0], 61);
        QCOMPARE(f->car().rollstiffness[1], 39);
        // Okay on the wheel rate dialog hides the input window and asks for the analysis window on
        // its Instructions tab.
        QTest::mouseClick(wr->okayButton(), Qt::LeftButton);
        QVERIFY(!f->window->isVisible());
        QCOMPARE(f->analysisOpened,
                 (std::vector<std::pair<AnalysisTab, bool>>{{AnalysisTab::Instructions, false}}));
    }

    // wr leaves the window usable; Apply again replaces the open dialog.
    void secondApplyReplacesWr() {
        f->window->selectTab(Tab::SpringRates);
        QTest::mouseClick(f->child("btnapply11"), Qt::LeftButton);
        QPointer<WrDialog> first = f->window->wrDialog();
        QVERIFY(first);
        QTest::mouseClick(f->child("btnapply11"), Qt::LeftButton);
        QVERIFY(f->window->wrDialog() && f->window->wrDialog() != first);
        // The replaced dialog is deleted through the event loop, so QTRY waits; afterwards exactly
        // one WrDialog child must remain.
        QTRY_VERIFY(!first);
        QCOMPARE(f->window->findChildren<WrDialog*>().size(), 1);
        QVERIFY(f->window->isEnabled());
        QVERIFY(f->analysisOpened.empty());
    }

    void wheelRateRearFailures_data() {
        QTest::addColumn<Input::Id>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Message>("message");
        QTest::newRow("spring position 0") << Input::LRSpringToCenterline << "0" << msg::wrData;
        QTest::newRow("spring rate text") << Input::SpringLR << "abc" << msg::wrData;
        QTest::newRow("track 0 divides") << Input::TireCenterLR << "-30" << msg::wrError;
    }
    void wheelRateRearFailures() {
        QFETCH(Input::Id, box);
        QFETCH(QString, value);
        QFETCH(Message, message);
        // Preset values show that a rear failure leaves entries 2 and 3 as they were.
        f->car().wheelratevals = {1, 2, 3, 4};
        f->set(box, value.toUtf8());
        f->answer({Answer::Ok});
        f->window->selectTab(Tab::SpringRates);
        QTest::mouseClick(f->child("btnapply11"), Qt::LeftButton);
        QCOMPARE(f->platform.shown, std::vector<Message>{message});
        QVERIFY(!f->window->wrDialog());
        QCOMPARE(f->car().wheelratevals[2], 3.0);
        QCOMPARE(f->car().wheelratevals[3], 4.0);
    }

    // A pivot-to-ball-joint distance of 0 fails the front quietly.
    void frontFailureStillShowsRear() {
        // No answer is queued, so the front failure must show no message; LF and RF keep their
        // preset 1.5 and 2.5, while the rear is still computed as 124.46.
        f->car().wheelratevals = {1.5, 2.5, 0, 0};
        f->set(Input::LFPivotToBallJoint, "0");
        f->window->selectTab(Tab::SpringRates);
        QTest::mouseClick(f->child("btnapply11"), Qt::LeftButton);
        WrDialog* wr = f->window->wrDialog();
        QVERIFY(wr);
        QCOMPARE(wr->rate(Wheel::LF)->text(), QString("1.5"));
        QCOMPARE(wr->rate(Wheel::RF)->text(), QString("2.5"));
        QCOMPARE(wr->rate(Wheel::LR)->text(), QString("124.46"));
        // Cancel keeps the input window visible and opens no analysis window, unlike Okay.
        QTest::mouseClick(wr->cancelButton(), Qt::LeftButton);
        QVERIFY(f->window->isVisible());
        QVERIFY(f->analysisOpened.empty());
    }
};

VT_GUI_TEST_MAIN(ResultDialogsTest)
#include "test_resultdialogs.moc"
