// WrapLabel must measure and paint exactly as a word-wrapped QLabel does:
// the pages were laid out and looked at with QLabel.
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include "support/guifixture.h"
#include "support/widgetpicture.h"
#include "widgets/wraplabel.h"

using veltrace::WrapLabel;
using veltrace::test::widgetPicture;

namespace {

// Builds the QLabel each test compares against: plain text, so nothing in the text is read as
// markup unless a test asks for it, and word wrap on. The label has no parent, and each caller
// takes ownership in a std::unique_ptr.
QLabel* reference(const QString& text) {
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setWordWrap(true);
    return l;
}

// Wraps at every width the tests use, and holds a double blank after "section.", so blanks at a
// line break must be treated as QLabel treats them.
const char* const kLong =
    "4. Once you have filled in all of the input screens "
    "the program will automatically move to "
    "the Analysis section.  Or, you can go to the "
    "Analysis section by using the pull-down menu "
    "located at the top of the screen.";

}  // namespace

class TestWrapLabel : public QObject {
    Q_OBJECT
private slots:
    // Rows give the text, the point size and bold. Sizes such as 13.5 and 16.875 points give
    // fractional glyph widths, where rounding differences would show. Italic has no column and is
    // chosen by the row's tag.
    void measuresAsQLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("one word") << "Instructions" << 9.0 << false;
        QTest::newRow("short line")
            << "NOTE:  All distances should be measured in inches." << 9.0 << false;
        QTest::newRow("long, scaled") << kLong << 13.5 << false;
        QTest::newRow("long, bold heading size") << kLong << 16.875 << true;
        QTest::newRow("hyphens and double blanks")
            << "Distance from the A-arm's inner pivot to the ball-joint  (inches), "
               " measured "
               "level-to-level along the lower A-arm."
            << 10.0 << false;
        QTest::newRow("paragraphs") << "First line of two.\nSecond, a little longer than the "
                                       "first.\n\nAfter a blank line."
                                    << 9.0 << false;
        QTest::newRow("leading blanks")
            << "   indented words that wrap somewhere along here" << 9.0 << false;
        QTest::newRow("one long word")
            << "Supercalifragilisticexpialidocious-ly wrapped" << 12.0 << false;
        QTest::newRow("tabs and a return")
            << "Col A\tcol B\tcol C, then\rmore words that wrap\tafter a tab" << 9.0 << false;
        QTest::newRow("letters from another font")
            << QString::fromUtf8(
                   "Wheel rate \u6f22\u5b57 and more words that wrap "
                   "across the lines")
            << 11.0 << false;
        QTest::newRow("italic overhangs")
            << "staff of fluffy gruff jiffy riffs, if off, fly by" << 13.0 << false;
    }
    void measuresAsQLabel() {
        QFETCH(QString, text);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFont f;
        f.setPointSizeF(points);
        f.setBold(bold);
        // Only the "italic overhangs" row has "italic" in its tag, so only that row is drawn in
        // italic, where letters reach past their advance.
        f.setItalic(QString(QTest::currentDataTag()).contains("italic"));
        WrapLabel mine(text);
        std::unique_ptr<QLabel> qt(reference(text));
        // The font is set after construction, so sizes must come from the font set now, not from
        // the one the label was built with.
        mine.setFont(f);
        qt->setFont(f);
        QCOMPARE(mine.sizeHint(), qt->sizeHint());
        QCOMPARE(mine.minimumSizeHint(), qt->minimumSizeHint());
        // Every width from 0 to 1400 in steps of one is checked, so a break placed one pixel early
        // or late is caught. The message names the width and both heights.
        for (int w = 0; w <= 1400; w += 1)
            QVERIFY2(mine.heightForWidth(w) == qt->heightForWidth(w),
                     qPrintable(QString("width %1: %2 against %3")
                                    .arg(w)
                                    .arg(mine.heightForWidth(w))
                                    .arg(qt->heightForWidth(w))));
    }

    // Rows give the alignment, the picture size, whether the bold underlined heading font is used,
    // and the text. The 180 by 50 row is lower than the wrapped text, so both labels must clip and
    // place it alike.
    void paintsAsQLabel_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QString>("text");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        QTest::newRow("left, narrow") << left << QSize(180, 160) << false << QString(kLong);
        QTest::newRow("left, wide") << left << QSize(900, 60) << false << QString(kLong);
        QTest::newRow("left, too low for the text")
            << left << QSize(180, 50) << false << QString(kLong);
        QTest::newRow("bold underlined") << left << QSize(400, 120) << true << QString(kLong);
        QTest::newRow("left top, taller than the text")
            << int(Qt::AlignLeft | Qt::AlignTop) << QSize(300, 200) << false << QString(kLong);
        QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << QSize(260, 140) << false
                               << QString(kLong);
        QTest::newRow("centred bottom") << int(Qt::AlignHCenter | Qt::AlignBottom)
                                        << QSize(333, 150) << false << QString(kLong);
        QTest::newRow("tabs") << left << QSize(150, 120) << false
                              << QString(
                                     "Col A\tcol B\tcol C, then more words that wrap\tafter a tab");
        QTest::newRow("letters from another font")
            << left << QSize(150, 120) << false
            << QString::fromUtf8(
                   "Wheel rate \u6f22\u5b57 and more words that wrap "
                   "across the lines");
    }
    void paintsAsQLabel() {
        QFETCH(int, alignment);
        QFETCH(QSize, size);
        QFETCH(bool, heading);
        QFETCH(QString, text);
        WrapLabel mine(text);
        std::unique_ptr<QLabel> qt(reference(text));
        if (heading) {
            QFont f;
            f.setBold(true);
            f.setUnderline(true);
            f.setPointSizeF(11.25);
            mine.setFont(f);
            qt->setFont(f);
        }
        // Alignment is set on both labels because it decides where the wrapped block sits inside a
        // picture larger or smaller than the text.
        mine.setAlignment(Qt::Alignment(alignment));
        qt->setAlignment(Qt::Alignment(alignment));
        // Asked at other widths first, as a layout does.
        for (int w : {720, 360, 100, size.width() + 40}) (void)mine.heightForWidth(w);
        // The last width asked is 40 pixels wider than the picture and is not the width painted
        // at, so the picture must follow the widget's own width and not the last question.
        const QImage a = widgetPicture(mine, size);
        const QImage b = widgetPicture(*qt, size);
        // QImage equality compares size, format and every pixel, so any difference in line breaks,
        // placement or glyphs fails here.
        QCOMPARE(a, b);
        QVERIFY(a != QImage(size, a.format()));  // something was drawn
    }

    // Each kind sets one of the spaces QLabel keeps around its text. Kind 5 joins indent, frame
    // and top alignment in one label.
    void honoursMarginsIndentAndFrame_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("margin") << 0;
        QTest::newRow("indent") << 1;
        QTest::newRow("contents margins") << 2;
        QTest::newRow("frame") << 3;
        QTest::newRow("minimum width") << 4;
        QTest::newRow("indent, top aligned, framed") << 5;
    }
    void honoursMarginsIndentAndFrame() {
        QFETCH(int, kind);
        WrapLabel mine(kLong);
        std::unique_ptr<QLabel> qt(reference(kLong));
        // The same setter runs on both labels through a QLabel pointer, so WrapLabel, being a
        // QLabel, must read these settings where QLabel does.
        for (QLabel* l : {static_cast<QLabel*>(&mine), qt.get()}) {
            if (kind == 0) l->setMargin(5);
            if (kind == 1 || kind == 5) l->setIndent(9);
            if (kind == 2) l->setContentsMargins(2, 4, 6, 8);
            if (kind == 3 || kind == 5) l->setFrameStyle(QFrame::Box | QFrame::Plain);
            if (kind == 4) l->setMinimumWidth(150);
            if (kind == 5) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        QCOMPARE(mine.sizeHint(), qt->sizeHint());
        QCOMPARE(mine.minimumSizeHint(), qt->minimumSizeHint());
        // 149 and 150 lie on either side of the minimum width that kind 4 sets, and 0 is the
        // narrowest width a layout can ask for.
        for (int w : {0, 60, 149, 150, 333, 800})
            QCOMPARE(mine.heightForWidth(w), qt->heightForWidth(w));
        QCOMPARE(widgetPicture(mine, QSize(300, 220)), widgetPicture(*qt, QSize(300, 220)));
    }

    // The first heightForWidth is asked while the text is still "short", so the answers after
    // setText and setFont show whether the label follows each change.
    void followsTextAndFont() {
        WrapLabel mine("short");
        std::unique_ptr<QLabel> qt(reference("short"));
        (void)mine.heightForWidth(100);
        mine.setText(kLong);
        qt->setText(kLong);
        QCOMPARE(mine.heightForWidth(200), qt->heightForWidth(200));
        QCOMPARE(mine.sizeHint(), qt->sizeHint());
        QFont big;
        big.setPointSizeF(20);
        mine.setFont(big);
        qt->setFont(big);
        QCOMPARE(mine.heightForWidth(200), qt->heightForWidth(200));
        QCOMPARE(widgetPicture(mine, QSize(200, 500)), widgetPicture(*qt, QSize(200, 500)));
        // Back to empty text: the size hint must match QLabel's when there is nothing to show.
        mine.setText(QString());
        qt->setText(QString());
        QCOMPARE(mine.sizeHint(), qt->sizeHint());
    }

    // Kinds where the text is not wrapped plain text: wrap switched off, a buddy set, or rich
    // text. WrapLabel must then measure and paint exactly as QLabel does.
    void leavesOtherLabelsToQLabel_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("not wrapped") << 0;
        QTest::newRow("with a buddy") << 1;
        QTest::newRow("rich text") << 2;
    }
    void leavesOtherLabelsToQLabel() {
        QFETCH(int, kind);
        // The ampersand matters once a buddy makes it a shortcut mark, and the <b> tags matter
        // once the text is rich, so each kind shows the text differently.
        const QString text = "&Wheelbase: one line, <b>not</b> wrapped even when narrow";
        WrapLabel mine(text);
        std::unique_ptr<QLabel> qt(reference(text));
        QLineEdit box;
        for (QLabel* l : {static_cast<QLabel*>(&mine), qt.get()}) {
            if (kind == 0) l->setWordWrap(false);
            if (kind == 1) l->setBuddy(&box);
            if (kind == 2) l->setTextFormat(Qt::RichText);
        }
        QCOMPARE(mine.sizeHint(), qt->sizeHint());
        QCOMPARE(mine.heightForWidth(120), qt->heightForWidth(120));
        QCOMPARE(widgetPicture(mine, QSize(120, 90)), widgetPicture(*qt, QSize(120, 90)));
    }
};

VT_GUI_TEST_MAIN(TestWrapLabel)
#include "test_wraplabel.moc"
