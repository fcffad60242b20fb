// veltrace-report against the program itself: each car file is opened the way
// `veltrace CAR.qbx` opens it, the Cross Weight page is shown, boxes C and D
// of the Weight Transfer page are typed and Apply pressed, the Car Summary is
// shown, and every text the report prints must be the text of its label.
// With --recalculate the analysis window is closed first, so that it is made
// anew and its load steps run on the file's values.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "analysis/analysiswindow.h"
#include "app/inputwindow.h"
#include "app/program.h"
#include "calc/test_wheelrate_car.h"
#include "calc/wheelrate.h"
#include "cardata/carfile.h"
#include "report/report.h"
#include "support/guifixture.h"
#include "widgets/entrybox.h"

using namespace veltrace;

namespace {

// A running program with the scripted platform, started at a fixed size.
struct Running {
    ScriptedPlatform platform;
    Program program{platform};
    Running() { program.start(QSize(1024, 768)); }
    InputWindow& input() { return program.input(); }
    AnalysisWindow* analysis() { return static_cast<AnalysisWindow*>(program.analysisWindow()); }
};

// The complete car of the calculation tests with every result worked out,
// as the Apply buttons and result dialogs leave it.
void measuredCar(Running& r) {
    testcar::completeInputs(r.input().inputs());
    testcar::symmetricArms(r.input().car());
    analysisRecalc(r.input().inputs(), r.input().car());
}

void click(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(name);
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Types `text` into an analysis box that holds "0". End and Backspace empty
// it whether or not the focus highlighted it (a highlighted box empties on
// the first key).
void typeInto(EntryBox* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QCOMPARE(box->text(), text);
}

}  // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const char* name) const { return dir_.filePath(QString(name) + ".qbx"); }

    void save(Running& r, const char* name) {
        r.platform.files = {path(name)};
        r.input().menuItem("mnusave")->trigger();
        QVERIFY(QFile::exists(path(name)));
        QCOMPARE(r.platform.unanswered, 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        {
            Running r;
            measuredCar(r);
            r.input().selectTab(Tab::Fuel);
            click(&r.input(), "btnapply5");
            save(r, "fuel");
        }
        {
            Running r;
            measuredCar(r);
            r.input().selectTab(Tab::AddWeight);
            for (auto [i, t] : {std::pair{Input::AddToRightRear, "10"}, {Input::AddToRearAxle, "-20"},
                                 {Input::AddHeight, "15"}, {Input::AddAmount, "100"}})
                r.input().inputs().setText(i, t);
            click(&r.input(), "btnapply6");
            save(r, "testweight");
        }
        {
            // Scale weights and a spring changed after the results were worked out.
            Running r;
            measuredCar(r);
            r.input().inputs().setText(Input::ScaleRF, "900.25");
            r.input().inputs().setText(Input::ScaleLR, "760");
            r.input().inputs().setText(Input::SpringRF, "450");
            save(r, "stale");
        }
        {
            // New keeps the roll stiffness of the car before.
            Running r;
            measuredCar(r);
            r.platform.answers = {Answer::Yes};
            r.input().menuItem("mnunew")->trigger();
            save(r, "new");
        }
    }

    void sameTextsAsTheWindow_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("recalculate");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("bank");
        for (const char* file : {"fuel", "testweight", "stale", "new"})
            for (bool recalculate : {false, true})
                for (auto [g, bank] : {std::pair{"", ""}, {"1.2", "12.5"}})
                    QTest::addRow("%s%s%s", file, recalculate ? " recalculated" : "",
                                  *g ? " cornering" : "")
                        << QString(file) << recalculate << QString(g) << QString(bank);
    }

    void sameTextsAsTheWindow() {
        QFETCH(QString, file);
        QFETCH(bool, recalculate);
        QFETCH(QString, g);
        QFETCH(QString, bank);
        const QString carPath = path(file.toLatin1().constData());

        Running r;
        r.input().files().openPath(carPath);
        if (recalculate) {
            r.analysis()->close();
            QTRY_VERIFY(!r.analysis());
        }
        r.input().menuItem("mnucrossweight")->trigger();
        AnalysisWindow* a = r.analysis();
        QVERIFY(a);
        auto* tabs = a->findChild<QTabBar*>("TabStrip1");
        bool transferOk = true;
        if (!g.isEmpty()) {
            tabs->setCurrentIndex(int(AnalysisTab::WeightTransfer));
            typeInto(a->box(AnalysisBox::Banking), bank);
            typeInto(a->box(AnalysisBox::LateralG), g);
            r.platform.answers = {Answer::Ok};
            click(a, "btnwtapply");
            transferOk = r.platform.shown.empty();
            r.platform.answers.clear();
        }
        tabs->setCurrentIndex(int(AnalysisTab::CarSummary));
        QCOMPARE(r.platform.unanswered, 0);

        ReportOptions options;
        options.path = carPath.toStdString();
        options.recalculate = recalculate;
        std::vector<std::string> args = {"veltrace-report", options.path};
        if (recalculate) args.push_back("--recalculate");
        if (!g.isEmpty()) {
            options.g = g.toStdString();
            options.bank = bank.toStdString();
            for (std::string a : {"--g", options.g->c_str(), "--bank", options.bank.c_str()})
                args.push_back(a);
        }
        CarData car;
        QVERIFY(readCarFile(options.path, car));
        const CarReport report = buildReport(car, options);
        QCOMPARE(report.transfer.ok, transferOk && !g.isEmpty());

        for (const ShownText& t : shownTexts(report, options)) {
            // A window made anew knows no file until the next Open or New.
            if (recalculate && t.label == "lblcurrentfile") continue;
            QWidget* page = a->objectName() == QString::fromStdString(t.page)
                                ? a
                                : a->findChild<QWidget*>(QString::fromStdString(t.page));
            QVERIFY2(page, t.page.c_str());
            auto* label = page->findChild<QLabel*>(QString::fromStdString(t.label));
            QVERIFY2(label, t.label.c_str());
            QCOMPARE(label->text(), QString::fromStdString(t.text));
        }

        // The command prints those very texts.
        std::vector<const char*> argv;
        for (const std::string& s : args) argv.push_back(s.c_str());
        std::ostringstream out, err;
        QCOMPARE(runReport(int(argv.size()), argv.data(), out, err), 0);
        QCOMPARE(out.str(), reportText(report, options));
    }
};

VT_GUI_TEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
