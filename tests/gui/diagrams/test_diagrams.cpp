// Every measuring diagram paints something, inside its target, undistorted.

#include <QPainter>
#include <QtTest>
#include <tuple>

#include "diagrams/diagramwidget.h"
#include "diagrams/diagrams.h"
#include "gui/diagrams/rendercheck.h"
#include "support/guifixture.h"

using namespace veltrace;
using veltrace::test::kBackdrop;

// This declaration is needed so that Diagram can serve as a QTest column type in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(veltrace::Diagram)

class DiagramsTest : public QObject {
    Q_OBJECT
private slots:
    void paintsInsideTargetKeepingAspect_data();
    void paintsInsideTargetKeepingAspect();
    void namesAreDistinct();
    void drawingsDiffer();
    void rightFrontMirrorsLeftFront();
    void widgetFollowsAspect();
    void writesPictures();
};

// Each diagram gets four targets. Small and large test scaling; wide and tall force spare room
// beside the drawing and above and below it.
void DiagramsTest::paintsInsideTargetKeepingAspect_data() {
    QTest::addColumn<Diagram>("diagram");
    QTest::addColumn<QSize>("target");
    for (Diagram d : allDiagrams()) {
        const QByteArray name = diagramName(d).toLatin1();
        QTest::newRow((name + " small").constData()) << d << QSize(160, 120);
        QTest::newRow((name + " large").constData()) << d << QSize(1300, 1100);
        QTest::newRow((name + " wide").constData()) << d << QSize(900, 240);
        QTest::newRow((name + " tall").constData()) << d << QSize(200, 700);
    }
}

void DiagramsTest::paintsInsideTargetKeepingAspect() {
    QFETCH(Diagram, diagram);
    QFETCH(QSize, target);
    // A border of backdrop around the target shows any paint that leaks.
    const int border = 20;
    // The image is 20 px larger than the target on every side and filled with kBackdrop.
    // paintedBounds then finds every pixel the diagram changed, including any outside the target.
    QImage image(target + QSize(2 * border, 2 * border), QImage::Format_RGB32);
    image.fill(kBackdrop);
    const QRectF targetRect(border, border, target.width(), target.height());
    {
        QPainter painter(&image);
        paintDiagram(painter, targetRect, diagram);
    }
    const QRect painted = test::paintedBounds(image);
    QVERIFY(!painted.isEmpty());
    QVERIFY2(targetRect.toRect().contains(painted), "paint outside the target");

    // The painted area is the white ground: its shape is the diagram's own.
    const QSizeF natural = aspect(diagram);
    const double wanted = natural.width() / natural.height();
    const double got = double(painted.width()) / painted.height();
    QVERIFY2(qAbs(got - wanted) / wanted < 0.03,
             qPrintable(QStringLiteral("aspect %1, wanted %2").arg(got).arg(wanted)));
    // Centred, filling one direction, leaving margins in the other.
    const QPointF offset = QRectF(painted).center() - targetRect.center();
    QVERIFY(qAbs(offset.x()) <= 1.5 && qAbs(offset.y()) <= 1.5);
    QVERIFY(painted.width() >= target.width() - 2 || painted.height() >= target.height() - 2);
    // The 4 px slack allows for rounding. For example, a diagram of ratio 1.5 in a 900 x 240
    // target paints about 360 wide, so its left edge sits near x = 290, well inside the 20 px
    // border.
    if (target.width() > target.height() * wanted + 4)
        QVERIFY(painted.left() > border + 1);

    // Line work, not a blank sheet nor a black one.
    const int ink = test::countInk(image, painted);
    const double share = double(ink) / (painted.width() * painted.height());
    QVERIFY2(share > 0.01 && share < 0.5, qPrintable(QStringLiteral("ink share %1").arg(share)));
}

// The set has as many entries as there are diagrams only if every name is unique. The count itself
// is fixed at 17.
void DiagramsTest::namesAreDistinct() {
    QSet<QString> names;
    for (Diagram d : allDiagrams())
        names.insert(diagramName(d));
    QCOMPARE(names.size(), int(allDiagrams().size()));
    QCOMPARE(int(allDiagrams().size()), 17);
}

// Each diagram is painted at its natural size and compared with every earlier one.
void DiagramsTest::drawingsDiffer() {
    // A routine mixed up in the dispatch would paint the same picture twice.
    QList<QImage> seen;
    for (Diagram d : allDiagrams()) {
        QImage image(aspect(d).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintDiagram(painter, QRectF(image.rect()), d);
        // The painter is ended before the image is compared and copied into seen, so the image is
        // no longer being painted on.
        painter.end();
        for (const QImage& other : seen)
            QVERIFY2(other != image, qPrintable(diagramName(d)));
        seen.append(image);
    }
}

void DiagramsTest::rightFrontMirrorsLeftFront() {
    auto draw = [](Diagram d) {
        QImage image(aspect(d).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paintDiagram(painter, QRectF(image.rect()), d);
        return image;
    };
    const QImage left = draw(Diagram::MotionRatioLeftFront);
    const QImage right = draw(Diagram::MotionRatioRightFront);
    QCOMPARE(left.size(), right.size());
    // The top 24 rows hold the title and are skipped. The flipped left front must agree above 0.75
    // with the right front, and the unflipped one at least 0.2 lower.
    const int belowTitle = 24;
    const double mirrored = test::inkAgreement(left.mirrored(true, false), right, belowTitle);
    QVERIFY2(mirrored > 0.75, qPrintable(QString::number(mirrored)));
    QVERIFY(test::inkAgreement(left, right, belowTitle) < mirrored - 0.2);
}

void DiagramsTest::widgetFollowsAspect() {
    DiagramWidget widget(Diagram::TireCenters);
    QCOMPARE(widget.sizeHint(), aspect(Diagram::TireCenters).toSize());
    QVERIFY(widget.hasHeightForWidth());
    // For width 360, height 400 means TireCenters is 10/9 as tall as wide. Width 840 giving 480
    // for Wheelbase means a 7:4 shape.
    QCOMPARE(widget.heightForWidth(360), 400);

    widget.setDiagram(Diagram::Wheelbase);
    QCOMPARE(widget.diagram(), Diagram::Wheelbase);
    QCOMPARE(widget.heightForWidth(840), 480);

    // At 630 x 360 the grab must show over 500 dark pixels, proof that the widget paints the
    // diagram it was switched to.
    widget.resize(630, 360);
    QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(test::countInk(shot, shot.rect()) > 500);
}

void DiagramsTest::writesPictures() {
    const QString folder = test::outDir("diagrams");
    for (Diagram d : allDiagrams()) {
        // Natural, doubled, and as the smallest window shows it (text at 12 px).
        const std::tuple<double, qreal, const char*> sizes[] = {{1.0, 0, ""}, {2.0, 0, "@2x"}, {0.55, 12, "@small"}};
        // The three sizes are natural, doubled, and 0.55 with text raised to at least 12 px. The
        // last is what the smallest window shows.
        for (const auto& [zoom, minText, suffix] : sizes) {
            QImage image((aspect(d) * zoom).toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            paintDiagram(painter, QRectF(image.rect()), d, minText);
            painter.end();
            // Names take the form "<diagram name>.png", "<diagram name>@2x.png" and "<diagram
            // name>@small.png".
            const QString file = QStringLiteral("%1/%2%3.png").arg(folder, diagramName(d), QLatin1String(suffix));
            QVERIFY2(image.save(file), qPrintable(file));
        }
    }
}

VT_GUI_TEST_MAIN(DiagramsTest)
#include "test_diagrams.moc"
