// No letter or word of any drawing touches a line, ink or another text:
// every A-arm picture and every measuring diagram, painted onto a recorder
// at its natural size.

#include <QPainter>
#include <QtTest>

#include "diagrams/armdiagrams.h"
#include "diagrams/diagrams.h"
#include "diagrams/drawkit.h"
#include "diagrams/recorder.h"
#include "support/guifixture.h"

using namespace veltrace;

namespace {
// Clear room around every text, in pixels of the natural size.
constexpr qreal kClearance = 1.5;
}  // namespace

class ClashesTest : public QObject {
    Q_OBJECT
private slots:
    void recorderSeesLinesTextsAndInk();
    void wordTakesFirstClearSpot();
    void textsStayClear_data();
    void textsStayClear();
};

void ClashesTest::recorderSeesLinesTextsAndInk() {
    // A fixture with one fault of each kind, and the same texts moved clear.
    auto record = [](bool clear) {
        auto r = std::make_unique<draw::Recorder>(QSize(200, 100));
        QPainter p(r.get());
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        p.setFont(font);
        p.scale(2, 2);  // the boxes come back in device pixels
        p.drawLine(QPointF(0, 10), QPointF(100, 10));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(80, 40), 6, 6);
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(0, 30), QPointF(40, 30));  // white is not ink
        p.setPen(Qt::black);
        p.drawText(QPointF(5, clear ? 30 : 14), QStringLiteral("A"));
        p.drawText(QPointF(clear ? 30 : 11, clear ? 30 : 14), QStringLiteral("B"));
        p.drawText(QPointF(clear ? 55 : 78, 45), QStringLiteral("C"));
        return r;
    };
    const auto clash = record(false);
    QCOMPARE(clash->texts().size(), size_t(3));
    // The glyphs of "A" at (5, 14), doubled: capital height above the baseline.
    const QRectF a = clash->texts()[0].box;
    QVERIFY2(qAbs(a.bottom() - 28) < 1 && a.height() > 10 && a.height() < 18 && qAbs(a.left() - 10) < 2,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())));
    const QStringList found = draw::clashes(*clash, kClearance);
    QVERIFY2(found.filter("'A' touches 'B'").size() == 1, qPrintable(found.join('\n')));
    QVERIFY2(found.filter("'A' touches a line").size() == 1, qPrintable(found.join('\n')));
    QVERIFY2(found.filter("'C' lies on ink").size() == 1, qPrintable(found.join('\n')));
    const QStringList none = draw::clashes(*record(true), kClearance);
    QVERIFY2(none.isEmpty(), qPrintable(none.join('\n')));
}

void ClashesTest::wordTakesFirstClearSpot() {
    // A line across the top, a ring lower down; spots on the line, half out
    // of the picture, on the ring, and two clear ones.
    const QPointF onLine(50, 20), outside(95, 50), onRing(30, 60), clear(70, 80), alsoClear(20, 85);
    struct Case {
        const char* name;
        std::vector<draw::Spot> spots;
        QPointF expected;  // the centre of the word's glyphs
        bool leader;
    };
    const Case cases[] = {
        {"first clear", {{onLine}, {outside}, {onRing}, {clear}, {alsoClear}}, clear, false},
        {"first when clear", {{alsoClear}, {clear}}, alsoClear, false},
        {"first whole one when none is clear", {{outside}, {onLine}, {onRing}}, onLine, false},
        {"with a leader", {{onLine}, {clear, Qt::AlignCenter, QPointF(70, 20)}}, clear, true},
    };
    for (const Case& c : cases) {
        draw::Recorder drawing(QSize(200, 200));
        {
            QPainter p(&drawing);
            // Twice the natural size: spots are in the drawing's own units.
            draw::paintFitted(p, QRectF(0, 0, 200, 200), QSizeF(100, 100), [&](QPainter& q) {
                q.setPen(draw::pen());
                q.drawLine(QPointF(0, 20), QPointF(100, 20));
                draw::pointMark(q, QPointF(30, 60), 5);
                draw::placedLabel(q, QStringLiteral("word"), c.spots, 9);
            });
        }
        QCOMPARE(drawing.texts().size(), size_t(1));
        const QRectF box = drawing.texts()[0].box;
        QVERIFY2((box.center() - c.expected * 2).manhattanLength() < 2,
                 qPrintable(QStringLiteral("%1: %2, %3").arg(c.name).arg(box.center().x()).arg(box.center().y())));
        // A leader adds one line and an arrowhead to the line and the ring.
        const size_t strokes = drawing.strokes().size();
        draw::Recorder bare(QSize(200, 200));
        {
            QPainter p(&bare);
            draw::paintFitted(p, QRectF(0, 0, 200, 200), QSizeF(100, 100), [&](QPainter& q) {
                q.setPen(draw::pen());
                q.drawLine(QPointF(0, 20), QPointF(100, 20));
                draw::pointMark(q, QPointF(30, 60), 5);
            });
        }
        QVERIFY2((strokes > bare.strokes().size()) == c.leader, c.name);
        if (!c.leader)
            QVERIFY2(draw::clashes(drawing, kClearance).isEmpty() == (c.expected != onLine), c.name);
    }
}

void ClashesTest::textsStayClear_data() {
    QTest::addColumn<QString>("arm");
    QTest::addColumn<int>("diagram");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("minText");
    // At natural size, and as small as the smallest window shows them with
    // their text raised to the window's (12 pixels).
    const std::pair<const char*, std::pair<qreal, qreal>> sizes[] = {{"", {1.0, 0.0}},
                                                                     {" small", {0.55, 12.0}}};
    for (const auto& [suffix, size] : sizes) {
        for (const QString& name : armPictureNames())
            QTest::newRow(qPrintable(name + suffix)) << name << -1 << size.first << size.second;
        for (Diagram d : allDiagrams())
            QTest::newRow(qPrintable(diagramName(d) + suffix)) << QString() << int(d) << size.first << size.second;
    }
}

void ClashesTest::textsStayClear() {
    QFETCH(QString, arm);
    QFETCH(int, diagram);
    QFETCH(qreal, scale);
    QFETCH(qreal, minText);
    const QSizeF size = (arm.isEmpty() ? aspect(Diagram(diagram)) : QSizeF(kArmPictureSize)) * scale;
    draw::Recorder drawing(size.toSize());
    {
        QPainter p(&drawing);
        if (arm.isEmpty())
            paintDiagram(p, QRectF(QPointF(0, 0), size), Diagram(diagram), minText);
        else
            paintArmDiagram(p, QRectF(QPointF(0, 0), size), *parseArmPictureName(arm), minText);
    }
    QVERIFY(drawing.texts().size() >= 2);
    QVERIFY(drawing.strokes().size() >= 10);
    const QStringList found = draw::clashes(drawing, kClearance * scale);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // However large the text comes out, none of it is cut off at the edge.
    for (const draw::DrawnText& t : drawing.texts())
        QVERIFY2(QRectF(QPointF(0, 0), size).contains(t.box), qPrintable(t.text));
}

VT_GUI_TEST_MAIN(ClashesTest)
#include "test_clashes.moc"
