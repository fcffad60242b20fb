// The A-arm screens, the A-arm import offer and the rc dialog.

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/frontrollcenterpage.h"
#include "diagrams/armpictureview.h"
#include "dialogs/rcdialog.h"
#include "frontsuspfixture.h"
#include "widgets/entrybox.h"

#include <sys/stat.h>

using namespace veltrace;
using veltrace::test::Harness;

using test::kmrValue;
using test::symmetricCar;
using test::writeKmr;

namespace {
// This is the screen label the page must show, for example "Screen 3 of 12".
QString screenText(int n) { return QStringLiteral("Screen %1 of 12").arg(n); }
}  // namespace

// Every slot builds its own Setup, so no car data, typed text or recorded call carries over from
// one test to the next.
class TestFrontRollCenter : public QObject {
    Q_OBJECT

    struct Setup {
        // h is declared before page, so the harness exists before the page is built from its
        // members. The page is parented to h.window, so destroying the harness also deletes the
        // page.
        Harness h;
        FrontRollCenterPage* page;
        Setup()
            : page(new FrontRollCenterPage(h.car, h.inputs, h.platform, h.dialog, h,
                                           test::armLabels(), &h.window)) {
            h.add(page);
        }
        // type only sets the three box texts. Nothing is stored until the page itself reads them
        // on next or apply.
        void type(const QString& a, const QString& b, const QString& c) {
            page->boxA()->setText(a);
            page->boxB()->setText(b);
            page->boxC()->setText(c);
        }
        QStringList boxes() const {
            return {page->boxA()->text(), page->boxB()->text(), page->boxC()->text()};
        }
        // findChild looks up a child by object name. A name that is absent gives a null pointer,
        // which the callers use without a check.
        QPushButton* button(const char* name) const {
            return page->findChild<QPushButton*>(QLatin1String(name));
        }
        QString text(const char* name) const {
            return page->findChild<QLabel*>(QLatin1String(name))->text();
        }
    };

private slots:
    // This runs once before all the tests. It points the shared picture directory at the built
    // pictures; picturesAreDrawnWithoutTheirFiles changes it and sets it back.
    void initTestCase() {
        FrontRollCenterPage::setPictureDirectory(QStringLiteral(VT_PICTURE_DIR));
    }

    // The window is shown and activated because isVisible on the Ford box is true only on a shown
    // window. Label index 3 * (n - 1) is box A's caption on screen n, and + 2 is box C's.
    void walksTwelveScreensAndBack() {
        Setup s;
        QVERIFY(s.h.showActive());
        auto checkScreen = [&](int n) {
            QCOMPARE(s.page->screen(), n);
            QCOMPARE(s.text("lblfrcscreen"), screenText(n));
            QCOMPARE(s.button("btnfrcback")->isEnabled(), n > 1);
            QCOMPARE(s.button("btnfrcnext")->isEnabled(), n < 12);
            QCOMPARE(s.page->fordBox()->isVisible(), n == 1);
            QCOMPARE(s.text("lblfrcDA"), test::armLabels()[3 * (n - 1)]);
            QCOMPARE(s.text("lblfrcDC"), test::armLabels()[3 * (n - 1) + 2]);
        };
        checkScreen(1);
        for (int n = 2; n <= 12; ++n) {
            QTest::mouseClick(s.button("btnfrcnext"), Qt::LeftButton);
            checkScreen(n);
        }
        // Calling next() directly bypasses the disabled button, so this checks that the page
        // itself refuses to go past screen 12. back() on screen 1 is checked the same way.
        s.page->next();  // disabled on screen 12: nothing moves
        checkScreen(12);
        for (int n = 11; n >= 1; --n) {
            QTest::mouseClick(s.button("btnfrcback"), Qt::LeftButton);
            checkScreen(n);
        }
        s.page->back();
        checkScreen(1);
    }

    // Screen 1 stores left upper X: armpoints[0][point][0] for points 0 to 2. Screen 2 then shows
    // the stored left upper heights, and stored values are written without trailing zeros
    // ("14.25", "0").
    void nextStoresAndBackShowsTheStoredValues() {
        Setup s;
        s.h.car.armpoints[AxisY][RearPivot][LeftUpper] = 14.25;  // screen 2, box A
        s.type("10", "11", "12");
        s.page->next();
        QCOMPARE(s.h.car.armpoints[0][0][0], 10.0);
        QCOMPARE(s.h.car.armpoints[0][1][0], 11.0);
        QCOMPARE(s.h.car.armpoints[0][2][0], 12.0);
        QCOMPARE(s.boxes(), (QStringList{"14.25", "0", "0"}));
        s.page->back();
        QCOMPARE(s.boxes(), (QStringList{"10", "11", "12"}));
    }

    // Only the leading number of a box is read: "12.5.3" stores 12.5. Empty text and a lone "."
    // both store 0.
    void nextReadsTheLeadingNumber() {
        Setup s;
        s.type("12.5.3", "", ".");
        s.page->next();
        QCOMPARE(s.h.car.armpoints[0][0][0], 12.5);
        QCOMPARE(s.h.car.armpoints[0][1][0], 0.0);
        QCOMPARE(s.h.car.armpoints[0][2][0], 0.0);
    }

    // Four nexts reach screen 5, the left lower heights, which the symmetric car sets to 7, 7 and
    // 6. back() drops the typed 99, 98 and 97 without storing them, so screen 5 and the car still
    // hold the old values.
    void backDiscardsWhatWasTyped() {
        Setup s;
        symmetricCar(s.h.car);
        for (int i = 1; i < 5; ++i) s.page->next();
        QCOMPARE(s.page->screen(), 5);
        const QStringList old = s.boxes();  // lower arm heights 7, 7, 6
        QCOMPARE(old, (QStringList{"7", "7", "6"}));
        s.type("99", "98", "97");
        s.page->back();
        s.page->next();
        QCOMPARE(s.boxes(), old);
        QCOMPARE(s.h.car.armpoints[AxisY][BallJoint][LeftLower], 6.0);
    }

    // btncancel8 zeroes only the three boxes. The car keeps 22 for the left upper ball joint's X.
    void clearZeroesTheBoxesOnly() {
        Setup s;
        symmetricCar(s.h.car);
        s.page->resetToScreen1();
        QCOMPARE(s.boxes(), (QStringList{"12", "12", "22"}));
        QTest::mouseClick(s.button("btncancel8"), Qt::LeftButton);
        QCOMPARE(s.boxes(), (QStringList{"0", "0", "0"}));
        QCOMPARE(s.h.car.armpoints[AxisX][BallJoint][LeftUpper], 22.0);
    }

    // resetToScreen1 reloads screen 1 from the car even when coming from screen 12, and enables
    // Next again. isHidden is used for the Ford box because this window is never shown, so
    // isVisible would be false.
    void resetToScreen1ShowsTheStoredValues() {
        Setup s;
        for (int i = 1; i < 12; ++i) s.page->next();
        s.h.car.armpoints[0][0][0] = 3.5;
        s.h.car.armpoints[0][1][0] = 4;
        s.h.car.armpoints[0][2][0] = -0.25;
        s.page->resetToScreen1();
        QCOMPARE(s.page->screen(), 1);
        QCOMPARE(s.boxes(), (QStringList{"3.5", "4", "-0.25"}));
        QVERIFY(!s.button("btnfrcback")->isEnabled());
        QVERIFY(s.button("btnfrcnext")->isEnabled());  // also when coming from screen 12
        QVERIFY(!s.page->fordBox()->isHidden());
    }

    // On screen 7, apply ignores the typed 50s but still works out the roll centre from the stored
    // car, 4.57 for the symmetric car. It disables the window and opens the rc dialog. On screen
    // 12, apply stores the typed values first, and no message box appears on either path.
    void applyStoresOnlyOnScreen12() {
        Setup s;
        symmetricCar(s.h.car);
        s.h.inputs.setText(Input::TireCenterRF, "30");
        s.h.inputs.setText(Input::TireCenterLF, "30");
        s.page->resetToScreen1();
        for (int i = 1; i < 7; ++i) s.page->next();
        QCOMPARE(s.page->screen(), 7);
        s.type("50", "50", "50");  // right upper centerline distances, not stored
        s.page->apply();
        QCOMPARE(s.h.car.armpoints[AxisX][RearPivot][RightUpper], 12.0);
        QCOMPARE(s.h.windowStates, std::vector<bool>{false});
        QVERIFY(s.page->rcDialog()->isVisible());
        QCOMPARE(s.page->rcDialog()->findChild<QLabel*>("lblrcy")->text(), QString("4.57"));
        s.page->rcDialog()->cancelButton()->click();

        // back() to screen 6 drops the 50s, and six nexts then reach screen 12.
        s.page->back();  // drops the 50s
        for (int i = 6; i < 12; ++i) s.page->next();
        s.type("26", "8", "16");  // right lower fore/aft distances, stored first
        s.page->apply();
        QCOMPARE(s.h.car.armpoints[AxisZ][RearPivot][RightLower], 26.0);
        QVERIFY(s.page->rcDialog()->isVisible());
        QVERIFY(s.h.platform.shown.empty());
    }

    // Each row makes apply fail in one way. Row one sets arm value 17 to 0. Row two clears the
    // right tire centre and answers OK or Cancel. Row three puts the ball joint's X at 12, level
    // with both upper pivots.
    void applyFailures_data() {
        QTest::addColumn<int>("zeroArm");       // flat position set to 0, -1 none
        QTest::addColumn<QString>("tireRight");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ballJointAbovePivot");  // dxB = 0
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<Tab>>("tabs");
        QTest::newRow("a zero point")
            << 17 << "30" << int(Answer::Ok) << false << "Suspension Error" << QList<Tab>{};
        QTest::newRow("no tire centre, OK") << -1 << "0" << int(Answer::Ok) << false << "Data Error"
                                            << QList<Tab>{Tab::TireCenters};
        QTest::newRow("no tire centre, Cancel")
            << -1 << "0" << int(Answer::Cancel) << false << "Data Error" << QList<Tab>{};
        QTest::newRow("ball joint over the pivot")
            << -1 << "30" << int(Answer::Ok) << true << "Data Error" << QList<Tab>{};
    }
    void applyFailures() {
        QFETCH(int, zeroArm);
        QFETCH(QString, tireRight);
        QFETCH(int, answer);
        QFETCH(bool, ballJointAbovePivot);
        QFETCH(QString, title);
        QFETCH(QList<Tab>, tabs);
        Setup s;
        symmetricCar(s.h.car);
        // The roll centre is preset to 2.5 so the test can show that a failed apply leaves it
        // untouched. Exactly one scripted answer is queued for the single message box.
        if (zeroArm >= 0) s.h.car.arm(zeroArm) = 0;
        if (ballJointAbovePivot) s.h.car.armpoints[AxisX][BallJoint][LeftUpper] = 12;
        s.h.car.rollcenters[1][0] = 2.5;
        s.h.inputs.setText(Input::TireCenterRF, tireRight.toStdString());
        s.h.inputs.setText(Input::TireCenterLF, "30");
        s.h.platform.answers.push_back(Answer(answer));
        s.page->apply();
        QCOMPARE(s.h.platform.shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(s.h.platform.shown[0].title), title);
        if (zeroArm >= 0) QCOMPARE(s.h.platform.shown[0], msg::suspensionError);
        if (tireRight == "0") QCOMPARE(s.h.platform.shown[0], msg::frcTireCenters);
        if (ballJointAbovePivot) QCOMPARE(s.h.platform.shown[0], msg::frcDataError);
        // Only OK on the tire-centre message moves to the TireCenters tab. In every row the window
        // is never disabled and the rc dialog stays closed.
        QCOMPARE(QList<Tab>(s.h.tabs.begin(), s.h.tabs.end()), tabs);
        QVERIFY(s.h.windowStates.empty());
        QVERIFY(!s.page->rcDialog()->isVisible());
        QCOMPARE(s.h.car.rollcenters[1][0], 2.5);
    }

    // The shown number matches floor(height * 100) / 100 without its sign. For -1.234,
    // floor(-123.4) is -124, shown as "1.24 below"; for 1.239, floor(123.9) is 123, shown as
    // "1.23". Zero reads "0 Above".
    void rcDialogTexts_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("wording");
        QTest::newRow("below ground") << -1.234 << "1.24" << "inches below ground";
        QTest::newRow("above ground") << 1.239 << "1.23" << "inches Above ground";
        QTest::newRow("on the ground") << 0.0 << "0" << "inches Above ground";
    }
    void rcDialogTexts() {
        QFETCH(double, height);
        QFETCH(QString, number);
        QFETCH(QString, wording);
        CarData car;
        // 99 is set before the dialog is shown, so the first check proves it read the car when
        // opened. Later changes show only after Okay gains focus, so focus is moved to Cancel and
        // back to Okay to trigger that.
        car.rollcenters[1][0] = 99;
        RcDialog rc(car);
        rc.show();
        rc.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rc));
        QCOMPARE(rc.findChild<QLabel*>("lblrcy")->text(), QString("99"));
        car.rollcenters[1][0] = height;
        // Each time Okay gets the focus the texts are read again.
        rc.cancelButton()->setFocus();
        rc.okayButton()->setFocus();
        QCOMPARE(rc.findChild<QLabel*>("lblrcy")->text(), number);
        QCOMPARE(rc.findChild<QLabel*>("Label2")->text(), wording);
        QCOMPARE(rc.windowTitle(), QString("Front Roll Center"));
        QVERIFY(!(rc.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(rc.findChild<QLabel*>("lblrc")->text(),
                 QString("The Front Roll Center for your vehicle is positioned:"));
        QVERIFY(rc.findChild<QLabel*>("lblrc")->font().bold());
    }

    void rcDialogOkayMovesOnCancelStays_data() {
        QTest::addColumn<bool>("okay");
        QTest::addColumn<QList<Tab>>("tabs");
        QTest::newRow("Okay") << true << QList<Tab>{Tab::RearRollCenter};
        QTest::newRow("Cancel") << false << QList<Tab>{};
    }
    // Okay moves to the RearRollCenter tab; Cancel moves nowhere. Either way the window is
    // disabled on open and enabled on close, giving {false, true}.
    void rcDialogOkayMovesOnCancelStays() {
        QFETCH(bool, okay);
        QFETCH(QList<Tab>, tabs);
        Setup s;
        symmetricCar(s.h.car);
        s.h.inputs.setText(Input::TireCenterRF, "30");
        s.h.inputs.setText(Input::TireCenterLF, "30");
        s.page->apply();
        RcDialog* rc = s.page->rcDialog();
        QVERIFY(rc->isVisible());
        (okay ? rc->okayButton() : rc->cancelButton())->click();
        QVERIFY(!rc->isVisible());
        QCOMPARE(s.h.windowStates, (std::vector<bool>{false, true}));
        QCOMPARE(QList<Tab>(s.h.tabs.begin(), s.h.tabs.end()), tabs);
        // It opens again, enabled, on the next Apply.
        s.page->apply();
        QVERIFY(rc->isVisible() && rc->isEnabled());
    }

    // The Ford box sets suspstyle to "Ford" and switches the picture prefix, and the box is hidden
    // from screen 2 on. Screen n shows the nth name of that style: screen 12 is "fordrzdn.bmp",
    // and after clearing the box, screen 11 is "gmrydn.bmp".
    void fordStyleChoosesTheDiagrams() {
        Setup s;
        QCOMPARE(s.page->pictureName(), QString("gmlxup.bmp"));
        s.page->setFordChecked(true);
        QCOMPARE(s.h.car.suspstyle, std::string("Ford"));
        QCOMPARE(s.page->pictureName(), QString("fordlxup.bmp"));
        s.page->next();
        QCOMPARE(s.page->pictureName(), QString("fordlyup.bmp"));
        QVERIFY(s.page->fordBox()->isHidden());
        for (int i = 2; i < 12; ++i) s.page->next();
        QCOMPARE(s.page->pictureName(), QString("fordrzdn.bmp"));
        s.page->resetToScreen1();
        // click() toggles the box from checked to clear and runs its click rule, which empties
        // suspstyle.
        s.page->fordBox()->click();  // the user clears it
        QCOMPARE(s.h.car.suspstyle, std::string());
        QCOMPARE(s.page->pictureName(), QString("gmlxup.bmp"));
        for (int i = 1; i < 11; ++i) s.page->next();
        QCOMPARE(s.page->pictureName(), QString("gmrydn.bmp"));
    }

    // With an empty picture folder the page still draws the screen 2 picture, moves on and shows
    // no message. The folder is then set back for the tests that follow.
    void picturesAreDrawnWithoutTheirFiles() {
        QTemporaryDir empty;
        FrontRollCenterPage::setPictureDirectory(empty.path());
        Setup s;
        s.page->setFordChecked(true);
        s.page->next();
        QCOMPARE(s.page->pictureName(), QString("fordlyup.bmp"));
        QVERIFY(s.page->pictureView()->isDrawn());
        QCOMPARE(s.page->screen(), 2);
        QVERIFY(s.h.platform.shown.empty());
        FrontRollCenterPage::setPictureDirectory(QStringLiteral(VT_PICTURE_DIR));
    }

    // --- Entering the tab and the A-arm import.

    void importOfferOnlyOnANewCar_data() {
        // Entering offers the import only on screen 1 with box A reading 0; an empty box counts as
        // 0. Cancel to the import offer brings the worksheet offer, and No declines it, so no
        // worksheets are printed.
        QTest::addColumn<QString>("boxA");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("offered");
        QTest::newRow("new car") << "0" << 1 << true;
        QTest::newRow("empty box reads 0") << "" << 1 << true;
        QTest::newRow("box A started") << "5" << 1 << false;
        QTest::newRow("past screen 1") << "0" << 2 << false;
    }
    void importOfferOnlyOnANewCar() {
        QFETCH(QString, boxA);
        QFETCH(int, screen);
        QFETCH(bool, offered);
        Setup s;
        QVERIFY(s.h.showActive());
        if (screen == 2) s.page->next();
        s.page->boxA()->setText(boxA);
        if (offered) s.h.platform.answers = {Answer::Cancel, Answer::No};
        s.page->enter();
        if (offered) {
            QCOMPARE(s.h.platform.shown.size(), size_t(2));
            QCOMPARE(s.h.platform.shown[0], msg::importOffer);
            QCOMPARE(s.h.platform.shown[1], msg::worksheetOffer);
        } else {
            QVERIFY(s.h.platform.shown.empty());
        }
        QCOMPARE(s.h.worksheets, 0);
        // In every row, entering leaves the focus in box A, which is why the window is shown and
        // active.
        QVERIFY(s.page->boxA()->hasFocus());
    }

    // Cancel then Yes prints the worksheets once and opens no file dialog. Entering also sets the
    // Ford box and pictures from the car's suspstyle.
    void cancelOffersTheWorksheets() {
        Setup s;
        s.h.car.suspstyle = "Ford";
        s.h.platform.answers = {Answer::Cancel, Answer::Yes};
        s.page->enter();
        QCOMPARE(s.h.worksheets, 1);
        QVERIFY(s.h.platform.openDialogs.empty());
        QVERIFY(s.page->fordBox()->isChecked());
        QCOMPARE(s.page->pictureName(), QString("fordlxup.bmp"));
    }

    // OK to the offer opens one file dialog, which returns the written file. Every coordinate must
    // equal 100 axis + 10 point + arm + 1, so screen 1 (X, left upper) shows 1, 11 and 21. Screen
    // 2 (Y) shows 101, 111 and 121.
    void importFillsTheArmPointsAndScreen1() {
        QTemporaryDir dir;
        Setup s;
        QVERIFY(s.h.showActive());
        s.h.platform.answers = {Answer::Ok};
        s.h.platform.files = {writeKmr(dir.path(), "Ford")};
        s.page->enter();
        QCOMPARE(s.h.platform.openDialogs.size(), size_t(1));
        QCOMPARE(s.h.platform.openDialogs[0].fileName, QString("*.kmr"));
        QCOMPARE(s.h.platform.openDialogs[0].filter, QString("KMRwin(*.kmr)|*.kmr"));
        for (int axis = 0; axis < 3; ++axis)
            for (int point = 0; point < 3; ++point)
                for (int arm = 0; arm < 4; ++arm)
                    QCOMPARE(s.h.car.armpoints[axis][point][arm], kmrValue(axis, point, arm));
        QCOMPARE(s.boxes(), (QStringList{"1", "11", "21"}));
        QCOMPARE(s.h.car.suspstyle, std::string("Ford"));
        QVERIFY(s.page->fordBox()->isChecked());
        QCOMPARE(s.page->pictureName(), QString("fordlxup.bmp"));
        QCOMPARE(s.page->screen(), 1);
        QVERIFY(s.page->boxA()->hasFocus());
        // The other screens show the imported values when moved to.
        s.page->next();
        QCOMPARE(s.boxes(), (QStringList{"101", "111", "121"}));
        QCOMPARE(s.h.platform.shown.size(), size_t(1));  // the offer only
    }

    // The file column picks the file dialog's outcome: "cancel", "short", "missing", "fifo", or a
    // file written with that style text.
    void importOutcomesAndTheFordBox_data() {
        QTest::addColumn<QString>("file");  // "cancel", "short", "missing", "fifo" or a style
        QTest::addColumn<QString>("styleBefore");
        QTest::addColumn<QString>("styleAfter");
        QTest::addColumn<bool>("error");
        // Clearing the box runs its click rule, which empties suspstyle; a box
        // already clear keeps the text as read.
        QTest::newRow("other style clears the box") << "GM" << "Ford" << "" << false;
        QTest::newRow("other style, box clear") << "GM" << "" << "GM" << false;
        QTest::newRow("empty style") << "" << "Ford" << "" << false;
        QTest::newRow("102 fields") << "short" << "Ford" << "Ford" << true;
        QTest::newRow("no such file") << "missing" << "" << "" << true;
        QTest::newRow("a FIFO, refused without waiting") << "fifo" << "" << "" << true;
        QTest::newRow("cancelled") << "cancel" << "Ford" << "Ford" << false;
    }
    void importOutcomesAndTheFordBox() {
        QFETCH(QString, file);
        QFETCH(QString, styleBefore);
        QFETCH(QString, styleAfter);
        QFETCH(bool, error);
        QTemporaryDir dir;
        Setup s;
        QVERIFY(s.h.showActive());
        s.h.car.suspstyle = styleBefore.toStdString();
        s.page->setFordChecked(styleBefore == "Ford");
        s.h.platform.answers = {Answer::Ok};
        // The second OK answers the error box that a failed read brings.
        if (error) s.h.platform.answers.push_back(Answer::Ok);  // the error box
        // A nullopt file means the user cancelled the dialog. mkfifo makes a named pipe, which the
        // import must refuse without blocking on it; the row is skipped where no FIFO can be made.
        if (file == "cancel")
            s.h.platform.files = {std::nullopt};
        else if (file == "short")
            s.h.platform.files = {writeKmr(dir.path(), "GM", 102)};
        else if (file == "missing")
            s.h.platform.files = {dir.path() + "/none.kmr"};
        else if (file == "fifo" && ::mkfifo(QFile::encodeName(dir.path() + "/pipe.kmr").constData(), 0644) == 0)
            s.h.platform.files = {dir.path() + "/pipe.kmr"};
        else if (file == "fifo")
            QSKIP("cannot make a FIFO here");
        else
            s.h.platform.files = {writeKmr(dir.path(), file)};
        s.page->enter();

        // The Ford box must end checked exactly when suspstyle is "Ford". An error adds the kmr
        // error box as the second message.
        QCOMPARE(QString::fromStdString(s.h.car.suspstyle), styleAfter);
        QCOMPARE(s.page->fordBox()->isChecked(), styleAfter == "Ford");
        QCOMPARE(s.h.platform.shown.size(), size_t(error ? 2 : 1));
        if (error) QCOMPARE(s.h.platform.shown[1], msg::kmrError);
        QVERIFY(s.page->boxA()->hasFocus());
        // The file holds 36 X values (24 coordinates and 12 extras), 36 Y values and 30 Z values,
        // 102 in all, with the style as field 103. Cutting at 102 drops only the style, so every
        // coordinate was already stored.
        if (file == "short") {
            // Every coordinate came before the failing style field.
            QCOMPARE(s.h.car.armpoints[AxisZ][BallJoint][RightLower],
                     kmrValue(AxisZ, BallJoint, RightLower));
        }
        // On error or cancel screen 1 is not refreshed, so its boxes keep the new car's zeros.
        if (error || file == "cancel")
            QCOMPARE(s.boxes(), (QStringList{"0", "0", "0"}));  // not refreshed
    }

    // --- Pictures of the screens for a human to look at.

    void screenshots() {
        // There are 2 styles, 2 window sizes and 12 screens, 48 pictures in all. They are named
        // like "frc-gm-03-800x600.png".
        for (bool ford : {false, true}) {
            for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
                Setup s;
                symmetricCar(s.h.car);
                s.page->resetToScreen1();
                s.page->setFordChecked(ford);
                s.h.window.resize(size);
                s.h.window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&s.h.window));
                for (int n = 1; n <= 12; ++n) {
                    if (n > 1) s.page->next();
                    // Pending events are processed so the new screen is laid out and painted
                    // before the grab.
                    QCoreApplication::processEvents();
                    const QString name = QStringLiteral("%1/frc-%2-%3-%4x%5.png")
                                             .arg(test::outDir("frontsusp"), ford ? "ford" : "gm")
                                             .arg(n, 2, 10, QChar('0'))
                                             .arg(size.width())
                                             .arg(size.height());
                    QVERIFY(s.h.window.grab().save(name));
                }
            }
        }
        CarData car;
        // A roll centre of 4.5703 gives the saved dialog picture a typical number to show.
        car.rollcenters[1][0] = 4.5703;
        RcDialog rc(car);
        rc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rc));
        QVERIFY(rc.grab().save(test::outDir("frontsusp") + "/rc-dialog.png"));
    }
};

// VT_GUI_TEST_MAIN provides main() for this test class.
VT_GUI_TEST_MAIN(TestFrontRollCenter)
#include "test_frontrollcenter.moc"
