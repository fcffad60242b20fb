// What the desktop dialogs show: each file filter once and the operation's
// file name; the import offer never splits "A-arm"; and the test-weight
// pages stand still while Test fills in their results.
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextLayout>
#include <QtTest>
#include <optional>

#include "app/testweightpage.h"
#include "inputfixture.h"
#include "platform/qtplatform.h"

using namespace veltrace;

namespace {

// The lines `text` breaks into at `width` in `font`.
QStringList wrapped(const QString& text, const QFont& font, int width) {
    // Word-wraps the text with QTextLayout: each line created between beginLayout and endLayout
    // gets the same width, and its text range is copied out, so the result is the text cut at its
    // break points.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// A width from 80 to 900 pixels at which a line of `text` ends inside "A-arm".
int splitWidth(const QString& text, const QFont& font) {
    // Tries each width in turn and returns the first one where a trimmed line ends in "A", "A-",
    // "A" plus U+2011, or "A-" plus U+2060, that is, where the break falls right after the A; 0
    // means no width from 80 to 900 splits it, after as many as 821 layouts.
    for (int width = 80; width <= 900; ++width)
        for (const QString& line : wrapped(text, font, width)) {
            const QString end = line.trimmed();
            if (end.endsWith(u'A') || end.endsWith(QStringLiteral("A-")) ||
                end.endsWith(QString(u'A') + QChar(0x2011)) ||
                end.endsWith(QStringLiteral("A-") + QChar(0x2060)))
                return width;
        }
    return 0;
}

// An installed font that lacks `ucs4` itself.
std::optional<QFont> fontWithout(uint ucs4) {
    // QFontInfo reports the family actually matched, so a family the database substitutes is
    // skipped; the first real family missing the glyph is returned.
    for (const QString& family : QFontDatabase::families()) {
        QFont font(family);
        if (QFontInfo(font).family() == family && !QFontMetrics(font).inFontUcs4(ucs4)) return font;
    }
    return std::nullopt;
}

// `text` painted on one line.
QImage drawn(const QString& text, const QFont& font) {
    // The image is the text's advance plus a 20-pixel margin wide and 40 high, with the baseline
    // at 28. Two images can only compare equal if their texts have the same advance.
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 20, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.drawText(QPointF(10, 28), text);
    return image;
}

using Geometry = QList<QPair<QString, QRect>>;

// Where every visible widget of `page` sits.
Geometry geometryOf(QWidget* page) {
    // Each entry is keyed by class and object name, with its rectangle in page coordinates. The
    // before and after lists are compared pairwise, so this relies on findChildren returning the
    // same order both times.
    Geometry g;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible())
            g << qMakePair(
                QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName()),
                QRect(w->mapTo(page, QPoint(0, 0)), w->size()));
    return g;
}

// Repeats the flush of posted layout requests, so requests raised while earlier ones are handled
// are also carried out before geometry is read.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

}  // namespace

// QtTest runs each private slot, feeding it the rows of the matching _data slot.
class TestDialogTexts : public QObject {
    Q_OBJECT

private slots:
    void nameFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        // Each "name|pattern" pair becomes "name (pattern)". A name that already ends in its own
        // pattern gets only a space before the parenthesis, a name naming another pattern keeps it
        // and gets the real one appended, pairs are joined by ";;", and text without a bar passes
        // through unchanged.
        QTest::newRow("save") << "DEZavu(*.qbx)|*.qbx" << "DEZavu (*.qbx)";
        QTest::newRow("open") << "DEZavu (*.qbx)|*.qbx" << "DEZavu (*.qbx)";
        QTest::newRow("import") << "KMRwin(*.kmr)|*.kmr" << "KMRwin (*.kmr)";
        QTest::newRow("no pattern named") << "Cars|*.qbx" << "Cars (*.qbx)";
        QTest::newRow("another pattern named") << "Cars(*.txt)|*.qbx" << "Cars(*.txt) (*.qbx)";
        QTest::newRow("two pairs") << "Cars (*.qbx)|*.qbx|All|*.*" << "Cars (*.qbx);;All (*.*)";
        QTest::newRow("no bar") << "*.qbx" << "*.qbx";
    }
    void nameFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, shown);
        QCOMPARE(qtNameFilter(filter), shown);
    }

    // The file commands ask for their dialog; Qt's dialog set up from it
    // offers the filter once and starts with the operation's name.
    void fileDialogs_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::newRow("save") << "save" << "DEZavu (*.qbx)" << "*.qbx";
        QTest::newRow("open") << "open" << "DEZavu (*.qbx)" << "*.qbx";
        QTest::newRow("import") << "import" << "KMRwin (*.kmr)" << "*.kmr";
    }
    void fileDialogs() {
        QFETCH(QString, operation);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        InputFixture f;
        // Queued as the platform's answer to the file dialog, so the command sees Cancel and loads
        // nothing.
        f.platform.files.push_back(std::nullopt);  // Cancel
        if (operation == "save") {
            f.window->menuItem("mnusave")->trigger();
        } else if (operation == "open") {
            f.window->menuItem("mnuopen")->trigger();
        } else {
            // Opening the front roll center tab raises the import offer; answering Ok leads to the
            // open dialog that is checked below.
            f.answer({Answer::Ok});  // the import offer
            f.window->selectTab(Tab::FrontRollCenter);
        }
        const bool save = operation == "save";
        // The scripted platform records save requests apart from open requests, and import counts
        // as an open.
        const auto& asked = save ? f.platform.saveDialogs : f.platform.openDialogs;
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked[0].fileName, name);

        // A real Qt dialog is configured from the recorded request. The combo and line edit are
        // found by the object names Qt's own widget-based dialog gives them.
        QFileDialog dialog(f.window.get());
        setUpFileDialog(dialog, f.window.get(), asked[0], save);
        QCOMPARE(dialog.nameFilters(), QStringList{filter});
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        QVERIFY(types);
        QCOMPARE(types->count(), 1);
        QCOMPARE(types->itemText(0), filter);
        const QString pattern = name;
        // The pattern must occur exactly once in the filter text; a doubled pattern such as
        // "DEZavu (*.qbx) (*.qbx)" fails here.
        QCOMPARE(types->itemText(0).count(pattern), 1);
        auto* nameEdit = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(nameEdit);
        QCOMPARE(nameEdit->text(), name);
        QCOMPARE(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Overwriting an existing file must still ask for confirmation.
        QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), false);
        VT_CHECK_NO_SURPRISES(f);
    }

    // The offer wraps wherever its box is narrow, never inside "A-arm", and
    // reads as the message when the unbreakable hyphen is taken out again.
    void importOfferKeepsAArm() {
        const QString original = QString::fromStdString(msg::importOffer.text);
        const auto box = messageBox(nullptr, msg::importOffer);
        const QString shown = box->text();
        const QFont font = box->font();
        // Without this check, the later zero could come from a text that never breaks inside
        // "A-arm" at any width, and the test would prove nothing.
        QVERIFY2(splitWidth(original, font) > 0, "the plain text never breaks there");
        QCOMPARE(splitWidth(shown, font), 0);
        QString back = shown;
        // Undoes both substitutions that keepHyphenatedWords may make, so only those changes are
        // allowed between the message and the box.
        back.replace(QChar(0x2011), u'-').remove(QChar(0x2060));
        QCOMPARE(back, original);
        // U+2011 may only be used when the box's font can draw it.
        if (shown.contains(QChar(0x2011)))
            QVERIFY(QFontMetrics(font).inFontUcs4(0x2011));
        QCOMPARE(box->textFormat(), Qt::PlainText);
    }

    // A hyphen between two word characters is protected, either as U+2011 or as a hyphen followed
    // by a word joiner; a minus before a digit, a dash between blanks and hyphens at either end
    // are left alone.
    void hyphenatedWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nonBreaking");
        QTest::addColumn<QString>("joined");
        const QString nb(QChar(0x2011));
        const QString wj = QStringLiteral("-") + QChar(0x2060);
        QTest::newRow("word") << "the A-arm" << "the A" + nb + "arm" << "the A" + wj + "arm";
        QTest::newRow("digits") << "1-2" << "1" + nb + "2" << "1" + wj + "2";
        QTest::newRow("minus sign") << "is -3" << "is -3" << "is -3";
        QTest::newRow("dash between blanks") << "a - b" << "a - b" << "a - b";
        QTest::newRow("at the ends") << "-a a-" << "-a a-" << "-a a-";
    }
    void hyphenatedWords() {
        QFETCH(QString, text);
        QFETCH(QString, nonBreaking);
        QFETCH(QString, joined);
        QFont withGlyph;
        // The default font must have the glyph, or the first comparison would not exercise the
        // U+2011 branch.
        QVERIFY(QFontMetrics(withGlyph).inFontUcs4(0x2011));
        QCOMPARE(keepHyphenatedWords(text, withGlyph), nonBreaking);
        // A font without U+2011: the joiner keeps the word together instead.
        const std::optional<QFont> without = fontWithout(0x2011);
        if (!without) QSKIP("every installed font has U+2011");
        QCOMPARE(keepHyphenatedWords(text, *without), joined);
        // The whole import offer, rewritten for the fallback font, must also never break after its
        // A.
        const QString original = QString::fromStdString(msg::importOffer.text);
        const QString sentence = keepHyphenatedWords(original, *without);
        QCOMPARE(splitWidth(sentence, *without), 0);
    }

    // The joiner draws nothing: on one line the word looks as it did.
    void joinerIsInvisible() {
        // Both strings use the same font. Since the image width comes from the advance, equal
        // images mean the joiner adds neither pixels nor width.
        const QFont font;
        QCOMPARE(drawn(QStringLiteral("the A-") + QChar(0x2060) + QStringLiteral("arm"), font),
                 drawn(QStringLiteral("the A-arm"), font));
    }

    // Test writes longer numbers into the result labels; nothing on the
    // page may move or change its size.
    void weightPagesStandStill_data() {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<QSize>("size");
        QTest::newRow("add 700x525") << Tab::AddWeight << QSize(700, 525);
        QTest::newRow("subtract 700x525") << Tab::SubtractWeight << QSize(700, 525);
        QTest::newRow("add 1680x945") << Tab::AddWeight << QSize(1680, 945);
        QTest::newRow("subtract 1680x945") << Tab::SubtractWeight << QSize(1680, 945);
    }
    void weightPagesStandStill() {
        QFETCH(Tab, tab);
        QFETCH(QSize, size);
        InputFixture f;
        // One small and one large window, so fixed geometry is checked at both sizes.
        f.window->resize(size);
        f.load(kCompleteCar);
        // The first four inputs of the page's own group get the test weight values; the complete
        // car supplies everything else.
        const InputRange own =
            inputsOf(tab == Tab::AddWeight ? InputGroup::AddWeight : InputGroup::SubtractWeight);
        f.load({{own[0], "17"}, {own[1], "61"}, {own[2], "12"}, {own[3], "33.3"}});
        f.window->selectTab(tab);
        TestWeightPage* page =
            tab == Tab::AddWeight ? f.window->addWeightPage() : f.window->subtractWeightPage();
        // Flushes pending layout work before measuring, so the first snapshot is not taken
        // mid-layout.
        settle();
        auto texts = [page] {
            QStringList t;
            for (int i = 0; i < 4; ++i)
                t << page->cornerLabel(i)->text() << page->percentLabel(i)->text();
            return t;
        };
        const QStringList shown = texts();
        const Geometry before = geometryOf(page);
        page->testButton()->click();
        settle();
        // Whole pounds become tenths at every corner.
        const QStringList tested = texts();
        // The texts alternate corner and percent labels, so stepping by two compares only the
        // corner labels, each of which must get longer.
        for (int i = 0; i < shown.size(); i += 2)
            QVERIFY2(tested[i].size() > shown[i].size(), qPrintable(shown[i] + " -> " + tested[i]));
        const Geometry after = geometryOf(page);
        // The same widgets must be visible, in the same order and under the same names, each at an
        // unchanged rectangle.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QCOMPARE(after[i].first, before[i].first);
            QVERIFY2(after[i].second == before[i].second, qPrintable(before[i].first));
        }
        VT_CHECK_NO_SURPRISES(f);
    }
};

VT_GUI_TEST_MAIN(TestDialogTexts)
#include "test_dialogtexts.moc"
