// The program around the two windows: start-up, handing over to the analysis
// window and getting the input window back, also after a title-bar close.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QScreen>
#include <QLabel>
#include <QTemporaryDir>

#include "analysis/analysiswindow.h"
#include "app/frontrollcenterpage.h"
#include "app/testweightpage.h"
#include "cardata/carfile.h"
#include "app/program.h"
#include "dialogs/wrdialog.h"
#include "print/printscreenwindow.h"
#include "print/screenprinter.h"
#include "widgets/entrybox.h"
#include "widgets/fittext.h"
#include "inputfixture.h"

using namespace veltrace;

class ProgramTest : public QObject {
    Q_OBJECT
    ScriptedPlatform platform;
    std::unique_ptr<Program> program;

    AnalysisWindow* analysis() { return static_cast<AnalysisWindow*>(program->analysisWindow()); }

private slots:
    void init() {
        platform = {};
        program = std::make_unique<Program>(platform);
        program->start(QSize(1024, 768));
    }
    void cleanup() {
        QCOMPARE(platform.unanswered, 0);
        program.reset();
    }

    void startsOnTabOne() {
        InputWindow& w = program->input();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Veltrace ver  4.15"));
        QCOMPARE(w.currentTab(), Tab::Instructions);
        QCOMPARE(w.size(), QSize(896, 672));
        QVERIFY(!program->analysisWindow());
    }

    // The first paint shows the instructions page alone; the other pages
    // are built right after it, with no tab entered.
    void pagesFollowTheFirstPaint() {
        InputWindow& w = program->input();
        auto built = [&w] {
            for (int i = 0; i < kInputCount; ++i)
                if (!w.findChild<EntryBox*>(QStringLiteral("txtinput%1").arg(i))) return false;
            return true;
        };
        QVERIFY(w.findChildren<EntryBox*>().isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(built());
        QCOMPARE(w.currentTab(), Tab::Instructions);
    }

    // A file opened at start is read before the first paint: the pages it
    // sets are built then and show it.
    void openBeforeTheFirstPaint() {
        QTemporaryDir dir;
        const QString path = dir.filePath("car.qbx");
        CarData car;
        car.inputs[Input::AddToRearAxle] = -30;
        car.arm(0) = 4.5;
        QVERIFY(writeCarFile(QFile::encodeName(path).toStdString(), car));
        InputWindow& w = program->input();
        QVERIFY(w.files().openPath(path));
        QVERIFY(w.findChild<EntryBox*>(QStringLiteral("txtinput%1").arg(Input::AddToRearAxle)));
        QVERIFY(w.addWeightPage()->behindAxleBox()->isChecked());
        QCOMPARE(w.frontRollCenterPage()->boxA()->text(), QString("4.5"));
        QCOMPARE(w.boxes().box(Input::AddToRearAxle)->text(), QString("-30"));
    }

    // The menu opener hides and disables the input window; Back brings it back.
    void menuOpensAndBackReturns() {
        InputWindow& w = program->input();
        w.menuItem("mnucarsummary")->trigger();
        QVERIFY(analysis());
        QVERIFY(analysis()->isVisible());
        QCOMPARE(analysis()->currentTab(), AnalysisTab::CarSummary);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.isEnabled());
        QPointer<AnalysisWindow> first = analysis();
        analysis()->findChild<QAction*>("back")->trigger();
        QVERIFY(w.isVisible());
        QVERIFY(w.isEnabled());
        QVERIFY(!first->isVisible());
        w.menuItem("mnucrossweight")->trigger();
        QCOMPARE(analysis(), first.data());  // the same window again
        QCOMPARE(analysis()->currentTab(), AnalysisTab::CrossWeight);
        analysis()->findChild<QAction*>("back")->trigger();
        w.menuItem("mnususpensiontravel")->trigger();
        QCOMPARE(analysis(), first.data());
        QCOMPARE(analysis()->currentTab(), AnalysisTab::SuspensionTravel);
        QVERIFY(analysis()->findChild<QWidget*>("frmsuspensiontravel")->isVisible());
    }

    // Closing it from its title bar must not leave the program without a window.
    void titleBarCloseBringsInputBack() {
        InputWindow& w = program->input();
        w.menuItem("mnujacksweight")->trigger();
        QPointer<AnalysisWindow> a = analysis();
        a->close();
        QTRY_VERIFY(!a);
        QVERIFY(!program->analysisWindow());
        QVERIFY(w.isVisible());
        QVERIFY(w.isEnabled());
        w.menuItem("mnuweighttransfer")->trigger();  // made anew
        QVERIFY(analysis());
        QCOMPARE(analysis()->currentTab(), AnalysisTab::WeightTransfer);
    }

    void wheelRateOkayOpensTabOne() {
        InputWindow& w = program->input();
        for (const auto& [i, t] : kCompleteCar) w.inputs().setText(i, t);
        w.selectTab(Tab::SpringRates);
        QTest::mouseClick(w.findChild<QPushButton*>("btnapply11"), Qt::LeftButton);
        QVERIFY(w.wrDialog());
        QTest::mouseClick(w.wrDialog()->okayButton(), Qt::LeftButton);
        QVERIFY(analysis());
        QVERIFY(analysis()->isVisible());
        QCOMPARE(analysis()->currentTab(), AnalysisTab::Instructions);
        QVERIFY(!w.isVisible());
    }

    // Open names the file in both windows and clears the analysis boxes;
    // Save names it in the input window only.
    void openAndSaveLabels() {
        QTemporaryDir dir;
        const QString path = dir.filePath("car.qbx");
        InputWindow& w = program->input();
        w.menuItem("mnuweighttransfer")->trigger();
        analysis()->box(AnalysisBox::CornerTime)->setText("12");
        analysis()->findChild<QAction*>("back")->trigger();
        platform.files = {path};
        w.menuItem("mnusave")->trigger();
        QCOMPARE(w.currentFileLabel()->text(), path);
        QCOMPARE(analysis()->findChild<QLabel*>("lblcurrentfile")->text(), QString());
        platform.files = {path};
        w.menuItem("mnuopen")->trigger();
        QCOMPARE(analysis()->findChild<QLabel*>("lblcurrentfile")->text(), path);
        QCOMPARE(analysis()->box(AnalysisBox::CornerTime)->text(), QString("0"));
        QVERIFY(!analysis()->isVisible());
    }

    // New and Open touch the analysis window: it is made, hidden, if needed.
    // F3 in either window prints through the same printscreen window, so a
    // second capture comes up at page size, not maximized again.
    void oneScreenPrintWindowForBoth() {
        InputWindow& w = program->input();
        platform.answers = {Answer::Yes};
        w.functionKey(Qt::Key_F3);
        PrintScreenWindow* shared = w.screenPrinter().window();
        QVERIFY(shared);
        QCOMPARE(platform.scriptedPrinter().printedImages.size(), size_t(1));

        w.menuItem("mnucarsummary")->trigger();
        platform.answers = {Answer::Yes};
        QTest::keyClick(analysis(), Qt::Key_F3);
        QCOMPARE(platform.scriptedPrinter().printedImages.size(), size_t(2));
        int printScreens = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<PrintScreenWindow*>(top)) ++printScreens;
        QCOMPARE(printScreens, 1);
        QVERIFY(!shared->isMaximized());
        QVERIFY(!shared->isVisible());
    }

    // Exit ends the program without asking again when its own close arrives;
    // the title bar asks the same question, and Cancel keeps both windows.
    void endingAsksOnce_data() {
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Exit, No") << false << int(Answer::No) << true;
        QTest::newRow("title bar, No") << true << int(Answer::No) << true;
        QTest::newRow("title bar, Cancel") << true << int(Answer::Cancel) << false;
    }
    void endingAsksOnce() {
        QFETCH(bool, titleBar);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        InputWindow& w = program->input();
        platform.answers = {Answer::Yes};
        w.menuItem("mnunew")->trigger();  // makes the analysis window
        QPointer<QMainWindow> a = program->analysisWindow();
        QVERIFY(a);
        platform.answers = {Answer(answer)};
        if (titleBar)
            w.close();
        else
            w.menuItem("mnuexit")->trigger();
        QCOMPARE(platform.titles(), (std::vector<std::string>{"New file", "Exit"}));
        QCOMPARE(w.isVisible(), !ends);
        QCOMPARE(a.isNull(), ends);
    }

    // A file that cannot be read leaves both labels and the analysis
    // window's boxes as they were; before any good file it makes no window.
    void failedOpenKeepsBothLabels() {
        QTemporaryDir dir;
        const QString good = dir.filePath("good.qbx"), bad = dir.filePath("bad.qbx");
        QFile empty(bad);  // not a car file
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        InputWindow& w = program->input();
        platform.files = {bad};
        platform.answers = {Answer::Ok};
        w.menuItem("mnuopen")->trigger();
        QCOMPARE(platform.titles(), std::vector<std::string>{"File Error"});
        QVERIFY(!program->analysisWindow());
        QCOMPARE(w.currentFileLabel()->text(), QString());

        platform.files = {good, good};
        w.menuItem("mnusave")->trigger();
        w.menuItem("mnuopen")->trigger();
        w.menuItem("mnuweighttransfer")->trigger();
        analysis()->box(AnalysisBox::CornerTime)->setText("12");
        analysis()->findChild<QAction*>("back")->trigger();
        platform.files = {bad};
        platform.answers = {Answer::Ok};
        w.menuItem("mnuopen")->trigger();
        QCOMPARE(w.currentFileLabel()->text(), good);
        QCOMPARE(analysis()->findChild<QLabel*>("lblcurrentfile")->text(), good);
        QCOMPARE(analysis()->box(AnalysisBox::CornerTime)->text(), QString("12"));
    }

    // A path far wider than the screen: both labels cut it in the middle,
    // the tooltips hold all of it, and neither window grows past the screen.
    void longPathStaysOnTheScreen() {
        program = std::make_unique<Program>(platform);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        program->start(screen);
        QTemporaryDir dir;
        QString folder = dir.path();
        for (int i = 0; i < 4; ++i) folder += "/" + QString(60, QChar('a' + i));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/car.qbx";
        InputWindow& w = program->input();
        platform.files = {path, path};
        w.menuItem("mnusave")->trigger();
        w.menuItem("mnuopen")->trigger();
        auto check = [&](QWidget* window) {
            QApplication::processEvents();
            auto* label = window->findChild<FitLabel*>("lblcurrentfile");
            QVERIFY(label);
            QCOMPARE(label->text(), path);
            const QString shown = label->shownText();
            QVERIFY2(shown.startsWith(dir.path().left(4)) && shown.endsWith("/car.qbx") &&
                         shown.contains(QChar(0x2026)),
                     qPrintable(shown));
            QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(label, &hover);
            QCOMPARE(label->toolTip(), path);
            QVERIFY2(window->frameGeometry().width() <= screen.width(),
                     qPrintable(window->objectName()));
        };
        check(&w);
        w.menuItem("mnucarsummary")->trigger();
        QVERIFY(analysis()->isVisible());
        check(analysis());
    }

    void newMakesTheAnalysisWindow() {
        platform.answers = {Answer::Yes};
        program->input().menuItem("mnunew")->trigger();
        QVERIFY(analysis());
        QVERIFY(!analysis()->isVisible());
        QVERIFY(program->input().isVisible());
    }
};

VT_GUI_TEST_MAIN(ProgramTest)
#include "test_program.moc"
