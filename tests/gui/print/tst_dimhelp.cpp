/*
 * Tests the three-screen dimension help window against a scripted platform: how it opens, back and
 * next, how its texts become paragraphs, printing every screen in order, and the cancel, failure
 * and F2 paths. Each test builds its own ScriptedPlatform and Dimhelp, and calls open() before it
 * clicks any button. The platform's queued answers reply to the message boxes in the order they
 * appear, and shown and titles record what the user was told. The scripted printer records the
 * images, titles and printer selections it receives, and its flags force a cancelled dialog, a
 * missing printer or a failed job.
 */
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "print/dimhelp.h"
#include "print/helptexts.h"
#include "support/guifixture.h"

using namespace veltrace;

class TestDimhelp : public QObject {
    Q_OBJECT
private slots:
    void opensOnScreenOne() {
        ScriptedPlatform platform;
        Dimhelp help(platform);
        help.open();
        QCOMPARE(help.windowTitle(), QString("A-arm Dimension Help"));
        QCOMPARE(help.currentScreen(), 1);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The window opens at three quarters of the primary screen on each side, with integer
        // division: a 1920x1080 screen gives 1440x810.
        QCOMPARE(help.size(), QSize(screen.width() * 3 / 4, screen.height() * 3 / 4));
        for (int s = 1; s <= 3; ++s) {
            QCOMPARE(help.frame(s)->title(), QString("Help Screen %1 of 3").arg(s));
            QCOMPARE(help.counter(s)->text(), QString("Screen %1 of 3").arg(s));
            QVERIFY(help.printButton(s)->font().bold());
            QCOMPARE(help.printButton(s)->font().pointSize(), 12);
        }
    }

    void backAndNext() {
        ScriptedPlatform platform;
        Dimhelp help(platform);
        help.open();
        // Each screen has its own Back and Next buttons, so a click must go to the buttons of the
        // screen in front. Screen 1 has no way back and screen 3 no way forward.
        QVERIFY(!help.backButton(1)->isEnabled());
        QVERIFY(help.nextButton(2)->isEnabled() && help.backButton(2)->isEnabled());
        QVERIFY(!help.nextButton(3)->isEnabled());

        QTest::mouseClick(help.nextButton(1), Qt::LeftButton);
        QCOMPARE(help.currentScreen(), 2);
        QTest::mouseClick(help.backButton(2), Qt::LeftButton);
        QCOMPARE(help.currentScreen(), 1);
        QTest::mouseClick(help.nextButton(1), Qt::LeftButton);
        QTest::mouseClick(help.nextButton(2), Qt::LeftButton);
        QCOMPARE(help.currentScreen(), 3);
    }

    // The long runs of blanks become paragraph breaks; the words, and the
    // double blanks between sentences, stay as written.
    void textsKeepTheirWords() {
        // The number of paragraphs each screen shows after helpParagraphs, for screens 1 to 3.
        const int paragraphs[] = {3, 3, 2};
        for (int s = 1; s <= 3; ++s) {
            const QString shown = helpParagraphs(helpText(s));
            QCOMPARE(shown.split("\n\n").size(), paragraphs[s - 1]);
            // Dropping the inserted breaks and every blank on both sides shows that only spacing
            // changed: no word was added, dropped or moved.
            QCOMPARE(QString(shown).replace("\n\n", "").remove(' '), QString(helpText(s)).remove(' '));
            QVERIFY(!shown.contains("   "));
        }
        // The raw text still holds the double blank after a sentence and the long runs of blanks,
        // 50 and 80 wide here, that become paragraph breaks.
        QVERIFY(helpText(1).contains("photo).  Be careful to hold the string at the center of each bushing and "
                                     "at the cener of the ball joint."));
        QVERIFY(helpText(1).contains("plumb bob." + QString(50, ' ') + "Begin by"));
        QVERIFY(helpText(3).contains("square." + QString(80, ' ') + "You now have"));
    }

    // Printing from screen 3 prints 1, 2 and 3 in order, each page with only
    // its own counter showing, and leaves screen 1 in front at the old size.
    void printsAllScreensInOrder() {
        ScriptedPlatform platform;
        ScriptedPrinter& printer = platform.scriptedPrinter();
        Dimhelp help(platform);
        help.open();
        const QSize before = help.size();
        QTest::mouseClick(help.nextButton(1), Qt::LeftButton);
        QTest::mouseClick(help.nextButton(2), Qt::LeftButton);
        QCOMPARE(help.currentScreen(), 3);

        std::vector<int> front;
        std::vector<QStringList> counters;
        std::vector<QSize> sizes;
        // The hook runs as each image is printed, so it records the screen in front, the visible
        // counters and the window size during the run, not after it.
        printer.onPrintImage = [&](const QImage&) {
            front.push_back(help.currentScreen());
            QStringList visible;
            for (int s = 1; s <= 3; ++s)
                if (help.counter(s)->isVisibleTo(&help)) visible << help.counter(s)->text();
            counters.push_back(visible);
            sizes.push_back(help.size());
        };
        // The run starts from screen 3, yet the pages must still come out as 1, 2, 3.
        QTest::mouseClick(help.printButton(3), Qt::LeftButton);

        QCOMPARE(front, (std::vector<int>{1, 2, 3}));
        QCOMPARE(counters, (std::vector<QStringList>{{"Screen 1 of 3"}, {"Screen 2 of 3"}, {"Screen 3 of 3"}}));
        // Every page is drawn at 816x620, the page-fitted size, whatever size the window had on
        // screen.
        for (const QSize& s : sizes) QCOMPARE(s, QSize(816, 620));
        QCOMPARE(int(printer.printedImages.size()), 3);
        QVERIFY(printer.printedImages[0] != printer.printedImages[1]);
        QVERIFY(printer.printedImages[1] != printer.printedImages[2]);
        // One printer selection covers all three pages.
        QCOMPARE(printer.selections, 1);
        QCOMPARE(printer.titles, (std::vector<QString>{"A-arm Dimension Help 1 of 3", "A-arm Dimension Help 2 of 3",
                                                      "A-arm Dimension Help 3 of 3"}));
        QVERIFY(platform.shown.empty());

        // Once printing ends, screen 1 is back in front at the size from before, and every counter
        // is visible again.
        QCOMPARE(help.currentScreen(), 1);
        QCOMPARE(help.size(), before);
        for (int s = 1; s <= 3; ++s) QVERIFY(help.counter(s)->isVisibleTo(&help));
        for (int s = 1; s <= 3; ++s)
            QVERIFY(printer.printedImages[s - 1].save(test::outDir() + QString("/help-screen-%1.png").arg(s)));
    }

    void cancelledPrinterDialogPrintsNothing() {
        ScriptedPlatform platform;
        platform.scriptedPrinter().cancelSelection = true;
        Dimhelp help(platform);
        help.open();
        const QSize before = help.size();
        QCOMPARE(help.print(), PrintOutcome::Cancelled);
        QVERIFY(platform.scriptedPrinter().printedImages.empty());
        QVERIFY(platform.shown.empty());
        QCOMPARE(help.size(), before);
        QCOMPARE(help.currentScreen(), 1);
    }

    // A missing printer or a failed job is told with the "Error" box, from
    // the Print button and from F2 alike, and the window comes back as it was.
    void failureIsTold_data() {
        QTest::addColumn<bool>("viaF2");
        QTest::addColumn<bool>("noPrinter");
        QTest::newRow("Print button, printer error") << false << false;
        QTest::newRow("Print button, no printer") << false << true;
        QTest::newRow("F2, printer error") << true << false;
    }
    void failureIsTold() {
        QFETCH(bool, viaF2);
        QFETCH(bool, noPrinter);
        ScriptedPlatform platform;
        ScriptedPrinter& printer = platform.scriptedPrinter();
        // With noPrinter there is no printer and no forced job failure; otherwise the printer
        // exists but its job fails. Both cases must give the same box.
        printer.hasPrinter = !noPrinter;
        printer.failPrint = !noPrinter;
        Dimhelp help(platform);
        help.open();
        const QSize before = help.size();
        if (viaF2) {
            // F2 first asks with an Inquiry box, answered Yes, then shows the Error box, answered
            // Ok. The Print button shows only the Error box.
            platform.answers = {Answer::Yes, Answer::Ok};
            QCOMPARE(printHelpSection(platform, help), PrintOutcome::Failed);
        } else {
            platform.answers = {Answer::Ok};
            QTest::mouseClick(help.printButton(1), Qt::LeftButton);
        }
        const std::vector<std::string> expected =
            viaF2 ? std::vector<std::string>{"Inquiry", "Error"} : std::vector<std::string>{"Error"};
        QCOMPARE(platform.titles(), expected);
        QVERIFY(platform.shown.back() == msg::worksheetPrintError);
        QVERIFY(printer.printedImages.empty());
        QCOMPARE(help.currentScreen(), 1);
        QCOMPARE(help.size(), before);
        for (int s = 1; s <= 3; ++s) QVERIFY(help.counter(s)->isVisibleTo(&help));
    }

    void cancelClosesAndNextOpeningStartsAtScreenOne() {
        ScriptedPlatform platform;
        Dimhelp help(platform);
        // The spy is attached before open() so that it can check cancelled is emitted exactly
        // once.
        QSignalSpy spy(&help, &Dimhelp::cancelled);
        help.open();
        QTest::mouseClick(help.nextButton(1), Qt::LeftButton);
        QTest::mouseClick(help.cancelButton(2), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!help.isVisible());
        // Opening the window again after Cancel shows and enables it on screen 1, even though it
        // was closed from screen 2.
        help.open();
        QVERIFY(help.isVisible() && help.isEnabled());
        QCOMPARE(help.currentScreen(), 1);
    }

    void f2AsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("pages");
        // The answer is stored as an int for the data column: No prints nothing, and Yes prints
        // all three screens.
        QTest::newRow("no") << int(Answer::No) << 0;
        QTest::newRow("yes") << int(Answer::Yes) << 3;
    }
    void f2AsksFirst() {
        QFETCH(int, answer);
        QFETCH(int, pages);
        ScriptedPlatform platform;
        platform.answers.push_back(Answer(answer));
        Dimhelp help(platform);
        // open() is not called first: printHelpSection asks the question itself and prints only on
        // Yes.
        printHelpSection(platform, help);
        QCOMPARE(int(platform.shown.size()), 1);
        QVERIFY(platform.shown[0] == msg::askHelpPrint);
        QCOMPARE(int(platform.scriptedPrinter().printedImages.size()), pages);
        // Whatever the answer, the window is hidden afterwards and left on screen 1.
        QVERIFY(!help.isVisible());
        QCOMPARE(help.currentScreen(), 1);
    }
};

VT_GUI_TEST_MAIN(TestDimhelp)
#include "tst_dimhelp.moc"
