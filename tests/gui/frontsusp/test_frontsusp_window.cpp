// The front suspension pages inside the input window: entering the tabs,
// the road from the A-arm screens through the rc dialog to Rear Roll Center, Open
// bringing the A-arm screen back, and the motion-ratio and sway bar chain.

#include <QTemporaryDir>
#include <QWindow>

#include "app/frontrollcenterpage.h"
#include "diagrams/armpictureview.h"
#include "app/motionratiopages.h"
#include "app/swaybarpage.h"
#include "dialogs/rcdialog.h"
#include "frontsuspfixture.h"
#include "gui/input/inputfixture.h"

using namespace veltrace;

// Each slot runs against a new InputFixture made in init and dropped in cleanup, so car data,
// queued answers and shown messages never carry from one test to the next.
class TestFrontSuspWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<InputFixture> f;
    // Looked up through the window on every call rather than stored, because f and its window are
    // replaced before each test.
    FrontRollCenterPage* frc() { return f->window->frontRollCenterPage(); }

private slots:
    void initTestCase() {
        // Set once for the whole run, before any fixture exists, through a static setter on the
        // page class.
        FrontRollCenterPage::setPictureDirectory(QStringLiteral(VT_PICTURE_DIR));
    }
    void init() { f = std::make_unique<InputFixture>(); }
    void cleanup() { f.reset(); }

    // Entering the tab twice must offer the import both times, because box A stays 0 when the
    // import is declined.
    void newCarIsOfferedTheImportEachTime() {
        for (int round = 0; round < 2; ++round) {
            // Answers are queued before the menu item fires and are used in order: Cancel for the
            // first prompt, No for the second.
            f->answer({Answer::Cancel, Answer::No});
            f->window->menuItem("mnufrntrollcenter")->trigger();
            QCOMPARE(f->window->currentTab(), Tab::FrontRollCenter);
            QVERIFY(f->window->frame(9)->isVisible());
            QCOMPARE(f->focus(), frc()->boxA());
            QVERIFY(frc()->boxA()->isHighlighted());
        }
        // Two rounds with two prompts each give the four "Helpful Hint" titles; a third prompt in
        // either round would make this fail.
        QCOMPARE(f->titles(), (std::vector<std::string>(4, "Helpful Hint")));
        VT_CHECK_NO_SURPRISES(*f);
    }

    // Ok accepts the offered import, and the file picked is taken from platform.files instead of a
    // real dialog.
    void importFromTheTab() {
        QTemporaryDir dir;
        f->answer({Answer::Ok});
        // The file is written with the "Ford" style, which is why the Ford box must come out
        // checked.
        f->platform.files = {test::writeKmr(dir.path(), "Ford")};
        f->window->selectTab(Tab::FrontRollCenter);
        QCOMPARE(f->car().armpoints[AxisY][BallJoint][RightLower],
                 test::kmrValue(AxisY, BallJoint, RightLower));
        QCOMPARE(frc()->boxB()->text(), QString("11"));
        QVERIFY(frc()->fordBox()->isChecked());
        QCOMPARE(f->focus(), frc()->boxA());
        // Box A is no longer 0: no offer the next time.
        f->window->selectTab(Tab::FrontRollCenter);
        VT_CHECK_NO_SURPRISES(*f);
    }

    // A symmetric complete car is stepped to the last A-arm screen and applied, and the rc dialog
    // must then stack window-modal over a disabled main window.
    void applyShowsRcAndOkayMovesToTheRearRollCenter() {
        f->load(kCompleteCar);
        test::symmetricCar(f->car());
        frc()->resetToScreen1();
        f->window->selectTab(Tab::FrontRollCenter);  // box A reads 12: no offer
        // Eleven calls to next() move from screen 1 to screen 12, the last A-arm screen, where the
        // Apply button is pressed.
        for (int i = 1; i < 12; ++i) frc()->next();
        frc()->findChild<QPushButton*>("btnfrcapply")->click();
        RcDialog* rc = frc()->rcDialog();
        QVERIFY(rc->isVisible());
        QVERIFY(!f->window->isEnabled());
        QVERIFY(rc->isEnabled());  // the dialog is not disabled with the window
        // The dialog's transient parent must be the main window's handle so that the window system
        // keeps it above that window.
        QCOMPARE(rc->windowHandle()->transientParent(), f->window->windowHandle());
        QCOMPARE(rc->windowModality(), Qt::WindowModal);
        QCOMPARE(rc->findChild<QLabel*>("lblrcy")->text(), QString("4.57"));
        // Okay must hide the dialog, enable the window again and move on to Rear Roll Center, all
        // in this one click.
        rc->okayButton()->click();
        QVERIFY(!rc->isVisible());
        QVERIFY(f->window->isEnabled());
        QCOMPARE(f->window->currentTab(), Tab::RearRollCenter);
        VT_CHECK_NO_SURPRISES(*f);
    }

    // A zero right-front tire centre stops apply with the tire-centre message, and the window must
    // land on the Tire Centers tab while still enabled.
    void tireCentreMessageLandsOnTab3() {
        f->load(kCompleteCar);
        f->set(Input::TireCenterRF, "0");
        test::symmetricCar(f->car());
        frc()->resetToScreen1();
        f->window->selectTab(Tab::FrontRollCenter);
        f->answer({Answer::Ok});
        // Called directly rather than through the button, because the check on the tire centres
        // does not depend on which screen is showing.
        frc()->apply();
        QCOMPARE(f->platform.shown.back(), msg::frcTireCenters);
        QCOMPARE(f->window->currentTab(), Tab::TireCenters);
        QVERIFY(f->window->isEnabled());
    }

    // Loading a file while the page is on screen 12 must reset it to screen 1 and fill box C from
    // the file.
    void openBringsTheArmScreenBackToScreen1() {
        QTemporaryDir dir;
        const QString path = dir.path() + "/car.qbx";
        test::symmetricCar(f->car());
        QVERIFY(f->window->files().writeFile(path));
        frc()->resetToScreen1();
        for (int i = 1; i < 12; ++i) frc()->next();
        QVERIFY(f->window->files().loadFile(path));
        QCOMPARE(frc()->screen(), 1);
        QCOMPARE(frc()->boxC()->text(), QString("22"));
        // isEnabledTo is used because the tab was never selected, so the frame is hidden and
        // isEnabled would not tell whether the Next button itself was turned off.
        QVERIFY(frc()->findChild<QPushButton*>("btnfrcnext")->isEnabledTo(frc()));  // frame is hidden
        VT_CHECK_NO_SURPRISES(*f);
    }

    // F3 in a highlighted A-arm box keeps its value, then the window asks.
    void functionKeyInAnArmBox() {
        // A nonzero box A keeps the tab from offering the import, so the single queued No goes to
        // the screen-print question raised by F3.
        frc()->boxA()->setText("5");
        f->window->selectTab(Tab::FrontRollCenter);
        QVERIFY(frc()->boxA()->isHighlighted());
        f->answer({Answer::No});
        QTest::keyClick(frc()->boxA(), Qt::Key_F3);
        QCOMPARE(frc()->boxA()->text(), QString("5"));
        QVERIFY(frc()->boxA()->isHighlighted());
        QCOMPARE(f->platform.shown.back(), msg::askScreenPrint);
        VT_CHECK_NO_SURPRISES(*f);
    }

    // Follows one path from the Motion Ratios tab through its three screens, then Apply to Sway
    // Bar, then Apply to Spring Rates.
    void motionRatioChainToTheSwayBar() {
        // A nonzero left-lower front pivot X is copied into the D box as "18.5". The box is then
        // hidden, so the focus starts on the pivot-to-spring box.
        f->car().arm(armFlat(AxisX, FrontPivot, LeftLower)) = 18.5;
        f->window->selectTab(Tab::MotionRatios);
        QCOMPARE(f->text(Input::LFCenterlineToPivot), QString("18.5"));
        QVERIFY(f->box(Input::LFCenterlineToPivot)->isHidden());
        QCOMPARE(f->focus(), f->box(Input::LFPivotToSpring));
        MotionRatioPages* mr = f->window->motionRatioPages();
        mr->nextButton(0)->click();
        QVERIFY(mr->frame(1)->isVisible());
        QVERIFY(!mr->frame(0)->isVisible());
        QCOMPARE(f->focus(), f->box(Input::RFPivotToSpring));
        QVERIFY(!f->box(Input::RFCenterlineToPivot)->isHidden());  // the right lower arm is still 0
        mr->nextButton(1)->click();
        QCOMPARE(f->focus(), f->box(Input::LRSpringToCenterline));
        QTest::keyClick(f->box(Input::RRSpringAngle), Qt::Key_Return);
        f->box(Input::RRSpringAngle)->setFocus();
        // Once the last rear box has the focus, Enter moves it to Back on screen 3 and does not
        // press Apply.
        QTest::keyClick(f->box(Input::RRSpringAngle), Qt::Key_Return);
        QCOMPARE(f->focus(), mr->backButton(2));
        // Set before Apply so that entering Sway Bar checks the stock box, focuses the outer box
        // and shows the stock view.
        f->car().swaybartype = "stock";
        mr->applyButton()->click();
        QCOMPARE(f->window->currentTab(), Tab::SwayBar);
        SwayBarPage* sway = f->window->swayBarPage();
        QVERIFY(sway->stockBox()->isChecked());
        QCOMPARE(f->focus(), f->box(Input::SwayBarOuter));
        QCOMPARE(sway->visibleView(), int(SwayBarPage::Stock));
        sway->applyButton()->click();
        QCOMPARE(f->window->currentTab(), Tab::SpringRates);
        VT_CHECK_NO_SURPRISES(*f);
    }

    // Moving through the screens must not make the picture jump in size,
    // whatever the captions beside the boxes take.
    void pictureKeepsItsSizeAcrossTheScreens() {
        // The picture rectangle is measured on every A-arm screen, for both suspension styles and
        // at four start-up sizes.
        for (QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
            f->window->resize(InputWindow::startupSize(screen));
            for (bool ford : {false, true}) {
                f->car().suspstyle = ford ? "Ford" : "";
                frc()->resetToScreen1();
                // The fixture takes its answers from this queue, so it is refilled before every
                // tab entry.
                f->answer({Answer::Cancel, Answer::No});  // no import, no worksheets
                f->window->selectTab(Tab::FrontRollCenter);
                QSet<QString> sizes;
                for (int n = 1; n <= 12; ++n) {
                    if (n > 1) frc()->next();
                    // Pending events are processed so that layout changes from next() reach the
                    // picture view before it is measured.
                    QCoreApplication::processEvents();
                    const QRect r = frc()->pictureView()->pictureRect();
                    QVERIFY(!r.isEmpty());
                    // Each size is stored as text such as "640x300", so the set holds one entry
                    // per distinct size across the 12 screens.
                    sizes.insert(QStringLiteral("%1x%2").arg(r.width()).arg(r.height()));
                }
                // On failure the message lists every size seen, which shows which screens made the
                // picture jump.
                QVERIFY2(sizes.size() == 1, qPrintable(QStringList(sizes.values()).join(' ')));
            }
        }
    }

    // The pictures in the window at its start-up sizes, for a human to look
    // at: every A-arm screen of both styles, the three motion-ratio screens,
    // the sway bar views and the fuel, weight and rear roll center tabs.
    void screenshots() {
        test::symmetricCar(f->car());
        f->car().arm(armFlat(AxisX, FrontPivot, LeftLower)) = 18.5;
        for (QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1920, 1080)}) {
            f->window->resize(InputWindow::startupSize(screen));
            const QString suffix = QStringLiteral("%1x%2.png").arg(screen.width()).arg(screen.height());
            // Processes pending events so the window is laid out, then saves a grab as
            // window-<name>-<WxH>.png in the frontsusp output folder.
            auto save = [&](const QString& name) {
                QCoreApplication::processEvents();
                QVERIFY(f->window->grab().save(QStringLiteral("%1/window-%2-%3").arg(test::outDir("frontsusp"), name, suffix)));
            };
            for (bool ford : {false, true}) {
                f->car().suspstyle = ford ? "Ford" : "";
                frc()->resetToScreen1();
                f->window->selectTab(Tab::FrontRollCenter);
                for (int n = 1; n <= 12; ++n) {
                    if (n > 1) frc()->next();
                    // Screen numbers are padded to two digits, for example frc-gm-01 up to
                    // frc-ford-12, so the files sort in screen order.
                    save(QStringLiteral("frc-%1-%2").arg(ford ? "ford" : "gm").arg(n, 2, 10, QChar('0')));
                }
            }
            for (const char* item : {"mnuleftfront", "mnurightfront", "mnurear"}) {
                // All marks are cleared before one item is checked, so entering the tab picks
                // exactly the screen for that item.
                f->window->mnuuncheck();
                f->window->menuItem(item)->setChecked(true);
                f->window->selectTab(Tab::MotionRatios);
                // mid(3) drops the three-letter menu prefix, so "mnuleftfront" saves as
                // mr-leftfront.
                save(QStringLiteral("mr-%1").arg(QLatin1String(item).mid(3)));
            }
            f->car().swaybartype = "nascar";
            f->window->selectTab(Tab::SwayBar);
            // Under "nascar" the view depends on the focused box, so each of these boxes is
            // focused in turn to picture its own view.
            for (Input::Id box : {Input::SwayBarOuter, Input::SwayBarLength, Input::SwayBarArm}) {
                f->box(box)->setFocus();
                save(QStringLiteral("swaybar-%1").arg(int(box)));
            }
            f->car().swaybartype = "stock";
            f->window->selectTab(Tab::SwayBar);
            save(QStringLiteral("swaybar-stock"));
            for (Tab tab : {Tab::Fuel, Tab::AddWeight, Tab::SubtractWeight, Tab::RearRollCenter}) {
                f->window->selectTab(tab);
                // Tabs are named by stripIndex plus one, padded to two digits.
                save(QStringLiteral("tab-%1").arg(stripIndex(tab) + 1, 2, 10, QChar('0')));
            }
        }
    }
};

VT_GUI_TEST_MAIN(TestFrontSuspWindow)
#include "test_frontsusp_window.moc"
