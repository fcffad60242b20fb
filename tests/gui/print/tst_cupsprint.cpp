// Printing through the desktop printer onto a real print server of the
// test's own (privatecups.h): what arrives, job by job, and what the user
// is told when the server refuses or fails a job.

#include <QProcess>
#include <QtTest>

#include "analysis/analysiswindow.h"
#include "cardata/cardata.h"
#include "calc/inputtexts.h"
#include "platform/qtprinter.h"
#include "print/dimhelp.h"
#include "print/screenprinter.h"
#include "print/worksheetpage.h"
#include "print/worksheets.h"
#include "privatecups.h"
#include "support/guifixture.h"

using namespace veltrace;
using namespace veltrace::test;

namespace {

// The desktop printer with the printer dialog answered OK: the default
// printer stays the chosen one.
class DialoglessQtPrinter : public QtPrinter {
public:
    bool selectPrinter(QWidget*) override { return true; }
};

// Message boxes scripted, printing real.
class CupsPlatform : public ScriptedPlatform {
public:
    Printer& printer() override { return qt; }
    DialoglessQtPrinter qt;
};

QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's words, every run of blanks and line breaks made one blank.
QString pdfText(const QString& pdf) {
    return run("pdftotext", {"-q", pdf, "-"}).simplified();
}

int pdfPages(const QString& pdf) {
    const QString info = run("pdfinfo", {pdf});
    const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The first page at 96 dots per inch, the windows' own units; the PDF and
// the picture are kept for a person to look at.
QImage pdfPicture(const QString& pdf, const QString& keepAs) {
    const QString prefix = test::outDir() + "/" + keepAs;
    QFile::remove(prefix + ".pdf");
    QFile::copy(pdf, prefix + ".pdf");
    run("pdftoppm", {"-q", "-r", "96", "-png", "-singlefile", pdf, prefix});
    return QImage(prefix + ".png");
}

// The smallest rectangle holding every pixel that is not paper white.
QRect inkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qGray(line[x]) < 250) bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// 0.25 in side and 0.5 in top margins of the test printer, at 96 per inch.
const QRect printable(24, 48, 768, 960);

}  // namespace

class TestCupsPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QString why = cups_.start();
        if (!why.isEmpty()) QSKIP(qPrintable("no private print server, so nothing to print on: " + why));
        const QString failed = cups_.addPrinters();
        QVERIFY2(failed.isEmpty(), qPrintable(failed + cups_.log()));
        for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
    }
    void cleanupTestCase() { cups_.stop(); }

    // After any row, the queues take and print jobs again, nothing waits,
    // and VTPDF is the default.
    void cleanup() {
        cups_.admin("cupsaccept", {"VTPDF"});
        cups_.admin("cupsenable", {"VTPDF"});
        cups_.admin("lpadmin", {"-p", "VTPDF", "-o", "job-hold-until-default=no-hold"});
        cups_.admin("cancel", {"-a", "VTPDF"});
        cups_.admin("lpadmin", {"-d", "VTPDF"});
    }

    // F1's six pages: six jobs in order, each one PDF page with its title.
    void worksheetsArriveAsSixJobs() {
        CupsPlatform platform;
        const int last = lastJob();
        QCOMPARE(printworksheets(platform, nullptr), PrintOutcome::Printed);
        QVERIFY(platform.shown.empty());

        const std::vector<CupsJob> jobs = jobsAfter(last);
        QCOMPARE(int(jobs.size()), worksheetPages);
        for (int page = 1; page <= worksheetPages; ++page) {
            const CupsJob& job = jobs[page - 1];
            QCOMPARE(job.title, worksheetTitle(page));
            QCOMPARE(job.state, int(IPP_JSTATE_COMPLETED));
            const QString pdf = cups_.document(job.id);
            QCOMPARE(pdfPages(pdf), 1);
            const QString text = pdfText(pdf);
            for (int other = 1; other <= worksheetPages; ++other)
                QCOMPARE(text.contains(worksheetTitle(other)), other == page);
            QVERIFY(!inkBounds(pdfPicture(pdf, QString("cups-worksheet-%1").arg(page))).isEmpty());
        }
        // The last page went all the way through the printer's filter.
        QVERIFY(pdfText(cups_.output()).contains(worksheetTitle(worksheetPages)));
    }

    // The help section: three jobs, each with its own screen's words as text
    // on the page, not as a picture of text.
    void helpArrivesAsThreeJobs() {
        CupsPlatform platform;
        Dimhelp help(platform);
        help.open();
        const int last = lastJob();
        QCOMPARE(help.print(), PrintOutcome::Printed);
        QVERIFY(platform.shown.empty());

        const std::vector<CupsJob> jobs = jobsAfter(last);
        QCOMPARE(int(jobs.size()), 3);
        const QStringList ownWords{"hold the string at the center of each bushing", "snap a line through the mid points",
                                   "line for simple and accurate measurement"};
        for (int s = 1; s <= 3; ++s) {
            const CupsJob& job = jobs[s - 1];
            QCOMPARE(job.title, QString("A-arm Dimension Help %1 of 3").arg(s));
            QCOMPARE(job.state, int(IPP_JSTATE_COMPLETED));
            const QString pdf = cups_.document(job.id);
            QCOMPARE(pdfPages(pdf), 1);
            const QImage page = pdfPicture(pdf, QString("cups-help-%1").arg(s));
            const QString text = pdfText(pdf);
            for (int other = 1; other <= 3; ++other) {
                QVERIFY2(text.contains(QString("Screen %1 of 3").arg(other)) == (other == s), qPrintable(text));
                QVERIFY2(text.contains(ownWords[other - 1]) == (other == s), qPrintable(text));
            }
            checkPageFitted(page);
        }
    }

    // The Car Summary: one job, the window at the page-fitting size drawn
    // across the printable width, its words and values as text.
    void summaryAtThePageFittingSize() {
        CupsPlatform platform;
        CarData car;
        InputTexts inputs;
        const std::pair<Input::Id, const char*> scaleWeights[] = {{Input::ScaleRF, "812.5"},
                                                                  {Input::ScaleLF, "790"},
                                                                  {Input::ScaleRR, "845"},
                                                                  {Input::ScaleLR, "1436.8285780648"}};
        for (auto [box, text] : scaleWeights) inputs.setText(box, text);
        AnalysisWindow window(platform, car, inputs);
        window.show();
        window.selectTab(AnalysisTab::CarSummary);
        const int last = lastJob();
        window.printSummary();
        QVERIFY(platform.shown.empty());

        const std::vector<CupsJob> jobs = jobsAfter(last);
        QCOMPARE(int(jobs.size()), 1);
        QCOMPARE(jobs[0].title, QString("Car Summary"));
        QCOMPARE(jobs[0].state, int(IPP_JSTATE_COMPLETED));
        const QString pdf = cups_.document(jobs[0].id);
        QCOMPARE(pdfPages(pdf), 1);
        const QString text = pdfText(pdf);
        // A value too long for its cell still shows from its first digit.
        for (const char* words : {"Scale Weights", "Center of Gravity", "Roll Center Height", "812.5", "845", "1436.8"})
            QVERIFY2(text.contains(words), words);
        QVERIFY(!text.contains("Print"));  // the button is not on paper
        checkPageFitted(pdfPicture(pdf, "cups-summary"));
    }

    // F3: the capture keeps the screen's proportions on the page.
    void screenPrintKeepsTheScreensProportions_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("640x480") << QSize(640, 480);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void screenPrintKeepsTheScreensProportions() {
        QFETCH(QSize, screen);
        CupsPlatform platform;
        platform.answers.push_back(Answer::Yes);
        platform.screen = screenLike(screen);
        ScreenPrinter printer(platform);
        const int last = lastJob();
        QCOMPARE(printer.printcurrentscreen(), PrintOutcome::Printed);

        const std::vector<CupsJob> jobs = jobsAfter(last);
        QCOMPARE(int(jobs.size()), 1);
        QCOMPARE(jobs[0].title, QString("Screen print"));
        const QImage page = pdfPicture(cups_.document(jobs[0].id),
                                       QString("cups-screen-%1x%2").arg(screen.width()).arg(screen.height()));
        const QRect drawn = inkBounds(page);
        QCOMPARE(drawn.left(), printable.left());
        QCOMPARE(drawn.top(), printable.top());
        QVERIFY(std::abs(drawn.width() - printable.width()) <= 1);
        const double expectedHeight = drawn.width() * double(screen.height()) / screen.width();
        QVERIFY2(std::abs(drawn.height() - expectedHeight) <= 1.0,
                 qPrintable(QString("drawn %1x%2").arg(drawn.width()).arg(drawn.height())));
    }

    // A job the queue holds back is followed only for the set time, then
    // trusted to the queue: the program never hangs on it.
    void heldJobCountsAsPrintedAfterTheWait() {
        const QString failed = cups_.admin("lpadmin", {"-p", "VTPDF", "-o", "job-hold-until-default=indefinite"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        CupsPlatform platform;
        platform.qt.setJobWait(std::chrono::milliseconds(700));
        const int last = lastJob();
        QElapsedTimer clock;
        clock.start();
        QPainter* page = platform.printer().beginDocument("Held");
        QVERIFY(page);
        page->drawText(100, 100, "Held");
        QVERIFY(platform.printer().endDocument());
        QVERIFY(clock.elapsed() >= 700);
        QVERIFY(clock.elapsed() < 10000);
        const std::vector<CupsJob> jobs = jobsAfter(last);
        QCOMPARE(int(jobs.size()), 1);
        QCOMPARE(jobs[0].state, int(IPP_JSTATE_HELD));
    }

    // Every printout tells a refused or failed job with its own box, and no
    // job is left behind to print later.
    void failuresAreTold_data() {
        QTest::addColumn<QString>("printout");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("jobOn");  // the queue that took the job; none when refused
        QTest::addColumn<QStringList>("titles");
        const QList<std::pair<QString, QStringList>> printouts{{"worksheets", {"Error"}},
                                                              {"help", {"Error"}},
                                                              {"summary", {"Print Error"}},
                                                              {"screen", {"Inquiry", "Print Error"}}};
        const QList<std::pair<QString, QString>> faults{
            {"queue rejects jobs", ""}, {"printer stopped", "VTPDF"}, {"job ends in error", "VTFAIL"}};
        for (const auto& [printout, titles] : printouts)
            for (const auto& [fault, jobOn] : faults)
                QTest::newRow(qPrintable(printout + ", " + fault)) << printout << fault << jobOn << titles;
    }
    void failuresAreTold() {
        QFETCH(QString, printout);
        QFETCH(QString, fault);
        QFETCH(QString, jobOn);
        QFETCH(QStringList, titles);
        QString failed;
        if (fault == "queue rejects jobs") failed = cups_.admin("cupsreject", {"VTPDF"});
        if (fault == "printer stopped") failed = cups_.admin("cupsdisable", {"VTPDF"});
        if (fault == "job ends in error") failed = cups_.admin("lpadmin", {"-d", "VTFAIL"});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        CupsPlatform platform;
        for (const QString& t : titles) platform.answers.push_back(t == "Inquiry" ? Answer::Yes : Answer::Ok);
        const int last = lastJob();
        QCOMPARE(print(printout, platform), PrintOutcome::Failed);
        QStringList shown;
        for (const std::string& t : platform.titles()) shown << QString::fromStdString(t);
        QCOMPARE(shown, titles);

        // The failed job, if the queue took one, is over and will not print
        // later; the run stopped at it.
        std::vector<CupsJob> jobs;
        for (const char* queue : {"VTPDF", "VTFAIL"})
            for (const CupsJob& job : PrivateCups::jobs(queue))
                if (job.id > last) jobs.push_back(job);
        QCOMPARE(int(jobs.size()), jobOn.isEmpty() ? 0 : 1);
        if (!jobs.empty()) {
            QVERIFY2(jobs[0].state == IPP_JSTATE_CANCELED || jobs[0].state == IPP_JSTATE_ABORTED,
                     qPrintable(QString::number(jobs[0].state)));
            QCOMPARE(PrivateCups::jobs(qPrintable(jobOn)).back().id, jobs[0].id);
        }
    }

private:
    static int lastJob() {
        int last = 0;
        for (const char* queue : {"VTPDF", "VTFAIL"})
            for (const CupsJob& job : PrivateCups::jobs(queue)) last = std::max(last, job.id);
        return last;
    }
    static std::vector<CupsJob> jobsAfter(int last) {
        std::vector<CupsJob> jobs;
        for (const CupsJob& job : PrivateCups::jobs("VTPDF"))
            if (job.id > last) jobs.push_back(job);
        return jobs;
    }

    // A window fitted to a Letter page (816 x 620 of 816 x 1056) lies across
    // the printable width from the top margin, at its own proportions.
    static void checkPageFitted(const QImage& page) {
        QCOMPARE(page.size(), QSize(816, 1056));
        const QRect drawn = inkBounds(page);
        QCOMPARE(drawn.topLeft(), printable.topLeft());
        QVERIFY(std::abs(drawn.width() - printable.width()) <= 1);
        QVERIFY2(std::abs(drawn.height() - printable.width() * 620.0 / 816) <= 1.5,
                 qPrintable(QString("drawn %1x%2").arg(drawn.width()).arg(drawn.height())));
    }

    // A screen of that size showing the analysis window's Car Summary.
    static QImage screenLike(QSize size) {
        CarData car;
        InputTexts inputs;
        CupsPlatform platform;
        AnalysisWindow window(platform, car, inputs);
        window.show();
        window.selectTab(AnalysisTab::CarSummary);
        window.setFixedSize(size);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    PrintOutcome print(const QString& printout, Platform& platform) {
        if (printout == "worksheets") return printworksheets(platform, nullptr);
        if (printout == "screen") return ScreenPrinter(platform).printcurrentscreen();
        if (printout == "help") {
            Dimhelp help(platform);
            help.open();
            return help.print();
        }
        CarData car;
        InputTexts inputs;
        AnalysisWindow window(platform, car, inputs);
        window.show();
        window.selectTab(AnalysisTab::CarSummary);
        window.printSummary();
        auto& scripted = static_cast<ScriptedPlatform&>(platform);
        return scripted.shown.empty() ? PrintOutcome::Printed : PrintOutcome::Failed;
    }

    PrivateCups cups_;
};

VT_GUI_TEST_MAIN(TestCupsPrint)
#include "tst_cupsprint.moc"
