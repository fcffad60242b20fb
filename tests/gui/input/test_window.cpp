// The input window: start-up, tabs, menus and the rules of the entry boxes,
// driven with real key and mouse events.
#include <QAction>
#include <QHelpEvent>
#include <QMenuBar>

#include "app/frontrollcenterpage.h"
#include "app/picturelayout.h"
#include "app/simpleinputpage.h"
#include "diagrams/armpictureview.h"
#include "diagrams/diagramwidget.h"
#include "diagrams/drawkit.h"
#include "diagrams/recorder.h"
#include "app/testweightpage.h"
#include "dialogs/cgdialog.h"
#include "dialogs/rrcdialog.h"
#include "inputfixture.h"

using namespace veltrace;

// init only builds the fixture and loads no car, so every box starts at "0"; tests that need data
// load kCompleteCar themselves.
class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<InputFixture> f;

private slots:
    void init() { f = std::make_unique<InputFixture>(); }
    // The no-surprises check runs before reset, while the window still exists.
    void cleanup() {
        VT_CHECK_NO_SURPRISES(*f);
        f.reset();
    }

    // The window starts at 7/8 of the screen on each side, for example 800×600 gives 700×525. At
    // 640×480 it gets the full width and 15/16 of the height (480 × 15/16 = 450). The 640×400 row
    // shows that a width of 640 alone does not pick that case.
    void startupSize_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::newRow("640x480 full width, 15/16 high") << QSize(640, 480) << QSize(640, 450);
        QTest::newRow("800x600 7/8") << QSize(800, 600) << QSize(700, 525);
        QTest::newRow("1024x768 7/8") << QSize(1024, 768) << QSize(896, 672);
        QTest::newRow("1920x1080 7/8") << QSize(1920, 1080) << QSize(1680, 945);
        QTest::newRow("640x400 is not the small screen") << QSize(640, 400) << QSize(560, 350);
    }
    void startupSize() {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        // startupSize is static, so no window or screen is needed for this check.
        QCOMPARE(InputWindow::startupSize(screen), window);
    }

    // Asked for by number before any of its tabs was entered, every box comes
    // with the page that holds it.
    void everyBoxComesWithItsPage() {
        // The boxes are fetched by id before any tab has been entered. Each must already exist, be
        // named "txtinput" plus its id (id 12 is "txtinput12") and sit inside the page pageOf
        // reports.
        for (int i = 0; i < Input::Count; ++i) {
            EntryBox* box = f->box(Input::Id(i));
            QVERIFY2(box, qPrintable(QString::number(i)));
            QCOMPARE(box->objectName(), QStringLiteral("txtinput%1").arg(i));
            QWidget* page = f->window->pageOf(Input::Id(i));
            QVERIFY2(page && page->isAncestorOf(box), qPrintable(QString::number(i)));
        }
    }

    // The window has 16 frames but only 14 tabs, because some tabs switch between frames, as the
    // motion-ratio screens do. At start-up only frame 0 shows.
    void startupState() {
        InputWindow& w = *f->window;
        QCOMPARE(w.windowTitle(), QString("Veltrace ver  4.15"));
        QCOMPARE(w.pos(), QPoint(0, 0));
        QCOMPARE(w.currentTab(), Tab::Instructions);
        QCOMPARE(f->car().swaybartype, std::string("nascar"));
        QCOMPARE(w.tabBar()->count(), 14);
        QCOMPARE(w.tabBar()->tabText(0), QString("Input instructions"));
        QCOMPARE(w.tabBar()->tabData(1).toString(), QString("whlbase"));
        QCOMPARE(w.tabBar()->tabText(13), QString("Spring Rates"));
        QVERIFY(w.tabBar()->usesScrollButtons());
        QVERIFY(w.frame(0)->isVisible());
        for (int i = 1; i < 16; ++i) QVERIFY(!w.frame(i)->isVisible());
        for (int i = 0; i < Input::Count; ++i) QCOMPARE(f->text(i), QString("0"));
        QCOMPARE(w.currentFileLabel()->text(), QString());
    }

    // Every diagram of the input tabs, at every screen size the window
    // starts on: drawn at no less than the smallest scale the drawing tests
    // check (0.55 of its natural size), whole inside its place, its words
    // clear of its lines and of each other and no smaller than the window's
    // own text, at the size and text size it really gets in the window.
    // `view` picks a motion-ratio screen by its menu item, a sway-bar view
    // by the letter of the box that shows it, or the stock bar.
    void diagramInTheWindow_data() {
        // The diagram column is stored as an int and compared as an int against the widget's
        // diagram().
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("diagram");
        QTest::addColumn<QSize>("screen");
        struct Case {
            const char* name;
            Tab tab;
            const char* view;
            Diagram diagram;
        };
        // With 17 cases on each of four screens, this makes 68 rows, each named by its case and
        // size, for example "Fuel 800x600".
        const Case cases[] = {
            {"Wheelbase", Tab::Wheelbase, "", Diagram::Wheelbase},
            {"Tire Centers", Tab::TireCenters, "", Diagram::TireCenters},
            {"Scale Weight", Tab::ScaleWeight, "", Diagram::ScaleWeight},
            {"Center of Gravity", Tab::CenterOfGravity, "", Diagram::CenterOfGravity},
            {"Unsprung Weight", Tab::UnsprungWeight, "", Diagram::UnsprungWeight},
            {"Fuel", Tab::Fuel, "", Diagram::Fuel},
            {"Add Weight", Tab::AddWeight, "", Diagram::AddWeight},
            {"Subtract Weight", Tab::SubtractWeight, "", Diagram::SubtractWeight},
            {"Rear Roll Center", Tab::RearRollCenter, "", Diagram::RearRollCenter},
            {"Motion Ratios left front", Tab::MotionRatios, "mnuleftfront", Diagram::MotionRatioLeftFront},
            {"Motion Ratios right front", Tab::MotionRatios, "mnurightfront", Diagram::MotionRatioRightFront},
            {"Motion Ratios rear", Tab::MotionRatios, "mnurear", Diagram::MotionRatioRear},
            {"Sway Bar stock", Tab::SwayBar, "stock", Diagram::SwayBarStock},
            {"Sway Bar diameters", Tab::SwayBar, "", Diagram::SwayBarDiameters},
            {"Sway Bar length", Tab::SwayBar, "C", Diagram::SwayBarLength},
            {"Sway Bar arm", Tab::SwayBar, "D", Diagram::SwayBarArm},
            {"Spring Rates", Tab::SpringRates, "", Diagram::SpringRates},
        };
        for (QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
            const QString size = QStringLiteral(" %1x%2").arg(screen.width()).arg(screen.height());
            for (const Case& c : cases)
                QTest::newRow(qPrintable(c.name + size)) << c.tab << QString(c.view) << int(c.diagram) << screen;
        }
    }
    void diagramInTheWindow() {
        QFETCH(Tab, tab);
        QFETCH(QString, view);
        QFETCH(int, diagram);
        QFETCH(QSize, screen);
        f->load(kCompleteCar);
        // Shown first in the smallest window, then in this one: a page
        // laid out for little room takes the room it gets later.
        f->window->resize(InputWindow::startupSize(QSize(640, 480)));
        // "stock" switches the car's sway-bar type, so the Sway Bar tab draws the stock bar
        // instead of its default.
        if (view == "stock") f->car().swaybartype = "stock";
        // A motion-ratio view is picked by clearing every menu check and checking its item before
        // the tab is selected, so that the tab opens on that screen.
        if (view.startsWith("mnu")) {
            f->window->mnuuncheck();
            f->window->menuItem(view)->setChecked(true);
        }
        f->window->selectTab(tab);
        // A one-letter view focuses that sway-bar box: 'C' - 'A' = 2, the third box of the group,
        // whose focus makes the tab show its own diagram.
        if (view.size() == 1)
            f->box(inputsOf(InputGroup::SwayBar)[view[0].unicode() - 'A'])
                ->setFocus(Qt::OtherFocusReason);
        // Pending layout and focus events are run before the resize and again after it, so the
        // widgets are measured at their final size.
        QCoreApplication::processEvents();
        f->window->resize(InputWindow::startupSize(screen));
        QCoreApplication::processEvents();
        QCOMPARE(f->window->currentTab(), tab);
        // Counts the visible diagram widgets; exactly one must be found, so a hidden duplicate
        // cannot pass in its place.
        int seen = 0;
        for (DiagramWidget* w : f->window->findChildren<DiagramWidget*>()) {
            if (!w->isVisible()) continue;
            ++seen;
            QCOMPARE(int(w->diagram()), diagram);
            // The natural size is fitted inside the widget keeping its aspect, and the scale is
            // the fitted width over the natural width: a diagram 400 wide fitted into 300 is at
            // 0.75.
            const QSizeF natural = aspect(w->diagram());
            const QRectF place = fittedRect(QRectF(w->rect()), natural);
            const qreal scale = place.width() / natural.width();
            const QString what = QStringLiteral("%1 at %2 (%3x%4)")
                                     .arg(diagramName(w->diagram()))
                                     .arg(scale, 0, 'f', 2)
                                     .arg(w->width())
                                     .arg(w->height());
            QVERIFY2(scale >= 0.55, qPrintable(what));
            // The diagram is painted into a recorder that keeps the words and lines. The painter
            // is closed in its own scope, so painting has ended before the recording is read.
            draw::Recorder drawing(w->size());
            {
                QPainter p(&drawing);
                paintDiagram(p, QRectF(w->rect()), w->diagram(), draw::smallestTextOf(w));
            }
            // At least two words are required, so that a diagram drawing nothing cannot pass the
            // clash and size checks.
            QVERIFY2(drawing.texts().size() >= 2, qPrintable(what));
            // The clearance allowed between words and lines shrinks with the scale: 1.5 pixels at
            // full size and 0.825 at 0.55.
            const QStringList found = draw::clashes(drawing, 1.5 * scale);
            QVERIFY2(found.isEmpty(), qPrintable(what + u'\n' + found.join(u'\n')));
            // Whole, and as large as the same words in the window's font
            // (less a pixel for rounding).
            const QFontMetricsF window(w->font());
            for (const draw::DrawnText& t : drawing.texts()) {
                const QString word = what + QStringLiteral(": '%1'").arg(t.text);
                // Each word must lie inside the fitted area, with half a pixel of slack on each
                // side.
                QVERIFY2(place.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.box), qPrintable(word + " cut off"));
                QVERIFY2(t.box.height() >= window.tightBoundingRect(t.text).height() - 1,
                         qPrintable(word + " smaller than the window's text"));
            }
        }
        QCOMPARE(seen, 1);
        // A large window has the room for the rows under the diagram.
        if (screen.height() >= 1024)
            for (PictureLayout* l : f->window->findChildren<PictureLayout*>())
                QVERIFY2(!l->isVisible() || !l->isNarrow(), "rows beside the diagram in a large window");
        // What makes room for the diagram keeps the words around it whole.
        for (QLabel* l : f->window->findChildren<QLabel*>()) {
            // Every visible wrapping label must be at least as tall as its wrapped text needs at
            // its current width.
            if (!l->isVisible() || !l->wordWrap()) continue;
            QVERIFY2(l->height() >= l->heightForWidth(l->width()),
                     qPrintable(QStringLiteral("'%1' %2 high, needs %3")
                                    .arg(l->text())
                                    .arg(l->height())
                                    .arg(l->heightForWidth(l->width()))));
        }
    }

    // The A-arm pictures of the twelve Front Roll Center screens, both
    // styles: one size on every screen, whole, clear and as large in their
    // words as the window's text.
    void armPictureInTheWindow_data() {
        // Eight rows: the four start-up screens, each in GM and Ford style, named for example
        // "Ford 800x600".
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("ford");
        for (QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)})
            for (bool ford : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3")
                                             .arg(ford ? "Ford" : "GM")
                                             .arg(screen.width())
                                             .arg(screen.height())))
                    << screen << ford;
    }
    void armPictureInTheWindow() {
        QFETCH(QSize, screen);
        QFETCH(bool, ford);
        f->load(kCompleteCar);
        // The window is sized for the screen before the tab is entered, and both questions that
        // Front Roll Center asks on entry are answered ahead.
        f->window->resize(InputWindow::startupSize(screen));
        f->answer({Answer::Cancel, Answer::No});  // no import, no worksheets
        f->window->selectTab(Tab::FrontRollCenter);
        FrontRollCenterPage* page = f->window->frontRollCenterPage();
        page->setFordChecked(ford);
        QCoreApplication::processEvents();
        ArmPictureView* view = page->pictureView();
        // The picture size seen on screen 1 is kept, and every later screen must draw at exactly
        // that size.
        QSize first;
        // page->screen() must match the loop count, so next() has to advance exactly one screen
        // each time; it is not called after screen 12.
        for (int m = 1; m <= 12; ++m) {
            QCOMPARE(page->screen(), m);
            QVERIFY(view->isDrawn());
            const QString what = QStringLiteral("screen %1 (%2x%3)").arg(m).arg(view->width()).arg(view->height());
            if (m == 1) first = view->pictureRect().size();
            QCOMPARE(view->pictureRect().size(), first);
            // The scale is measured against the fixed natural size of the arm pictures, with the
            // same 0.55 floor as the other diagrams.
            const qreal scale = view->pictureRect().width() / qreal(kArmPictureSize.width());
            QVERIFY2(scale >= 0.55, qPrintable(what));
            draw::Recorder drawing(view->size());
            {
                QPainter p(&drawing);
                // The whole view is rendered into the recorder, and then every word is checked
                // against the picture rectangle, not the view.
                view->render(&p);
            }
            const QStringList found = draw::clashes(drawing, 1.5 * scale);
            QVERIFY2(found.isEmpty(), qPrintable(what + u'\n' + found.join(u'\n')));
            const QFontMetricsF window(view->font());
            for (const draw::DrawnText& t : drawing.texts()) {
                const QString word = what + QStringLiteral(": '%1'").arg(t.text);
                QVERIFY2(QRectF(view->pictureRect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.box),
                         qPrintable(word + " cut off"));
                QVERIFY2(t.box.height() >= window.tightBoundingRect(t.text).height() - 1,
                         qPrintable(word + " smaller than the window's text"));
            }
            if (m < 12) page->next();
            QCoreApplication::processEvents();
        }
    }

    // changefrm copies the hidden window's captions in screen order.
    void armCaptions() {
        // The captions window is never shown; changefrm reads its labels while hidden.
        FrcLabels labels;
        const ArmLabels a = labels.changefrm();
        QVERIFY(!labels.isVisible());
        QCOMPARE(a[0], QString("Distance from the rear pivot of the left upper A-arm to the chassis centerline."));
        QCOMPARE(a[5], QString("Height of the top left ball joint when the car is resting on its tires."));
        QCOMPARE(a[29], QString("Distance from the ball joint of the right lower A-arm to the chassis centerline."));
        // The two named labels fit three captions per screen in screen order: screen 12 box C is
        // (12 - 1) × 3 + 2 = 35, and the unnumbered B label matches index 1.
        QCOMPARE(labels.findChild<QLabel*>("lblfrcdescription12C")->text(), a[35]);
        QCOMPARE(labels.findChild<QLabel*>("lblfrcdescriptionB")->text(), a[1]);
    }

    void clearButtons_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<InputGroup>("boxes");
        QTest::newRow("wheelbase") << Tab::Wheelbase << "btncancel0" << InputGroup::Wheelbase;
        QTest::newRow("tire centers")
            << Tab::TireCenters << "btncancel1" << InputGroup::TireCenters;
        QTest::newRow("center of gravity")
            << Tab::CenterOfGravity << "btncancel2" << InputGroup::CenterOfGravity;
        QTest::newRow("scale weight")
            << Tab::ScaleWeight << "btncancel3" << InputGroup::ScaleWeight;
        QTest::newRow("unsprung") << Tab::UnsprungWeight << "btncancel4"
                                  << InputGroup::UnsprungWeight;
        QTest::newRow("rear roll center")
            << Tab::RearRollCenter << "btncancel9" << InputGroup::RearRollCenter;
        QTest::newRow("spring rates")
            << Tab::SpringRates << "btncancel14" << InputGroup::SpringRates;
    }
    // Clear writes "0" into its own boxes and touches nothing else.
    void clearButtons() {
        QFETCH(Tab, tab);
        QFETCH(QString, button);
        QFETCH(InputGroup, boxes);
        // The complete car is loaded so that every box holds a value and a cleared box can be told
        // apart from one left alone.
        f->load(kCompleteCar);
        f->window->selectTab(tab);
        QList<QString> before;
        // A snapshot of every box before the click; afterwards boxes outside the button's group
        // must be unchanged and those inside must read "0".
        for (int i = 0; i < Input::Count; ++i) before << f->text(i);
        QTest::mouseClick(f->child(button.toUtf8()), Qt::LeftButton);
        for (int i = 0; i < Input::Count; ++i)
            QCOMPARE(f->text(i), inputsOf(boxes).contains(i) ? QString("0") : before[i]);
        QCOMPARE(f->window->currentTab(), tab);
    }

    // The top-level captions carry their & mnemonics, and each item below is found by object name
    // and checked by caption.
    void menuCaptions() {
        QStringList top;
        for (QAction* a : f->window->menuBar()->actions()) top << a->text();
        QCOMPARE(top, QStringList({"&File", "&Car Info", "&Weight", "&Suspension", "&Analysis"}));
        const std::pair<const char*, const char*> items[] = {
            {"mnunew", "&New"}, {"mnuopen", "&Open"}, {"mnusave", "&Save"}, {"mnuexit", "E&xit"},
            {"mnufuel", "fuel"}, {"mnufrntrollcenter", "Front Roll Center"},
            {"mnuleftfront", "Left Front"}, {"mnujacksweight", "Jacks Weight"},
            {"mnususpensiontravel", "Suspension Travel"}};
        for (const auto& [name, text] : items) QCOMPARE(f->window->menuItem(name)->text(), QString(text));
    }

    // Each tab shows exactly its frame, enabled, and checks its menu item.
    void enteringTabs_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("item");
        QTest::addColumn<Input::Id>("focusBox");
        QTest::newRow("wheelbase") << Tab::Wheelbase << "frmwheelbase"
                                   << "mnuwheelbase" << Input::Wheelbase;
        QTest::newRow("tire centers") << Tab::TireCenters << "frmtirecenters"
                                      << "mnutirecenters" << Input::TireCenterRF;
        QTest::newRow("scale weight") << Tab::ScaleWeight << "frmscaleweight"
                                      << "mnuscaleweight" << Input::ScaleLF;
        QTest::newRow("center of gravity") << Tab::CenterOfGravity << "frmcenterofgravity"
                                           << "mnucenterofgravity" << Input::TotalWeight;
        QTest::newRow("unsprung weight") << Tab::UnsprungWeight << "frmunsprungweight"
                                         << "mnuunsprungweight" << Input::UnsprungLF;
        QTest::newRow("fuel") << Tab::Fuel << "frmfuel" << "mnufuel" << Input::FuelToAxle;
        QTest::newRow("add weight") << Tab::AddWeight << "frmaddweight"
                                    << "mnuaddweight" << Input::AddToRightRear;
        QTest::newRow("subtract weight") << Tab::SubtractWeight << "frmsubtractweight"
                                         << "mnusubtractweight" << Input::SubToRightRear;
        QTest::newRow("rear roll center") << Tab::RearRollCenter << "frmrearrollcenter"
                                          << "mnurearrollcenter" << Input::PanhardAxleHeight;
        QTest::newRow("spring rates") << Tab::SpringRates << "frmspringrates"
                                      << "mnuspringrates" << Input::SpringLF;
    }
    void enteringTabs() {
        QFETCH(Tab, tab);
        QFETCH(QString, frame);
        QFETCH(QString, item);
        QFETCH(Input::Id, focusBox);
        // The tab bar index is set directly, as a click would, rather than through selectTab, so
        // the tab bar's own change path is what gets tested.
        f->window->tabBar()->setCurrentIndex(stripIndex(tab));  // as a click does
        int visible = 0;
        // Each of the 16 frames must be visible and enabled only if it is the tab's frame, and
        // exactly one may be visible.
        for (int i = 0; i < 16; ++i) {
            QWidget* fr = f->window->frame(i);
            const bool mine = fr->objectName() == frame;
            QCOMPARE(fr->isVisible(), mine);
            QCOMPARE(fr->isEnabled(), mine);
            visible += fr->isVisible();
        }
        QCOMPARE(visible, 1);
        // Among checkable actions, only the tab's own item may be checked.
        for (QAction* a : f->window->findChildren<QAction*>())
            if (a->isCheckable()) QCOMPARE(a->isChecked(), a->objectName() == item);
        QCOMPARE(f->focus(), f->box(focusBox));
        QVERIFY(f->box(focusBox)->isHighlighted());
    }

    // A menu item selects its tab; its own click never toggles the mark.
    void menuItemSelectsTab() {
        // A checkable QAction flips its mark on trigger, so the second trigger checks that the
        // window keeps the fuel item checked.
        QAction* fuel = f->window->menuItem("mnufuel");
        fuel->trigger();
        QCOMPARE(f->window->currentTab(), Tab::Fuel);
        QVERIFY(fuel->isChecked());
        fuel->trigger();  // again, on the shown tab
        QVERIFY(fuel->isChecked());
        // Weight transfer and car summary open the analysis window: mnuweighttransfer is left
        // unchecked, and both openings are recorded with true, in order.
        f->window->menuItem("mnuweighttransfer")->trigger();
        QVERIFY(!f->window->menuItem("mnuweighttransfer")->isChecked());
        f->window->menuItem("mnucarsummary")->trigger();
        QCOMPARE(f->analysisOpened,
                 (std::vector<std::pair<AnalysisTab, bool>>{{AnalysisTab::WeightTransfer, true},
                                                            {AnalysisTab::CarSummary, true}}));
    }

    void rearMenuShowsRearScreen() {
        // The rear item shows frame 13, not 11, within the same Motion Ratios tab, checks only
        // itself and focuses the rear spring box.
        f->window->menuItem("mnurear")->trigger();
        QCOMPARE(f->window->currentTab(), Tab::MotionRatios);
        QVERIFY(f->window->frame(13)->isVisible());
        QVERIFY(!f->window->frame(11)->isVisible());
        for (QAction* a : f->window->findChildren<QAction*>())
            if (a->isCheckable()) QCOMPARE(a->isChecked(), a->objectName() == "mnurear");
        QCOMPARE(f->focus(), f->box(Input::LRSpringToCenterline));
    }

    // Selecting the shown tab from code runs its handler again.
    void reselectingRunsHandler() {
        // Only the four scale weights are loaded. Entering the tab computes the total 800 + 850 +
        // 750 + 800 = 3200 and the front 800 + 850 = 1650.
        f->load({{Input::ScaleRF, "800"},
                 {Input::ScaleLF, "850"},
                 {Input::ScaleRR, "750"},
                 {Input::ScaleLR, "800"}});
        f->window->selectTab(Tab::CenterOfGravity);
        QCOMPARE(f->text(Input::TotalWeight), QString("3200"));
        QCOMPARE(f->text(Input::FrontWeightLevel), QString("1650"));
        f->set(Input::TotalWeight, "1");
        f->set(Input::ScaleRR, "0");
        // With one scale at 0, the handler writes 0 to both boxes instead of the partial sum 2450,
        // and it overwrites the 1 typed into the total.
        f->window->selectTab(Tab::CenterOfGravity);
        QCOMPARE(f->text(Input::TotalWeight), QString("0"));
        QCOMPARE(f->text(Input::FrontWeightLevel), QString("0"));
        // So does a click on the shown tab.
        f->set(Input::ScaleRR, "750");
        QTabBar* bar = f->window->tabBar();
        // Clicks the tab already shown, at strip index 4; the handler must still run and restore
        // 3200.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
        QCOMPARE(f->window->currentTab(), Tab::CenterOfGravity);
        QCOMPARE(f->text(Input::TotalWeight), QString("3200"));
    }

    // Enter leads to the next box, to the page's Apply, or on Fuel to the Alcohol box. Each row
    // name gives the id of the box it starts from.
    void enterMovesFocus_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<Input::Id>("box");
        QTest::addColumn<QString>("target");
        QTest::newRow("0 Apply") << Tab::Wheelbase << Input::Wheelbase << "btnapply0";
        QTest::newRow("1 next box") << Tab::TireCenters << Input::TireCenterRF << "txtinput2";
        QTest::newRow("4 Apply") << Tab::TireCenters << Input::TireCenterLR << "btnapply1";
        QTest::newRow("9 Apply") << Tab::CenterOfGravity << Input::FrontWeightLifted << "btnapply2";
        QTest::newRow("11 right rear") << Tab::ScaleWeight << Input::ScaleLF << "txtinput12";
        QTest::newRow("13 Apply") << Tab::ScaleWeight << Input::ScaleLR << "btnapply3";
        QTest::newRow("17 Apply") << Tab::UnsprungWeight << Input::UnsprungLR << "btnapply4";
        QTest::newRow("21 Alcohol") << Tab::Fuel << Input::FuelGallons << "chkalcohol";
        QTest::newRow("25 Apply") << Tab::AddWeight << Input::AddAmount << "btnapply6";
        QTest::newRow("29 Apply") << Tab::SubtractWeight << Input::SubAmount << "btnapply7";
        QTest::newRow("31 Apply") << Tab::RearRollCenter << Input::PanhardFrameHeight
                                  << "btnapply8";
        QTest::newRow("51 Apply") << Tab::SpringRates << Input::SpringLR << "btnapply11";
    }
    void enterMovesFocus() {
        QFETCH(Tab, tab);
        QFETCH(Input::Id, box);
        QFETCH(QString, target);
        // The value is set before the tab is entered, and the focus is then given by mouse. Return
        // must move the focus without changing the "7".
        f->set(box, "7");
        f->window->selectTab(tab);
        f->box(box)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f->box(box), Qt::Key_Return);
        QVERIFY(f->focus());
        QCOMPARE(f->focus()->objectName(), target);
        QCOMPARE(f->text(box), QString("7"));  // passing through keeps the value
    }

    void tabOrder() {
        // Scale Weight starts its focus in box 11, and Tab then visits 10, 13 and 12, an order
        // that does not follow the ids.
        f->window->selectTab(Tab::ScaleWeight);
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            seen << f->focus()->objectName();
            QTest::keyClick(f->focus(), Qt::Key_Tab);
        }
        QCOMPARE(seen, QStringList({"txtinput11", "txtinput10", "txtinput13", "txtinput12"}));
        f->window->selectTab(Tab::TireCenters);
        // Starting from box 2 on Tire Centers, Tab goes through 3 and 4 and then comes back to 1.
        f->box(Input::TireCenterLF)->setFocus(Qt::TabFocusReason);
        seen.clear();
        for (int i = 0; i < 4; ++i) {
            seen << f->focus()->objectName();
            QTest::keyClick(f->focus(), Qt::Key_Tab);
        }
        QCOMPARE(seen, QStringList({"txtinput2", "txtinput3", "txtinput4", "txtinput1"}));
    }

    // F1 to F3 leave a highlighted box alone.
    void functionKeysKeepBox() {
        // Both function keys ask a question (answered No). The box must keep both its value and
        // its highlight, so the next typing still replaces 1250.
        f->set(Input::Wheelbase, "1250");
        f->window->selectTab(Tab::Wheelbase);
        QVERIFY(f->box(Input::Wheelbase)->isHighlighted());
        f->answer({Answer::No, Answer::No});  // the window's questions
        QTest::keyClick(f->box(Input::Wheelbase), Qt::Key_F3);
        QTest::keyClick(f->box(Input::Wheelbase), Qt::Key_F1);
        QCOMPARE(f->text(Input::Wheelbase), QString("1250"));
        QVERIFY(f->box(Input::Wheelbase)->isHighlighted());
    }

    // The window's rule runs on key release, wherever the focus is.
    void functionKeysAsk() {
        f->window->selectTab(Tab::Wheelbase);
        f->answer({Answer::No, Answer::No, Answer::No});
        // F1 asks about worksheets and F2 about printing help. F3, pressed here on the Apply
        // button, asks about printing the screen.
        QTest::keyClick(f->box(Input::Wheelbase), Qt::Key_F1);
        QCOMPARE(f->platform.shown.back(), msg::askWorksheets);
        QTest::keyClick(f->box(Input::Wheelbase), Qt::Key_F2);
        QCOMPARE(f->platform.shown.back(), msg::askHelpPrint);
        QTest::keyClick(f->child("btnapply0"), Qt::Key_F3);
        QCOMPARE(f->platform.shown.back(), msg::askScreenPrint);
        // The log shows that the screen was captured before the F3 question was asked. There are
        // exactly three messages, and since every answer is No, nothing is printed.
        QCOMPARE(f->platform.log.back(), std::string("message:Inquiry"));
        QCOMPARE(f->platform.log.at(f->platform.log.size() - 2), std::string("capture"));
        QCOMPARE(f->platform.shown.size(), size_t(3));
        QVERIFY(f->platform.scriptedPrinter().documents.empty());
    }

    void tireCenterQuestion_data() {
        QTest::addColumn<Input::Id>("amountBox");
        QTest::newRow("fuel") << Input::FuelGallons;
        QTest::newRow("added weight") << Input::AddAmount;
        QTest::newRow("removed weight") << Input::SubAmount;
    }
    // No: the focus goes to Apply, nothing changes. Yes: every amount is 0.
    void tireCenterQuestion() {
        QFETCH(Input::Id, amountBox);
        f->load(kCompleteCar);
        // cgpos[1] is set nonzero and 10 goes into one amount box, so that entering Tire Centers
        // finds something applied and asks "Please Read".
        f->car().cgpos[1] = 18;
        f->set(amountBox, "10");
        f->answer({Answer::No});
        f->window->selectTab(Tab::TireCenters);
        QCOMPARE(f->titles(), std::vector<std::string>{"Please Read"});
        QCOMPARE(f->focus()->objectName(), QString("btnapply1"));
        QCOMPARE(f->text(amountBox), QString("10"));
        // Yes is queued before the focus moves. A mouse focus on a tire-centre box asks again (a
        // second title), zeroes all twelve amount boxes and keeps the focus there.
        f->answer({Answer::Yes});
        f->box(Input::TireCenterLF)->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f->titles().size(), size_t(2));
        QCOMPARE(f->focus(), f->box(Input::TireCenterLF));
        for (InputGroup g : {InputGroup::Fuel, InputGroup::AddWeight, InputGroup::SubtractWeight})
            for (int k = 0; k < 4; ++k) QCOMPARE(f->text(inputsOf(g)[k]), QString("0"));
        f->box(Input::TireCenterRR)
            ->setFocus(Qt::MouseFocusReason);  // nothing applied now: no question
        QCOMPARE(f->titles().size(), size_t(2));
    }

    // The title bar asks Exit's question once; No ends the program.
    void titleBarCloseAsksFirst() {
        // The No answer is queued before close: the program ends once, and the exit-save question
        // is the only message shown.
        f->answer({Answer::No});
        f->window->close();
        QCOMPARE(f->ended, 1);
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::exitSave});
    }

    // A value longer than its box, written by the program into a box the
    // user is not in, shows its first digits; the tooltip holds all of it.
    void longValueShowsItsStart() {
        InputWindow& w = *f->window;
        w.selectTab(Tab::CenterOfGravity);  // the focus goes to box A
        // The value is written by the program into box C while the focus stays in box A.
        f->set(Input::FrontWeightLifted, "1436.8285780648");
        EntryBox* box = f->box(Input::FrontWeightLifted);
        // The text must be wider than the box, and the cursor at 0 keeps its first digits in view.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        QCOMPARE(box->cursorPosition(), 0);
        // A tooltip event is sent at a point inside the box, and the tooltip must then hold the
        // whole value.
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &hover);
        QCOMPARE(box->toolTip(), QString("1436.8285780648"));
    }

    // The typical road from the first tab to the rear roll center dialog, typed.
    void typicalRoad() {
        InputWindow& w = *f->window;
        auto type = [&](const char* keys) { QTest::keyClicks(f->focus(), keys); };
        auto enter = [&] { QTest::keyClick(f->focus(), Qt::Key_Return); };
        auto click = [&](const char* name) { QTest::mouseClick(f->child(name), Qt::LeftButton); };

        // Index 1 is the Wheelbase tab. It is set first, and selectTab then reruns the handler
        // after 1250 is written, so that 1250 is highlighted.
        w.tabBar()->setCurrentIndex(1);
        f->set(Input::Wheelbase, "1250");
        w.selectTab(Tab::Wheelbase);
        type("100");  // replaces the highlighted 1250
        QCOMPARE(f->text(Input::Wheelbase), QString("100"));
        // The first Enter moves the focus to Apply, and the click moves on to Tire Centers with
        // its first box focused.
        enter();
        click("btnapply0");
        QCOMPARE(w.currentTab(), Tab::TireCenters);
        QCOMPARE(f->focus(), f->box(Input::TireCenterRF));
        type("3-0a");  // the minus sign and the letter are discarded
        enter();
        type("30"), enter(), type("30"), enter();
        // Enter on an untouched box D leaves it at "0" and goes to Apply, so D is focused by mouse
        // and typed before Apply is clicked.
        enter();  // box D: Enter without typing
        QCOMPARE(f->focus()->objectName(), QString("btnapply1"));
        QCOMPARE(f->text(Input::TireCenterLR), QString("0"));
        f->box(Input::TireCenterLR)->setFocus(Qt::MouseFocusReason);
        type("30");
        click("btnapply1");
        for (Wheel w : kWheels) QCOMPARE(f->text(tireCenter(w)), QString("30"));

        QCOMPARE(w.currentTab(), Tab::ScaleWeight);
        // Enter goes from box 11 to 12 and on in the order tested in tabOrder. RF gets its value
        // last, by mouse focus, giving CG totals of 3200 and 1650 (800 + 850).
        type("850"), enter(), type("750"), enter(), type("800"), enter();
        f->box(Input::ScaleRF)->setFocus(Qt::MouseFocusReason);
        type("800");
        click("btnapply3");
        QCOMPARE(w.currentTab(), Tab::CenterOfGravity);
        QCOMPARE(f->text(Input::TotalWeight), QString("3200"));
        QCOMPARE(f->text(Input::FrontWeightLevel), QString("1650"));
        // Three Enters pass through the total, set the rolling radius and pass the front weight,
        // and each keeps its value.
        enter();
        type("13"), enter(), enter();
        QCOMPARE(f->text(Input::RollingRadius), QString("13"));
        QCOMPARE(f->text(Input::FrontWeightLevel),
                 QString("1650"));  // passing through with Enter keeps it
        f->box(Input::FrontWeightLevel)->setFocus(Qt::MouseFocusReason);
        type("1650"), enter(), type("10"), enter(), type("1666"), enter();
        QCOMPARE(f->text(Input::TotalWeight), QString("3200"));
        f->box(Input::TotalWeight)->setFocus(Qt::MouseFocusReason);
        type("3200");
        click("btnapply2");
        // The CG Apply opens a dialog and disables the window until Okay is pressed, which then
        // moves on to Unsprung Weight.
        QVERIFY(w.cgDialog());
        QVERIFY(!w.isEnabled());
        QTest::mouseClick(w.cgDialog()->okayButton(), Qt::LeftButton);
        QVERIFY(w.isEnabled());
        QCOMPARE(w.currentTab(), Tab::UnsprungWeight);

        type("90"), enter(), type("120"), enter(), type("120"), enter();
        f->box(Input::UnsprungRF)->setFocus(Qt::MouseFocusReason);
        type("90");
        click("btnapply4");
        QCOMPARE(w.currentTab(), Tab::Fuel);
        // Fuel opens on Pump Gas because the car has no fuel type, and Apply with no gallons
        // leaves RF at 800.
        QVERIFY(f->child<QCheckBox>("chkpump")->isChecked());
        click("btnapply5");  // no fuel: the scale weights stay
        QCOMPARE(w.currentTab(), Tab::AddWeight);
        QCOMPARE(f->text(Input::ScaleRF), QString("800"));

        // The behind-axle box is checked before the typing, and the sign is applied when the focus
        // leaves: 30 becomes -30, and unchecking gives 30 again.
        QTest::mouseClick(f->window->addWeightPage()->behindAxleBox(), Qt::LeftButton);
        f->box(Input::AddToRearAxle)->setFocus(Qt::MouseFocusReason);
        type("30");
        f->box(Input::AddHeight)->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f->text(Input::AddToRearAxle), QString("-30"));
        QTest::mouseClick(f->window->addWeightPage()->behindAxleBox(), Qt::LeftButton);
        QCOMPARE(f->text(Input::AddToRearAxle), QString("30"));
        click("btnapply6");
        QCOMPARE(w.currentTab(), Tab::SubtractWeight);
        f->answer({Answer::Cancel, Answer::No});  // the A-arm import offer
        click("btnapply7");
        QCOMPARE(w.currentTab(), Tab::FrontRollCenter);
        // Entering Front Roll Center shows two "Helpful Hint" messages.
        QCOMPARE(f->titles(), (std::vector<std::string>{"Helpful Hint", "Helpful Hint"}));

        // The menu item jumps straight to Rear Roll Center, with the focus on the first Panhard
        // height box.
        w.menuItem("mnurearrollcenter")->trigger();
        QCOMPARE(f->focus(), f->box(Input::PanhardAxleHeight));
        type("11"), enter(), type("14"), enter();
        QCOMPARE(f->focus()->objectName(), QString("btnapply8"));
        // The first Enter after 14 moves to Apply, and this second Enter presses it.
        QTest::keyClick(f->focus(), Qt::Key_Return);  // a second Enter presses Apply
        QVERIFY(w.rrcDialog());
        // The dialog's 12.5 equals the mean of the two typed heights, 11 and 14.
        QCOMPARE(w.rrcDialog()->height()->text(), QString("12.5"));
        QVERIFY(!w.isEnabled());
        // Return on Okay closes the dialog, enables the window again, moves on to Motion Ratios
        // and stores 12.5 in the car's roll centres.
        QTest::keyClick(w.rrcDialog()->okayButton(), Qt::Key_Return);
        QVERIFY(w.isEnabled());
        QCOMPARE(w.currentTab(), Tab::MotionRatios);
        QCOMPARE(f->car().rollcenters[1][1], 12.5);
    }
};

// Q_OBJECT is in this .cpp, so its moc file is included below for the test class to link.
VT_GUI_TEST_MAIN(WindowTest)
#include "test_window.moc"
