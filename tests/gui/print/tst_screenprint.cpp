#include <QLabel>
#include <QtTest>

#include "print/printscreenwindow.h"
#include "print/screenprinter.h"
#include "support/guifixture.h"

using namespace veltrace;

namespace {

// The smallest rectangle holding every pixel that is not paper white.
QRect inkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

class TestScreenPrint : public QObject {
    Q_OBJECT
private slots:
    void noPrintsNothing() {
        ScriptedPlatform platform;
        platform.answers.push_back(Answer::No);
        ScreenPrinter sp(platform);
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Cancelled);
        // The capture comes first, so the question is not in the picture.
        const std::vector<std::string> expected{"capture", "message:Inquiry"};
        QCOMPARE(platform.log, expected);
        QVERIFY(platform.shown[0] == msg::askScreenPrint);
        QVERIFY(platform.scriptedPrinter().printedImages.empty());
        QVERIFY(!sp.window() || !sp.window()->isVisible());
    }

    void cancelledPrinterDialogIsSilent() {
        ScriptedPlatform platform;
        platform.answers.push_back(Answer::Yes);
        platform.scriptedPrinter().cancelSelection = true;
        ScreenPrinter sp(platform);
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Cancelled);
        QCOMPARE(int(platform.shown.size()), 1);
        QVERIFY(platform.scriptedPrinter().printedImages.empty());
        QVERIFY(sp.window() && !sp.window()->isVisible());
    }

    // A failed capture ends F3 before the question; a missing printer or a
    // failed job is told with the "Print Error" box after it.
    void failures_data() {
        QTest::addColumn<bool>("noCapture");
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<bool>("printerError");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("no capture") << true << false << false << QStringList{};
        QTest::newRow("no printer") << false << true << false << QStringList{"Inquiry", "Print Error"};
        QTest::newRow("printer error") << false << false << true << QStringList{"Inquiry", "Print Error"};
    }
    void failures() {
        QFETCH(bool, noCapture);
        QFETCH(bool, noPrinter);
        QFETCH(bool, printerError);
        QFETCH(QStringList, titles);
        ScriptedPlatform platform;
        for (const QString& t : titles) platform.answers.push_back(t == "Inquiry" ? Answer::Yes : Answer::Ok);
        if (noCapture) platform.screen = QImage();
        platform.scriptedPrinter().hasPrinter = !noPrinter;
        platform.scriptedPrinter().failPrint = printerError;
        ScreenPrinter sp(platform);
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Failed);
        QStringList shown;
        for (const std::string& t : platform.titles()) shown << QString::fromStdString(t);
        QCOMPARE(shown, titles);
        if (!titles.isEmpty()) QVERIFY(platform.shown.back() == msg::screenPrintError);
        QVERIFY(platform.scriptedPrinter().printedImages.empty());
        QVERIFY(!sp.window() || !sp.window()->isVisible());
    }

    // The capture keeps the screen's proportions on the page: as wide as the
    // page-fitted window allows, or as tall, top aligned, white around it.
    void keepsTheScreensProportions_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("640x480") << QSize(640, 480);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3440x1440") << QSize(3440, 1440);
        QTest::newRow("portrait 1080x1920") << QSize(1080, 1920);
    }
    void keepsTheScreensProportions() {
        QFETCH(QSize, screen);
        ScriptedPlatform platform;
        platform.answers.push_back(Answer::Yes);
        platform.screen = QImage(screen, QImage::Format_RGB32);
        platform.screen.fill(QColor(40, 90, 160));
        ScreenPrinter sp(platform);
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Printed);
        const QImage& page = platform.scriptedPrinter().printedImages.at(0);
        QCOMPARE(page.size(), QSize(816, 620));

        const QRect drawn = inkBounds(page);
        QCOMPARE(drawn.top(), 0);
        QVERIFY(drawn.width() == page.width() || drawn.height() == page.height());
        // The side that is not full follows from the full one, within a pixel.
        const double aspect = double(screen.width()) / screen.height();
        const bool fullWidth = drawn.width() == page.width();
        const double expected = fullWidth ? drawn.width() / aspect : drawn.height() * aspect;
        QVERIFY2(std::abs((fullWidth ? drawn.height() : drawn.width()) - expected) <= 1.0,
                 qPrintable(QString("drawn %1x%2").arg(drawn.width()).arg(drawn.height())));
        QCOMPARE(page.pixelColor(drawn.center()), QColor(40, 90, 160));
        QCOMPARE(platform.scriptedPrinter().titles, std::vector<QString>{"Screen print"});
    }

    // The first capture opens maximized. Under a window manager the way back
    // to the page-fitted size takes the manager's own time, and the printer
    // dialog lets its late answers in; the page must still get the fitted
    // window, not the maximized one. (Offscreen, resizing is immediate.)
    void firstPrintIsPageFittedWhileTheDialogRuns() {
        ScriptedPlatform platform;
        platform.answers.push_back(Answer::Yes);
        platform.scriptedPrinter().onSelect = [] { QTest::qWait(300); };
        ScreenPrinter sp(platform);
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Printed);
        QCOMPARE(platform.scriptedPrinter().printedImages.at(0).size(), QSize(816, 620));
    }

    // Yes prints the page-fitted window with the capture; the window is
    // then hidden, kept, and found at page proportions next time.
    void printsTheCapture() {
        ScriptedPlatform platform;
        ScriptedPrinter& printer = platform.scriptedPrinter();
        platform.answers = {Answer::Yes, Answer::Yes};
        ScreenPrinter sp(platform);
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Printed);

        PrintScreenWindow* w = sp.window();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Form1"));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY((w->windowFlags() & Qt::Tool) == Qt::Tool);
        QVERIFY(!w->isVisible());

        QCOMPARE(int(printer.printedImages.size()), 1);
        const QImage& page = printer.printedImages[0];
        QCOMPARE(page.size(), QSize(816, 620));
        QVERIFY(page.save(test::outDir() + "/screen-print.png"));

        bool maximizedAtSecondPrint = true;
        printer.onPrintImage = [&](const QImage&) { maximizedAtSecondPrint = w->isMaximized(); };
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Printed);
        QCOMPARE(sp.window(), w);
        QVERIFY(!maximizedAtSecondPrint);
        QCOMPARE(w->size(), QSize(816, 620));
        QCOMPARE(platform.captures, 2);
    }
};

VT_GUI_TEST_MAIN(TestScreenPrint)
#include "tst_screenprint.moc"
