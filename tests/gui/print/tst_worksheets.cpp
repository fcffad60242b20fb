/*
 * Tests the worksheet printout. printworksheets must print worksheetPages documents on the default
 * printer, with no dialog, as one beginDocument/endDocument pair per page titled by
 * worksheetTitle. At the first failure it must stop, show one error message and abort. Drawings
 * are checked in a 640 by 850 unit space scaled onto the image, by finding dark pixels in bands
 * and boxes and by comparing pages rendered straight through paintWorksheet. FlakyPlatform swaps
 * in a FlakyPrinter that loses its printer at a chosen beginDocument and writes into the
 * platform's log, so the order of begin, message and abort can be checked.
 */
#include <QPainter>
#include <QtTest>

#include "print/worksheetpage.h"
#include "print/worksheets.h"
#include "support/guifixture.h"

using namespace veltrace;

namespace {

// Darker than this counts as ink.
bool hasInk(const QImage& img, int yFrom, int yTo) {
    // Both row bounds are inclusive, and every column is scanned.
    for (int y = yFrom; y <= yTo; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) return true;
    return false;
}

// QRect's right() and bottom() are inclusive, so the loops cover exactly width × height pixels.
int inkCount(const QImage& img, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 160) ++n;
    return n;
}

// A printer that cannot start its n-th document (1-based; 0 never).
class FlakyPrinter : public ScriptedPrinter {
public:
    int failingBegin = 0;
    // begun_ counts calls from 1, so a failingBegin of 0 never matches. On the matching call,
    // hasPrinter is cleared before the base class starts the document, so that call runs with no
    // printer.
    QPainter* beginDocument(const QString& title) override {
        if (++begun_ == failingBegin) hasPrinter = false;
        return ScriptedPrinter::beginDocument(title);
    }

private:
    int begun_ = 0;
};

class FlakyPlatform : public ScriptedPlatform {
public:
    explicit FlakyPlatform(int failingBegin) {
        flaky.failingBegin = failingBegin;
        // Points the printer's log at the platform's own, so calls from both land in one sequence.
        flaky.log = &log;
    }
    // Code that asks this platform for its printer gets the flaky one.
    Printer& printer() override { return flaky; }
    FlakyPrinter flaky;
};

}  // namespace

class TestWorksheets : public QObject {
    Q_OBJECT
private slots:
    void printsSixPagesInOrder() {
        ScriptedPlatform platform;
        ScriptedPrinter& printer = platform.scriptedPrinter();
        QCOMPARE(printworksheets(platform, nullptr), PrintOutcome::Printed);

        QCOMPARE(int(printer.documents.size()), worksheetPages);
        QVERIFY(platform.shown.empty());
        QCOMPARE(printer.selections, 0);  // the default printer, no dialog
        std::vector<std::string> expected;
        for (int i = 0; i < worksheetPages; ++i) {
            expected.push_back("beginDocument");
            expected.push_back("endDocument");
        }
        QCOMPARE(platform.log, expected);
        std::vector<QString> titles;
        for (int page = 1; page <= worksheetPages; ++page) titles.push_back(worksheetTitle(page));
        QCOMPARE(printer.titles, titles);

        // Drawing coordinates are 850 units tall and scaleY maps them onto the page. For a
        // 1056-pixel page it is about 1.2424, so the 130–475 band becomes rows 161–590.
        const double scaleY = printer.page.height() / 850.0;
        for (int page = 1; page <= worksheetPages; ++page) {
            const QImage& img = printer.documents[page - 1];
            // Each page needs ink in the drawing band and in the title band, and none below 540
            // units.
            QVERIFY2(hasInk(img, int(130 * scaleY), int(475 * scaleY)), qPrintable(worksheetTitle(page)));
            // The title sits below the drawing, starting at (250, 500).
            QVERIFY(hasInk(img, int(500 * scaleY), int(520 * scaleY)));
            QVERIFY(!hasInk(img, int(540 * scaleY), img.height() - 1));
            // Each page is saved to the test output directory, and the check fails if the file
            // cannot be written.
            QVERIFY(img.save(test::outDir() + QString("/worksheet-%1.png").arg(page)));
        }
    }

    void titles() {
        const QStringList expected{"Right Side Horizontal", "Right Side Vertical", "Right Side Fore/Aft",
                                   "Left Side Horizontal",  "Left Side Vertical",  "Left Side Fore/Aft"};
        // Three right-side views come first, then the same three for the left side.
        for (int page = 1; page <= worksheetPages; ++page) QCOMPARE(worksheetTitle(page), expected[page - 1]);
    }

    // The left front views are the right ones seen in a mirror; the title
    // is not mirrored, so compare the drawing area only.
    void leftFrontViewsMirrorTheRight() {
        // Pages 1 and 2 pair with pages 4 and 5.
        for (int right : {1, 2}) {
            QImage a = render(right), b = render(right + 3);
            // The top 490 of 850 units stops above the title, which starts at 500. On this
            // 1056-row image that is 608 rows.
            const QRect drawing(0, 0, a.width(), int(490 * a.height() / 850.0));
            // mirrored(true, false) flips left to right only.
            QCOMPARE(a.copy(drawing).mirrored(true, false), b.copy(drawing));
        }
    }

    // Pages 3 and 6 share the wheel and arms; the reference line moves from
    // x = 530 to x = 75.
    void sideViewsMoveTheReferenceLine() {
        const QImage right = render(3), left = render(6);
        // For the 816 by 1056 render, sx = 1.275 and sy ≈ 1.2424, so nearRef530 becomes a 12 by 74
        // box at (669, 310).
        const double sx = right.width() / 640.0, sy = right.height() / 850.0;
        const QRect nearRef530(int(525 * sx), int(250 * sy), int(10 * sx), int(60 * sy));
        const QRect nearRef75(int(70 * sx), int(250 * sy), int(10 * sx), int(60 * sy));
        QVERIFY(inkCount(right, nearRef530) > 0);
        // Each page has ink only at its own reference line.
        QCOMPARE(inkCount(right, nearRef75), 0);
        QVERIFY(inkCount(left, nearRef75) > 0);
        QCOMPARE(inkCount(left, nearRef530), 0);
        // The wheel, arms and upright (inside the tire) are the same picture
        // apart from the dimension lines crossing them.
        const QRect hub(int(280 * sx), int(255 * sy), int(40 * sx), int(40 * sy));
        // The hub box must match pixel for pixel on both pages.
        QCOMPARE(right.copy(hub), left.copy(hub));
    }

    // Any failure stops the run at that page with the "Error" box and an
    // abort; pages already ended stay printed.
    void failureStopsAtTheFailingPage_data() {
        QTest::addColumn<int>("failingBegin");  // 0: none
        QTest::addColumn<bool>("failingEnd");
        QTest::addColumn<int>("kept");
        // kept counts the pages ended before the failure; the failing page adds one more
        // beginDocument.
        QTest::newRow("no printer") << 1 << false << 0;
        QTest::newRow("printer error on page 1") << 0 << true << 0;
        QTest::newRow("printer gone at page 5") << 5 << false << 4;
    }
    void failureStopsAtTheFailingPage() {
        QFETCH(int, failingBegin);
        QFETCH(bool, failingEnd);
        QFETCH(int, kept);
        FlakyPlatform platform(failingBegin);
        platform.flaky.failPrint = failingEnd;
        // Scripts the reply to the error message box.
        platform.answers = {Answer::Ok};
        QCOMPARE(printworksheets(platform, nullptr), PrintOutcome::Failed);

        QCOMPARE(int(platform.flaky.documents.size()), kept);
        // Exactly one abort, for the page that failed.
        QCOMPARE(platform.flaky.aborted, 1);
        QCOMPARE(int(platform.shown.size()), 1);
        QVERIFY(platform.shown[0] == msg::worksheetPrintError);
        QCOMPARE(std::count(platform.log.begin(), platform.log.end(), "beginDocument"), kept + 1);
        const std::vector<std::string> tail{"message:Error", "abortDocument"};
        // The error message comes before the abort, and both are the last two calls.
        QCOMPARE(std::vector<std::string>(platform.log.end() - 2, platform.log.end()), tail);
    }

private:
    static QImage render(int page) {
        // RGB32 filled with white, so areas the painter leaves alone compare equal between
        // renders.
        QImage img(816, 1056, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        paintWorksheet(p, page);
        // Ending the painter finishes its painting before the image is returned.
        p.end();
        return img;
    }
};

VT_GUI_TEST_MAIN(TestWorksheets)
#include "tst_worksheets.moc"
