// The 24 A-arm pictures: names, the build-time generator, loading.

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "diagrams/armdiagrams.h"
#include "diagrams/armpictureview.h"
#include "diagrams/drawkit.h"
#include "gui/diagrams/rendercheck.h"
#include "support/guifixture.h"

using namespace veltrace;

// Qt Test runs each private slot as its own test case, in declaration order;
// leftIsTheMirrorOfRight_data supplies the rows for leftIsTheMirrorOfRight.
class ArmPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void namesFollowTheScreens();
    void namesParseBack();
    void everyPictureIsDrawnAndDistinct();
    void leftIsTheMirrorOfRight_data();
    void leftIsTheMirrorOfRight();
    void generatorWritesAllFiles();
    void buildPutsPicturesBesideTheProgram();
    void missingOrBrokenFileGivesNullPixmap();
    void loadsAPictureFromTheProgramFolder();
    void viewDrawsAtTheSizeShown();
    void viewReadsOnlyWhatItCannotDraw();
};

// Screens 1..12 in order, GM then Ford.
static const QStringList kExpected = {
    "gmlxup.bmp",   "gmlyup.bmp",   "gmlzup.bmp",   "gmlxdn.bmp",   "gmlydn.bmp",   "gmlzdn.bmp",
    "gmrxup.bmp",   "gmryup.bmp",   "gmrzup.bmp",   "gmrxdn.bmp",   "gmrydn.bmp",   "gmrzdn.bmp",
    "fordlxup.bmp", "fordlyup.bmp", "fordlzup.bmp", "fordlxdn.bmp", "fordlydn.bmp", "fordlzdn.bmp",
    "fordrxup.bmp", "fordryup.bmp", "fordrzup.bmp", "fordrxdn.bmp", "fordrydn.bmp", "fordrzdn.bmp",
};

// armPictureNames() is copied into a QStringList so that QCOMPARE can check all 24 names and their
// order against kExpected in one step.
void ArmPicturesTest::namesFollowTheScreens() {
    QStringList names;
    for (const QString& n : armPictureNames())
        names << n;
    QCOMPARE(names, kExpected);
}

// Each expected name must round-trip: it parses, and formatting the parsed picture gives back the
// same string. Then come the rejections: "gmlwup.bmp" has 'w' where an axis letter belongs, the
// empty name parses to nothing, and armDiagram of an unknown name is a null image.
void ArmPicturesTest::namesParseBack() {
    for (const QString& n : kExpected) {
        std::optional<ArmPicture> picture = parseArmPictureName(n);
        QVERIFY2(picture.has_value(), qPrintable(n));
        QCOMPARE(armPictureName(*picture), n);
    }
    QVERIFY(!parseArmPictureName("gmlwup.bmp").has_value());
    QVERIFY(!parseArmPictureName("").has_value());
    QVERIFY(armDiagram("nosuch.bmp").isNull());
}

// The ink share divides by 400 * 300, the same size kArmPictureSize is checked against. A picture
// with 6000 dark pixels scores 0.05, which passes; anything under 2% or over 40% fails. Every
// image is compared with all earlier ones, so two names that draw the same picture are caught.
void ArmPicturesTest::everyPictureIsDrawnAndDistinct() {
    const QString folder = test::outDir("diagrams");
    QList<QImage> seen;
    for (const QString& n : kExpected) {
        QImage image = armDiagram(n);
        QCOMPARE(image.size(), kArmPictureSize);
        const double ink = double(test::countInk(image, image.rect())) / (400 * 300);
        QVERIFY2(ink > 0.02 && ink < 0.4, qPrintable(QStringLiteral("%1: %2").arg(n).arg(ink)));
        for (const QImage& other : seen)
            QVERIFY2(other != image, qPrintable(n));
        seen.append(image);
        // QString(n) makes a copy because replace() changes the string in place; the PNG copies
        // are written for a person to inspect.
        QVERIFY(image.save(folder + "/" + QString(n).replace(".bmp", ".png")));
    }
}

// Only left-side names become rows: 6 GM and 6 Ford, so 12 rows.
void ArmPicturesTest::leftIsTheMirrorOfRight_data() {
    QTest::addColumn<QString>("leftName");
    for (const QString& n : kExpected)
        if (n.startsWith("gml") || n.startsWith("fordl"))
            QTest::newRow(qPrintable(n)) << n;
}

void ArmPicturesTest::leftIsTheMirrorOfRight() {
    // Same corner, other side of the car: the line work mirrors, only the
    // lettering reads the same way round.
    QFETCH(QString, leftName);
    QString rightName = leftName;
    // The side letter sits at index 2 in "gmlxup.bmp" and at index 4 in "fordlxup.bmp". Replacing
    // it turns, for example, "fordlxup.bmp" into "fordrxup.bmp".
    rightName[leftName.startsWith("gm") ? 2 : 4] = QLatin1Char('r');
    const QImage left = armDiagram(leftName);
    const QImage right = armDiagram(rightName);
    // The top 40 rows hold the title, whose lettering is not mirrored, so they are left out of
    // both agreement scores.
    const int belowTitle = 40;
    // mirrored(true, false) flips horizontally. The flipped left picture must agree with the right
    // one above 0.65, and the unflipped one must score at least 0.2 lower. A drawing that is
    // symmetric in itself would therefore fail.
    const double mirrored = test::inkAgreement(left.mirrored(true, false), right, belowTitle);
    const double asIs = test::inkAgreement(left, right, belowTitle);
    QVERIFY2(mirrored > 0.65, qPrintable(QStringLiteral("mirrored %1").arg(mirrored)));
    QVERIFY2(asIs < mirrored - 0.2, qPrintable(QStringLiteral("as is %1").arg(asIs)));
}

// The generator executable at VT_MAKEPICTURES is given the output folder as its only argument and
// may take up to 60 s. Each file it writes must equal the in-process drawing once converted to the
// file's own pixel format, because a loaded BMP need not have the format armDiagram returns.
void ArmPicturesTest::generatorWritesAllFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath("pictures");
    QProcess run;
    run.start(QStringLiteral(VT_MAKEPICTURES), {out});
    QVERIFY(run.waitForFinished(60000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    for (const QString& n : kExpected) {
        QImage image(out + "/" + n);
        QVERIFY2(!image.isNull(), qPrintable(n));
        QCOMPARE(image.size(), kArmPictureSize);
        QCOMPARE(image, armDiagram(n).convertToFormat(image.format()));
    }
}

void ArmPicturesTest::buildPutsPicturesBesideTheProgram() {
    // Present once the vt_pictures target has run (it is part of ALL).
    if (!QFile::exists(QStringLiteral(VT_PICTURE_DIR "/gmlxup.bmp")))
        QSKIP("the vt_pictures target has not been built");
    for (const QString& n : kExpected)
        QVERIFY2(!QImage(QStringLiteral(VT_PICTURE_DIR "/") + n).isNull(), qPrintable(n));
}

// loadArmPicture looks in the program's folder, as the write to applicationDirPath shows. The
// result is held in a variable and the file is removed before QVERIFY, because a failing QVERIFY
// returns at once and would leave the broken file behind.
void ArmPicturesTest::missingOrBrokenFileGivesNullPixmap() {
    QVERIFY(loadArmPicture("no-such-picture.bmp").isNull());
    QVERIFY(loadArmPicture("").isNull());
    const QString broken = QCoreApplication::applicationDirPath() + "/vt-broken-picture.bmp";
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    const bool isNull = loadArmPicture("vt-broken-picture.bmp").isNull();
    QFile::remove(broken);
    QVERIFY(isNull);
}

// The picture is saved beside the program under a test-only name and loaded by its bare name. The
// file is removed before the checks for the same reason as above.
void ArmPicturesTest::loadsAPictureFromTheProgramFolder() {
    const QString name = "vt-test-gmrydn.bmp";
    const QString path = QCoreApplication::applicationDirPath() + "/" + name;
    QVERIFY(armDiagram("gmrydn.bmp").save(path, "BMP"));
    QPixmap pixmap = loadArmPicture(name);
    QFile::remove(path);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), kArmPictureSize);
}

// 1200 x 900 has the 4:3 shape of 400 x 300, so the picture rectangle fills the whole widget. The
// grab must match, pixel for pixel, a paintArmDiagram onto white at that size with the view's
// smallest text size. A scaled-up bitmap would not match.
void ArmPicturesTest::viewDrawsAtTheSizeShown() {
    // Large on a large screen: the drawing itself at that size, not the
    // 400 x 300 file scaled up.
    ArmPictureView view;
    view.resize(1200, 900);
    view.showPicture("gmrzdn.bmp", QString());
    QVERIFY(view.isDrawn());
    QCOMPARE(view.pictureRect(), QRect(0, 0, 1200, 900));
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage painted(1200, 900, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        paintArmDiagram(painter, QRectF(painted.rect()), *parseArmPictureName("gmrzdn.bmp"),
                        draw::smallestTextOf(&view));
    }
    QCOMPARE(shown, painted);
}

// With an empty folder, a picture the view cannot draw and cannot find leaves it empty and
// inkless. A 200 x 100 file is then shown in 400 x 400: scaled by 2 to 400 x 200 and centred at y
// = 100. The pixel at (200, 200) falls on the black, and the one at (200, 50) falls in the light
// margin above it.
void ArmPicturesTest::viewReadsOnlyWhatItCannotDraw() {
    QTemporaryDir dir;
    ArmPictureView view;
    view.resize(400, 400);
    view.showPicture("custom.bmp", dir.path());
    QVERIFY(view.isEmpty());
    QCOMPARE(test::countInk(view.grab().toImage(), QRect(0, 0, 400, 400)), 0);

    QImage custom(200, 100, QImage::Format_RGB32);
    custom.fill(Qt::black);
    QVERIFY(custom.save(dir.filePath("custom.bmp"), "BMP"));
    view.showPicture("custom.bmp", dir.path());
    QVERIFY(!view.isDrawn() && !view.isEmpty());
    QCOMPARE(view.pictureRect(), QRect(0, 100, 400, 200));
    const QImage shown = view.grab().toImage();
    QCOMPARE(qGray(shown.pixel(200, 200)), 0);
    QVERIFY(qGray(shown.pixel(200, 50)) > 200);

    QFile broken(dir.filePath("broken.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    view.showPicture("broken.bmp", dir.path());
    QVERIFY(view.isEmpty());

    // The 24 are drawn even from a folder without their files.
    view.showPicture("fordlzup.bmp", dir.path());
    QVERIFY(view.isDrawn());
}

// VT_GUI_TEST_MAIN provides main() for this test class.
VT_GUI_TEST_MAIN(ArmPicturesTest)
#include "test_armpictures.moc"
