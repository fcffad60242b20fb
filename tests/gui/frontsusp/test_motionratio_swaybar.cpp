// The three Motion Ratios screens and the Sway Bar tab.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/motionratiopages.h"
#include "app/swaybarpage.h"
#include "frontsuspfixture.h"
#include "widgets/entrybox.h"

using namespace veltrace;
using veltrace::test::Harness;

// Builds each page on a bare Harness instead of the full window, so tests can drive the page's own
// calls and read the tab requests it makes in h.tabs.
class TestMotionRatioSwayBar : public QObject {
    Q_OBJECT

    // The Sway Bar tab on a shown, active host; null if it could not be shown.
    static SwayBarPage* swayBarShown(Harness& h) {
        // The page is parented to the harness window, which, as its Qt parent, deletes it with the
        // harness.
        auto* page = new SwayBarPage(h.car, h.boxes, h, &h.window);
        h.add(page);
        return h.showActive() ? page : nullptr;
    }

    // The Motion Ratios tab as the window runs it: selecting the tab runs the
    // pages' handler again.
    struct MotionRatios {
        // Declared before pages because members are built in declaration order, and pages is given
        // references to h's car, boxes and window.
        Harness h;
        MotionRatioPages pages{h.car, h.boxes, h, &h.window};
        MotionRatios() {
            for (int i = 0; i < 3; ++i) h.add(pages.frame(i));
            // Next, Back and similar buttons ask for the Motion Ratios tab, and this re-runs
            // enter() so the screen chosen by the check marks is drawn again, as in the window.
            h.onTab = [this](Tab t) {
                if (t == Tab::MotionRatios) pages.enter();
            };
        }
        // Returns the index of the one frame that is neither hidden nor disabled, -1 if there is
        // none, and -2 if two of them qualify.
        int shownFrame() const {
            int shown = -1;
            for (int i = 0; i < 3; ++i)
                if (!pages.frame(i)->isHidden() && pages.frame(i)->isEnabled()) {
                    if (shown != -1) return -2;  // two at once
                    shown = i;
                }
            return shown;
        }
        // Joins the texts of the checked items in left, right, rear order, each followed by ';'.
        // With only the left item checked it gives "Left Front;".
        QString checkedItems() const {
            QString s;
            for (const QAction* a : {&h.left, &h.right, &h.rear})
                if (a->isChecked()) s += a->text() + ";";
            return s;
        }
        void pressEnter(Input::Id box) {
            // Focus is set first so that the Return press moves on from this box.
            h.boxes.box(box)->setFocus();
            QTest::keyClick(h.boxes.box(box), Qt::Key_Return);
        }
    };

private slots:
    // A nonzero pivot fills and hides the D box with the arm value. At 0 the box stays visible and
    // keeps the "3" typed into it.
    void defaultScreenHidesAKnownDLength_data() {
        QTest::addColumn<double>("pivot");
        QTest::addColumn<bool>("dShown");
        QTest::addColumn<QString>("box35");
        QTest::newRow("A-arm points entered") << 18.5 << false << "18.5";
        QTest::newRow("A-arm points at 0") << 0.0 << true << "3";
    }
    void defaultScreenHidesAKnownDLength() {
        QFETCH(double, pivot);
        QFETCH(bool, dShown);
        QFETCH(QString, box35);
        MotionRatios m;
        QVERIFY(m.h.showActive());
        m.h.car.arm(armFlat(AxisX, FrontPivot, LeftLower)) = pivot;
        m.h.inputs.setText(Input::LFCenterlineToPivot, "3");
        // With the right item unchecked, enter() must fall back to the left-front screen and check
        // only Left Front.
        m.h.right.setChecked(false);
        m.pages.enter();
        QCOMPARE(m.shownFrame(), 0);
        QCOMPARE(m.checkedItems(), QString("Left Front;"));
        QCOMPARE(m.h.boxes.box(Input::LFCenterlineToPivot)->text(), box35);
        QCOMPARE(!m.h.boxes.box(Input::LFCenterlineToPivot)->isHidden(), dShown);
        // The D row has two labels, the short one and its description, and both must follow the
        // box: 2 shown or 0 shown.
        const auto labels = m.pages.frame(0)->findChildren<QLabel*>();
        int dRows = 0;
        for (QLabel* l : labels)
            if ((l->text() == "D:" ||
                 l->text() == "Distance from chassis centerline to pivot.  (inches)") &&
                !l->isHidden())
                ++dRows;
        QCOMPARE(dRows, dShown ? 2 : 0);
        QVERIFY(m.h.boxes.box(Input::LFPivotToSpring)->hasFocus());
    }

    // The right-front screen reads the right lower arm's pivot, 7.25 here, hides its D box and
    // starts the focus on pivot-to-spring.
    void rightFrontUsesTheRightLowerArm() {
        MotionRatios m;
        QVERIFY(m.h.showActive());
        m.h.car.arm(armFlat(AxisX, FrontPivot, RightLower)) = 7.25;
        m.h.right.setChecked(true);
        m.pages.enter();
        QCOMPARE(m.shownFrame(), 1);
        QCOMPARE(m.h.boxes.box(Input::RFCenterlineToPivot)->text(), QString("7.25"));
        QVERIFY(m.h.boxes.box(Input::RFCenterlineToPivot)->isHidden());
        QVERIFY(m.h.boxes.box(Input::RFPivotToSpring)->hasFocus());
        QCOMPARE(m.h.unchecks, 0);  // the right front screen leaves the marks alone
    }

    void rearCheckedShowsScreen3() {
        MotionRatios m;
        QVERIFY(m.h.showActive());
        m.h.rear.setChecked(true);
        m.pages.enter();
        QCOMPARE(m.shownFrame(), 2);
        QVERIFY(m.h.boxes.box(Input::LRSpringToCenterline)->hasFocus());
        QCOMPARE(m.checkedItems(), QString("Rear;"));
    }

    // Back is off on the first screen and Next on the last. Each step must ask for the tab again
    // and move the check mark to the screen shown.
    void nextAndBackMoveByTheCheckMarks() {
        MotionRatios m;
        QVERIFY(m.h.showActive());
        m.pages.enter();
        QVERIFY(!m.pages.backButton(0)->isEnabled());
        QVERIFY(!m.pages.nextButton(2)->isEnabled());
        struct Step {
            QPushButton* button;
            int frame;
            QString checked;
        };
        const Step steps[] = {
            {m.pages.nextButton(0), 1, "Right Front;"},
            {m.pages.nextButton(1), 2, "Rear;"},
            {m.pages.backButton(2), 1, "Right Front;"},
            {m.pages.backButton(1), 0, "Left Front;"},
        };
        for (const Step& st : steps) {
            QTest::mouseClick(st.button, Qt::LeftButton);
            QCOMPARE(m.h.tabs.back(), Tab::MotionRatios);
            QCOMPARE(m.shownFrame(), st.frame);
            QCOMPARE(m.checkedItems(), st.checked);
        }
        // From the left-front screen, two Nexts reach the rear screen, whose Apply requests the
        // Sway Bar tab.
        QTest::mouseClick(m.pages.nextButton(0), Qt::LeftButton);
        QTest::mouseClick(m.pages.nextButton(1), Qt::LeftButton);
        QTest::mouseClick(m.pages.applyButton(), Qt::LeftButton);
        QCOMPARE(m.h.tabs.back(), Tab::SwayBar);
    }

    // Every screen's four inputs start at "5"; Clear on the right-front screen must zero only its
    // own four.
    void clearZeroesItsScreen() {
        MotionRatios m;
        const InputGroup screens[] = {InputGroup::MotionLeftFront, InputGroup::MotionRightFront,
                                      InputGroup::MotionRear};
        for (InputGroup g : screens)
            for (int k = 0; k < 4; ++k) m.h.inputs.setText(inputsOf(g)[k], "5");
        m.h.right.setChecked(true);
        m.pages.enter();
        m.pages.clearButton(1)->click();
        for (InputGroup g : screens)
            for (int k = 0; k < 4; ++k)
                QCOMPARE(QString::fromStdString(m.h.inputs.text(inputsOf(g)[k])),
                         QString(g == InputGroup::MotionRightFront ? "0" : "5"));
        // A hidden D box cleared this way is filled again on the next showing.
        m.h.car.arm(armFlat(AxisX, FrontPivot, RightLower)) = 9;
        // With the right arm at 9, enter() fills the hidden D box with 9, Clear sets it to "0",
        // and the next enter() fills it with "9" again.
        m.pages.enter();
        m.pages.clearButton(1)->click();
        QCOMPARE(m.h.inputs.text(Input::RFCenterlineToPivot), std::string("0"));
        m.pages.enter();
        QCOMPARE(m.h.inputs.text(Input::RFCenterlineToPivot), std::string("9"));
    }

    // Each row gives the screen, the box where Return is pressed and the object name that must end
    // up with the focus.
    void enterMovesTheFocus_data() {
        QTest::addColumn<MotionScreen>("screen");
        QTest::addColumn<Input::Id>("box");
        QTest::addColumn<bool>("dHidden");
        QTest::addColumn<QString>("target");
        QTest::newRow("32 to 33") << MotionScreen::LeftFront << Input::LFPivotToSpring << false
                                  << "txtinput33";
        QTest::newRow("35 to Next")
            << MotionScreen::LeftFront << Input::LFCenterlineToPivot << false << "btnmrnext0";
        QTest::newRow("34 past a hidden D")
            << MotionScreen::LeftFront << Input::LFPivotToBallJoint << true << "btnmrnext0";
        QTest::newRow("38 to 39") << MotionScreen::RightFront << Input::RFPivotToBallJoint << false
                                  << "txtinput39";
        QTest::newRow("39 to Back")
            << MotionScreen::RightFront << Input::RFCenterlineToPivot << false << "btnmrback1";
        QTest::newRow("42 to 43") << MotionScreen::Rear << Input::LRSpringAngle << false
                                  << "txtinput43";
        QTest::newRow("43 to Back")
            << MotionScreen::Rear << Input::RRSpringAngle << false << "btnmrback2";
    }
    void enterMovesTheFocus() {
        QFETCH(MotionScreen, screen);
        QFETCH(Input::Id, box);
        QFETCH(bool, dHidden);
        QFETCH(QString, target);
        MotionRatios m;
        QVERIFY(m.h.showActive());
        // A nonzero left arm hides the left D box, so Enter on the box before it skips to Next.
        if (dHidden) m.h.car.arm(armFlat(AxisX, FrontPivot, LeftLower)) = 4;
        // Checking the screen's item makes enter() draw that screen.
        m.h.motionItem(screen)->setChecked(true);
        m.pages.enter();
        m.pressEnter(box);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), target);
    }

    // --- Sway bar.

    void swayBarDiagramByBoxAndKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Input::Id>("box");
        QTest::addColumn<int>("view");
        // In the stock kind every sway-bar box shows the same stock view. Rows are named by
        // letter, 'A' plus the index, giving "stock A", "stock B" and so on.
        const InputRange bar = inputsOf(InputGroup::SwayBar);
        for (int k = 0; k < bar.count; ++k)
            QTest::addRow("stock %c", 'A' + k) << "stock" << bar[k] << int(SwayBarPage::Stock);
        QTest::newRow("nascar A") << "nascar" << Input::SwayBarOuter << int(SwayBarPage::Diameters);
        QTest::newRow("nascar B") << "nascar" << Input::SwayBarInner << int(SwayBarPage::Diameters);
        QTest::newRow("nascar C") << "nascar" << Input::SwayBarLength
                                  << int(SwayBarPage::BarLength);
        QTest::newRow("nascar D") << "nascar" << Input::SwayBarArm << int(SwayBarPage::ArmLength);
        // A kind read from a file that is neither stock nor nascar picks the arm-length view for
        // the arm box, the same as nascar.
        QTest::newRow("from a file, other")
            << "tube" << Input::SwayBarArm << int(SwayBarPage::ArmLength);
    }
    void swayBarDiagramByBoxAndKind() {
        QFETCH(QString, kind);
        QFETCH(Input::Id, box);
        QFETCH(int, view);
        Harness h;
        SwayBarPage* page = swayBarShown(h);
        QVERIFY(page);
        // No view shows until a box takes the focus, and swaybar_hide later returns the page to
        // none.
        QCOMPARE(page->visibleView(), -1);  // none until a box has the focus
        h.car.swaybartype = kind.toStdString();
        h.boxes.box(box)->setFocus();
        QCOMPARE(page->visibleView(), view);
        page->swaybar_hide();
        QCOMPARE(page->visibleView(), -1);
    }

    // Entering checks the box for "stock", clears it for "nascar" and leaves it as it was for any
    // other kind.
    void enteringSetsTheStockBox_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<bool>("checkedAfter");
        QTest::newRow("stock checks") << "stock" << false << true;
        QTest::newRow("nascar clears") << "nascar" << true << false;
        QTest::newRow("other leaves it") << "tube" << true << true;
    }
    void enteringSetsTheStockBox() {
        QFETCH(QString, kind);
        QFETCH(bool, checkedBefore);
        QFETCH(bool, checkedAfter);
        Harness h;
        SwayBarPage* page = swayBarShown(h);
        QVERIFY(page);
        page->stockBox()->setChecked(checkedBefore);
        h.car.swaybartype = kind.toStdString();
        h.boxes.box(Input::SwayBarLength)->setFocus();
        // Entering also moves the focus to the outer box, even when another sway-bar box had it.
        page->enter();
        QCOMPARE(page->stockBox()->isChecked(), checkedAfter);
        QVERIFY(h.boxes.box(Input::SwayBarOuter)->hasFocus());
        // The stored kind is compared only for stock and nascar.
        if (kind != "tube") QCOMPARE(QString::fromStdString(h.car.swaybartype), kind);
    }

    void stockBoxClickRule() {
        Harness h;
        SwayBarPage* page = swayBarShown(h);
        QVERIFY(page);
        h.boxes.box(Input::SwayBarLength)->setFocus();
        // A real mouse click inside the check box sets the kind to "stock", moves the focus to the
        // outer box and shows the stock view.
        QTest::mouseClick(page->stockBox(), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(h.car.swaybartype, std::string("stock"));
        QVERIFY(h.boxes.box(Input::SwayBarOuter)->hasFocus());
        QCOMPARE(page->visibleView(), int(SwayBarPage::Stock));
        page->stockBox()->setChecked(false);  // from code, box A keeps the focus
        QCOMPARE(h.car.swaybartype, std::string("nascar"));
        QCOMPARE(page->visibleView(), int(SwayBarPage::Diameters));
        h.car.swaybartype = "stock";
        // set_swaybar takes the kind from the check box, so an unchecked box turns a stored
        // "stock" into "nascar".
        page->set_swaybar();
        QCOMPARE(h.car.swaybartype, std::string("nascar"));
    }

    void swayBarEnterApplyAndClear() {
        Harness h;
        SwayBarPage* page = swayBarShown(h);
        QVERIFY(page);
        h.boxes.box(Input::SwayBarLength)->setFocus();
        // Return steps the focus from length to arm to Apply, and requests no tab along the way.
        QTest::keyClick(h.boxes.box(Input::SwayBarLength), Qt::Key_Return);
        QVERIFY(h.boxes.box(Input::SwayBarArm)->hasFocus());
        QTest::keyClick(h.boxes.box(Input::SwayBarArm), Qt::Key_Return);
        QVERIFY(page->applyButton()->hasFocus());
        QVERIFY(h.tabs.empty());  // Enter never presses a button
        page->applyButton()->click();
        QCOMPARE(h.tabs, std::vector<Tab>{Tab::SpringRates});
        // Its neighbours on either side stay.
        const InputRange bar = inputsOf(InputGroup::SwayBar);
        // Runs from one before the range to one past it. If first were 44 and count 4, boxes 43 to
        // 48 get "2", and after Clear only 44 to 47 read "0".
        for (int i = bar.first - 1; i <= bar.first + bar.count; ++i) h.inputs.setText(i, "2");
        page->clearButton()->click();
        for (int i = bar.first - 1; i <= bar.first + bar.count; ++i)
            QCOMPARE(h.inputs.text(i), std::string(bar.contains(i) ? "0" : "2"));
    }

    // --- Pictures of the screens for a human to look at.

    void screenshots() {
        // Saves pictures of each motion-ratio screen and each sway-bar kind at two window sizes.
        for (QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
            const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
            {
                // The block ends the MotionRatios harness before the sway-bar harnesses are made.
                MotionRatios m;
                m.h.car.arm(armFlat(AxisX, FrontPivot, LeftLower)) = 18.5;
                m.h.window.resize(size);
                m.h.window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&m.h.window));
                const char* const names[] = {"leftfront", "rightfront", "rear"};
                QAction* items[] = {&m.h.left, &m.h.right, &m.h.rear};
                for (int i = 0; i < 3; ++i) {
                    m.h.uncheck();
                    items[i]->setChecked(true);
                    m.pages.enter();
                    QCoreApplication::processEvents();
                    QVERIFY(m.h.window.grab().save(
                        QStringLiteral("%1/mr-%2-%3").arg(test::outDir("frontsusp"), names[i], suffix)));
                }
            }
            for (const char* kind : {"nascar", "stock"}) {
                Harness h;
                auto* page = new SwayBarPage(h.car, h.boxes, h, &h.window);
                h.add(page);
                h.window.resize(size);
                QVERIFY(h.showActive());
                // The kind is set before enter() so the stock box follows it, and the length box
                // is then focused to picture that kind's view for it.
                h.car.swaybartype = kind;
                page->enter();
                h.boxes.box(Input::SwayBarLength)->setFocus();
                QCoreApplication::processEvents();
                QVERIFY(h.window.grab().save(
                    QStringLiteral("%1/swaybar-%2-%3").arg(test::outDir("frontsusp"), kind, suffix)));
            }
        }
    }
};

VT_GUI_TEST_MAIN(TestMotionRatioSwayBar)
#include "test_motionratio_swaybar.moc"
