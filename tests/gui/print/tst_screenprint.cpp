#include <QLabel>
#include <QtTest>

#include "print/printscreenwindow.h"
#include "print/screenprinter.h"
#include "printtestout.h"
#include "support/scriptedplatform.h"

using namespace veltrace;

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

    void failuresAreSilent_data() {
        QTest::addColumn<bool>("noCapture");
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<bool>("printerError");
        QTest::addColumn<int>("questions");
        QTest::newRow("no capture") << true << false << false << 0;
        QTest::newRow("no printer") << false << true << false << 1;
        QTest::newRow("printer error") << false << false << true << 1;
    }
    void failuresAreSilent() {
        QFETCH(bool, noCapture);
        QFETCH(bool, noPrinter);
        QFETCH(bool, printerError);
        QFETCH(int, questions);
        ScriptedPlatform platform;
        platform.answers.push_back(Answer::Yes);
        if (noCapture) platform.screen = QImage();
        platform.scriptedPrinter().hasPrinter = !noPrinter;
        platform.scriptedPrinter().failPrint = printerError;
        ScreenPrinter sp(platform);
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Failed);
        QCOMPARE(int(platform.shown.size()), questions);
        QVERIFY(platform.scriptedPrinter().printedImages.empty());
        QVERIFY(!sp.window() || !sp.window()->isVisible());
    }

    // Yes prints the capture stretched over the page-fitted window; the
    // window is then hidden, kept, and found at page proportions next time.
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
        QVERIFY(w->image1()->hasScaledContents());
        QVERIFY(!w->isVisible());

        QCOMPARE(int(printer.printedImages.size()), 1);
        const QImage& page = printer.printedImages[0];
        QCOMPARE(page.size(), QSize(816, 620));
        const QColor screenColour = platform.screen.pixelColor(0, 0);
        for (QPoint at : {QPoint(2, 2), QPoint(408, 310), QPoint(813, 617)})
            QCOMPARE(page.pixelColor(at), screenColour);
        QVERIFY(page.save(printTestOut("screen-print.png")));

        bool maximizedAtSecondPrint = true;
        printer.onPrintImage = [&](const QImage&) { maximizedAtSecondPrint = w->isMaximized(); };
        QCOMPARE(sp.printcurrentscreen(), PrintOutcome::Printed);
        QCOMPARE(sp.window(), w);
        QVERIFY(!maximizedAtSecondPrint);
        QCOMPARE(w->size(), QSize(816, 620));
        QCOMPARE(platform.captures, 2);
    }
};

QTEST_MAIN(TestScreenPrint)
#include "tst_screenprint.moc"
