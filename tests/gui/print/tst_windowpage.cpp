/*
 * Tests printing a window as a picture fitted to a page. The rows expect fittedSize to keep the
 * page width and take 0.5875 of the page height. printwindowpage must select a printer, run
 * beforeGrab, take the picture, run afterGrab, print one image of that size, and then restore the
 * window's size and maximized state. SummaryLike's red strip must be missing from the print, which
 * shows the picture was taken between the two hooks. ScriptedPlatform records platform calls in
 * log and messages in shown. Its ScriptedPrinter keeps the printed images and can be scripted to
 * cancel, fail or have no printer.
 */
#include <QVBoxLayout>
#include <QtTest>

#include "print/printwindowpage.h"
#include "print/windowpage.h"
#include "support/guifixture.h"

using namespace veltrace;

namespace {

// At 96 pixels per inch, an 816 by 1056 page is 8.5 by 11 inches.
constexpr double pixelsPerInch = 96;
constexpr double inchTolerance = 1e-9;

// A window with a red "Print button" strip along its bottom.
struct SummaryLike {
    QWidget window;
    QWidget* button;
    SummaryLike() : button(new QWidget(&window)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addStretch(1);
        // The stretch added above keeps the strip at the bottom. autoFillBackground is what makes
        // the strip paint its red Window palette colour.
        button->setAutoFillBackground(true);
        QPalette pal = button->palette();
        pal.setColor(QPalette::Window, Qt::red);
        button->setPalette(pal);
        button->setFixedHeight(40);
        layout->addWidget(button);
        window.resize(400, 300);
        // Shown so that the button's isVisible later depends only on what the hooks do, since a
        // widget is visible only while its ancestors are.
        window.show();
    }
};

// Samples every second pixel in both directions. The strip is 40 pixels tall and spans the window,
// so a step of two still lands on it. A pixel counts only if it is exactly pure red.
bool hasRed(const QImage& img) {
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixelColor(x, y) == QColor(Qt::red)) return true;
    return false;
}

}  // namespace

class TestWindowPage : public QObject {
    Q_OBJECT
private slots:
    void fitted_data() {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSizeF>("expected");
        // The width is unchanged and the height is 0.5875 of the page height: 1056 × 0.5875 =
        // 620.4, 15840 × 0.5875 = 9306, and 1123 × 0.5875 = 659.7625.
        QTest::newRow("letter, pixels") << QSize(816, 1056) << QSizeF(816, 620.4);
        QTest::newRow("letter, twips") << QSize(12240, 15840) << QSizeF(12240, 9306);
        QTest::newRow("A4, pixels") << QSize(794, 1123) << QSizeF(794, 659.7625);
    }
    void fitted() {
        QFETCH(QSize, page);
        QFETCH(QSizeF, expected);
        // QSizeF equality is fuzzy, so values such as 620.4 need not match to the last bit.
        QCOMPARE(fittedSize(page), expected);
    }

    // A page 11 inches tall gives a picture 6.4625 inches tall, as wide as
    // the page.
    void elevenInchPage() {
        const QSizeF fitted = fittedSize(QSize(816, 1056));
        // 6.4625 is 0.5875 of 11, the same factor the fitted rows use. The tolerance absorbs
        // rounding in the division.
        QVERIFY(std::abs(fitted.height() / pixelsPerInch - 6.4625) < inchTolerance);
        QVERIFY(std::abs(fitted.width() / pixelsPerInch - 8.5) < inchTolerance);
    }

    void printsAtPageProportionsAndRestores() {
        ScriptedPlatform platform;
        ScriptedPrinter& printer = platform.scriptedPrinter();
        SummaryLike s;
        QSize sizeAtGrab;
        PagePrintHooks hooks;
        // The size recorded here shows that the window already has page proportions when the
        // picture is taken.
        hooks.beforeGrab = [&] {
            s.button->hide();
            sizeAtGrab = s.window.size();
        };
        hooks.afterGrab = [&] { s.button->show(); };

        QCOMPARE(printwindowpage(platform, &s.window, "Window", hooks), PrintOutcome::Printed);
        // The fitted 816 by 620.4, in whole pixels.
        QCOMPARE(sizeAtGrab, QSize(816, 620));
        QCOMPARE(int(printer.printedImages.size()), 1);
        QCOMPARE(printer.printedImages[0].size(), QSize(816, 620));
        QVERIFY(!hasRed(printer.printedImages[0]));  // the button was hidden for the picture
        QVERIFY(s.button->isVisible());
        QCOMPARE(s.window.size(), QSize(400, 300));
        // Success shows no message.
        QVERIFY(platform.shown.empty());
        const std::vector<std::string> expected{"selectPrinter", "printWindow"};
        // Exactly these two platform calls, with printer selection first.
        QCOMPARE(platform.log, expected);
    }

    void maximizedWindowComesBackMaximized() {
        ScriptedPlatform platform;
        SummaryLike s;
        // Maximized after the constructor's show, so printing must leave that state and come back
        // to it.
        s.window.showMaximized();
        QVERIFY(s.window.isMaximized());
        bool normalAtGrab = false;
        PagePrintHooks hooks;
        // Records whether the window was in normal state at the moment of the grab.
        hooks.beforeGrab = [&] { normalAtGrab = !s.window.isMaximized(); };
        QCOMPARE(printwindowpage(platform, &s.window, "Window", hooks), PrintOutcome::Printed);
        QVERIFY(normalAtGrab);
        QVERIFY(s.window.isMaximized());
    }

    void cancelAndFailure_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<int>("outcome");
        QTest::newRow("cancelled dialog") << true << false << false << int(PrintOutcome::Cancelled);
        QTest::newRow("printer error") << false << true << false << int(PrintOutcome::Failed);
        // Having no printer counts as Failed, not Cancelled. The selections check below expects no
        // printer dialog in that case.
        QTest::newRow("no printer") << false << false << true << int(PrintOutcome::Failed);
    }
    void cancelAndFailure() {
        QFETCH(bool, cancel);
        QFETCH(bool, fail);
        QFETCH(bool, noPrinter);
        QFETCH(int, outcome);
        ScriptedPlatform platform;
        ScriptedPrinter& printer = platform.scriptedPrinter();
        printer.cancelSelection = cancel;
        printer.failPrint = fail;
        printer.hasPrinter = !noPrinter;
        SummaryLike s;
        bool hidden = false;
        PagePrintHooks hooks;
        // hidden ends false if afterGrab followed every beforeGrab, or if neither hook ran.
        hooks.beforeGrab = [&] { hidden = true; };
        hooks.afterGrab = [&] { hidden = false; };

        QCOMPARE(int(printwindowpage(platform, &s.window, "Window", hooks)), outcome);
        // On every row, nothing is printed, nothing is shown and the window keeps its size.
        QVERIFY(printer.printedImages.empty());
        QVERIFY(!hidden);
        QVERIFY(platform.shown.empty());  // the caller decides what to say
        QCOMPARE(s.window.size(), QSize(400, 300));
        if (noPrinter) QCOMPARE(printer.selections, 0);
    }
};

VT_GUI_TEST_MAIN(TestWindowPage)
#include "tst_windowpage.moc"
