// The Suspension Travel page: boxes, note, table and plots, driven as a user
// would, and pictures of it for three cars.

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>

#include "analysis/suspensiontravelpage.h"
#include "analysisfixture.h"
#include "calc/frontrollcenter.h"
#include "platform/messages.h"

using namespace veltrace;
using namespace veltrace::test;

namespace {

// Three points of one arm, each as three coordinates. setArm stores rp, fp and bj in the
// RearPivot, FrontPivot and BallJoint slots.
struct Arm {
    double rp[3], fp[3], bj[3];
};

// car.armpoints is indexed by axis, then point, then arm. Each point is spread over its three axis
// entries.
void setArm(CarData& car, int arm, const Arm& a) {
    for (int axis = 0; axis < 3; ++axis) {
        car.armpoints[axis][RearPivot][arm] = a.rp[axis];
        car.armpoints[axis][FrontPivot][arm] = a.fp[axis];
        car.armpoints[axis][BallJoint][arm] = a.bj[axis];
    }
}

// Upper arm RP (12,14,22) FP (12,14,10) BJ (22,15,16), lower RP (8,7,24)
// FP (8,7,8) BJ (24,6,16) on both sides; the static roll center is 4.570 up.
void symmetricCar(AnalysisFixture& f) {
    // Arm index 2*side takes the upper-arm values and 2*side+1 the lower, as the comment above
    // states. Both sides get identical arms.
    for (int side = 0; side < 2; ++side) {
        setArm(f.car, 2 * side, {{12, 14, 22}, {12, 14, 10}, {22, 15, 16}});
        setArm(f.car, 2 * side + 1, {{8, 7, 24}, {8, 7, 8}, {24, 6, 16}});
    }
    // The roll centre path needs the front tire centres as well as the arm points, so both are
    // set.
    f.set({{Input::TireCenterRF, "30"}, {Input::TireCenterLF, "30"}});
}

// A short-long arm car, its left side set up differently from its right.
void asymmetricCar(AnalysisFixture& f) {
    // Every point differs a little between left and right, so the two sides' camber and roll
    // centre curves should not coincide.
    setArm(f.car, LeftUpper, {{11, 15, 23}, {11, 15.5, 9}, {21, 16.5, 16}});
    setArm(f.car, LeftLower, {{7, 7.5, 25}, {7, 7.5, 7}, {24.5, 6.5, 16}});
    setArm(f.car, RightUpper, {{12, 14, 22}, {12, 14.5, 10}, {22, 15.5, 16}});
    setArm(f.car, RightLower, {{8, 7, 24}, {8, 7, 8}, {24, 5.5, 16}});
    f.set({{Input::TireCenterRF, "31"}, {Input::TireCenterLF, "30.5"}});
}

// Parallel arms seen from the front: the instant centres lie at infinity.
void parallelCar(AnalysisFixture& f) {
    for (int side = 0; side < 2; ++side) {
        // In the first two coordinates, the upper arm runs from (12,15) to (22,14), a slope of
        // -0.1. The lower arm runs from (8,8) to (24,6.4), i.e. -1.6 over 16, also -0.1. This is
        // what makes the arms parallel.
        setArm(f.car, 2 * side, {{12, 15, 22}, {12, 15, 10}, {22, 14, 16}});
        setArm(f.car, 2 * side + 1, {{8, 8, 24}, {8, 8, 8}, {24, 6.4, 16}});
    }
    f.set({{Input::TireCenterRF, "30"}, {Input::TireCenterLF, "30"}});
}


// These helpers find widgets by object name through the fixture.
QTableWidget* table(AnalysisFixture& f) { return f.find<QTableWidget>("tbltravel"); }
QString cell(AnalysisFixture& f, int r, int c) { return table(f)->item(r, c)->text(); }
QChart* chart(AnalysisFixture& f, const char* name) { return f.find<QChartView>(name)->chart(); }

// The chart's series are searched by name. qFatal stops the test run if none matches, so callers
// never get a null.
QXYSeries* series(QChart* c, const QString& name) {
    for (QAbstractSeries* s : c->series())
        if (s->name() == name) return static_cast<QXYSeries*>(s);
    qFatal("no series %s", qPrintable(name));
}

EntryBox* travelBox(AnalysisFixture& f, TravelBox b) {
    // Box objects are named "txttravel" followed by the TravelBox index, for example txttravel0
    // for the first.
    return f.find<EntryBox>(QString("txttravel%1").arg(int(b)).toLatin1());
}

}  // namespace

class TravelPageTest : public QObject {
    Q_OBJECT
private slots:
    void emptyCarShowsWhatIsMissing();
    void defaultsFillTableAndPlots();
    void plotsFollowTheBoxesAsTheUserTypes();
    void enterWalksTheBoxesToTheButton();
    void unreachablePositionStopsTheSweep();
    void f3AsksToPrint();
    void newCarResetsTheBoxes();
    void screenshots_data();
    void screenshots();
};

void TravelPageTest::emptyCarShowsWhatIsMissing() {
    AnalysisFixture f;
    f.open();
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    QVERIFY(f.find<QWidget>("frmsuspensiontravel")->isVisible());
    QCOMPARE(f.text("lbltravelnote"),
             QString("Nothing to show yet. Missing: the A-arm points (Front Roll Center tab) and "
                     "the front tire centers (Tire Centers tab)."));
    // With nothing to compute, the table is empty, every series on the roll centre chart is empty,
    // and both charts and the table are hidden. Only the note is left to explain.
    QCOMPARE(table(f)->rowCount(), 0);
    for (QAbstractSeries* s : chart(f, "chtrcpath")->series())
        QCOMPARE(static_cast<QXYSeries*>(s)->count(), 0);
    for (const char* empty : {"chtrcpath", "chtcamber", "tbltravel"})
        QVERIFY(!f.find<QWidget>(empty)->isVisible());
    QVERIFY(f.platform.shown.empty());

    // Once the car has its arms and tires the page fills in.
    symmetricCar(f);
    // The tab is selected again after the car changes, and the page then shows full data with an
    // empty note.
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    QCOMPARE(f.text("lbltravelnote"), QString());
    for (const char* shown : {"chtrcpath", "chtcamber", "tbltravel"})
        QVERIFY(f.find<QWidget>(shown)->isVisible());
    QCOMPARE(table(f)->rowCount(), 38);
}

void TravelPageTest::defaultsFillTableAndPlots() {
    AnalysisFixture f;
    symmetricCar(f);
    f.open();
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    // Defaults by TravelBox index. Roll runs 0 to 4 degrees by 0.25, which gives 17 rows. Heave
    // runs 2 in up to 3 in down by 0.25, i.e. 5/0.25+1 = 21 rows.
    const char* defaults[6] = {"0", "4", "0.25", "2", "3", "0.25"};
    for (int i = 0; i < 6; ++i) QCOMPARE(travelBox(f, TravelBox(i))->text(), QString(defaults[i]));
    QVERIFY(travelBox(f, TravelBox::RollFrom)->hasFocus());
    QCOMPARE(f.text("lbltravelnote"), QString());

    // 17 roll rows, then 21 heave rows from 2 in up to 3 in down.
    QCOMPARE(table(f)->rowCount(), 38);
    QCOMPARE(cell(f, 0, 0), QString("Roll 0 deg"));
    QCOMPARE(cell(f, 16, 0), QString("Roll 4 deg"));
    QCOMPARE(cell(f, 17, 0), QString("Heave -2 in"));
    QCOMPARE(cell(f, 37, 0), QString("Heave 3 in"));
    // At rest: the static roll center on the centerline, nothing changed.
    const QStringList rest{"Roll 0 deg", "4.57", "0", "0", "0", "0", "0", "0"};
    for (int c = 0; c < 8; ++c) QCOMPARE(cell(f, 0, c), rest[c]);
    // Rolled toward the right, the roll center leaves the centerline and the
    // two wheels' camber differs.
    QVERIFY(cell(f, 16, 2) != "0");
    // Columns 4 and 5 are the two wheels' camber. They must differ at 4 degrees of roll.
    QVERIFY(cell(f, 16, 4) != cell(f, 16, 5));
    for (int r = 17; r < 38; ++r) QCOMPARE(cell(f, r, 2), QString("0"));  // heave stays centred

    QChart* rc = chart(f, "chtrcpath");
    QCOMPARE(series(rc, "Roll")->count(), 17);
    QCOMPARE(series(rc, "Heave")->count(), 21);
    QXYSeries* restPoint = series(rc, "At rest");
    QCOMPARE(restPoint->count(), 1);
    // The single "At rest" point sits at the static roll centre height, within 0.001.
    QVERIFY(std::abs(restPoint->at(0).y() - 4.570) < 1e-3);
    QChart* camber = chart(f, "chtcamber");
    for (const char* name : {"LF, roll", "RF, roll"}) QCOMPARE(series(camber, name)->count(), 17);
    for (const char* name : {"LF, heave", "RF, heave"}) QCOMPARE(series(camber, name)->count(), 21);
    QStringList titles;
    for (QChart* c : {rc, camber})
        for (QAbstractAxis* a : c->axes()) titles << a->titleText();
    for (const QString& t : titles) QVERIFY2(t.contains("(in)") || t.contains("(deg)"), qPrintable(t));
    // Each of the two charts has two axes, all titled with inches or degrees.
    QCOMPARE(titles.size(), 4);
}

void TravelPageTest::plotsFollowTheBoxesAsTheUserTypes() {
    AnalysisFixture f;
    symmetricCar(f);
    f.open();
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    EntryBox* to = travelBox(f, TravelBox::RollTo);
    to->setFocus(Qt::MouseFocusReason);
    // The box's highlighted text is replaced by the first key. Roll 0 to 2 by 0.25 gives 9 roll
    // rows, computed while typing without leaving the box.
    QTest::keyClicks(to, "2");  // the first key replaces the 4
    QCOMPARE(to->text(), QString("2"));
    QCOMPARE(table(f)->rowCount(), 9 + 21);
    QCOMPARE(series(chart(f, "chtrcpath"), "Roll")->count(), 9);
    // The minus sign and comma are refused and the period and 5 accepted, so RollTo becomes 2.5,
    // giving 11 roll rows.
    QTest::keyClicks(to, "-,.5");  // no sign, no comma
    QCOMPARE(to->text(), QString("2.5"));
    QCOMPARE(table(f)->rowCount(), 11 + 21);

    // An emptied step: no roll rows, and a note that says why.
    EntryBox* step = travelBox(f, TravelBox::RollStep);
    step->setFocus(Qt::MouseFocusReason);
    // An emptied step drops every roll row at once, leaving the 21 heave rows. No message box is
    // shown, only the note.
    QTest::keyClick(step, Qt::Key_Backspace);
    QCOMPARE(step->text(), QString());
    QCOMPARE(f.text("lbltravelnote"), QString("Roll: the step must be more than 0."));
    QCOMPARE(table(f)->rowCount(), 21);
    // Leaving the box with Tab fills the empty text with "0". Zero is still not a usable step, so
    // the note stays.
    QTest::keyClick(step, Qt::Key_Tab);
    QCOMPARE(step->text(), QString("0"));
    QCOMPARE(f.text("lbltravelnote"), QString("Roll: the step must be more than 0."));
    QVERIFY(f.platform.shown.empty());
}

void TravelPageTest::enterWalksTheBoxesToTheButton() {
    AnalysisFixture f;
    symmetricCar(f);
    f.open();
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    const char* typed[6] = {"1", "3", "0.5", "1", "2", "0.5"};
    // Each Return is expected to move focus to the next box in TravelBox order. After the sixth it
    // lands on the page's return button.
    for (int i = 0; i < 6; ++i) {
        QVERIFY(travelBox(f, TravelBox(i))->hasFocus());
        QTest::keyClicks(travelBox(f, TravelBox(i)), typed[i]);
        QTest::keyClick(travelBox(f, TravelBox(i)), Qt::Key_Return);
    }
    QVERIFY(f.find<QPushButton>("btninputscreen3")->hasFocus());
    // Roll 1 to 3 and heave -1 to 2, by halves.
    QCOMPARE(table(f)->rowCount(), 5 + 7);
    QCOMPARE(cell(f, 5, 0), QString("Heave -1 in"));
}

void TravelPageTest::unreachablePositionStopsTheSweep() {
    AnalysisFixture f;
    symmetricCar(f);
    f.open();
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    EntryBox* up = travelBox(f, TravelBox::HeaveUp);
    up->setFocus(Qt::MouseFocusReason);
    // Asking for 30 in of upward travel goes beyond what these arms can reach. The sweep stops
    // instead of failing as a whole.
    QTest::keyClicks(up, "30");
    const QString note = f.text("lbltravelnote");
    QVERIFY2(note.startsWith("Heave stops before -8.75 in: ") && note.contains("cannot reach"),
             qPrintable(note));
    // The heave rows from 8.5 in up to 3 in down are there.
    QCOMPARE(table(f)->rowCount(), 17 + 47);
    QCOMPARE(cell(f, 17, 0), QString("Heave -8.5 in"));
    QVERIFY(f.platform.shown.empty());
}

void TravelPageTest::f3AsksToPrint() {
    AnalysisFixture f;
    symmetricCar(f);
    f.open();
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    EntryBox* from = travelBox(f, TravelBox::RollFrom);
    QVERIFY(from->isHighlighted());
    // Two No answers are scripted. F3 must leave the box text and highlight as they were and show
    // just the screen-print question.
    f.answer({Answer::No, Answer::No});
    QTest::keyClick(from, Qt::Key_F3);
    QCOMPARE(from->text(), QString("0"));
    QVERIFY(from->isHighlighted());
    QCOMPARE(f.platform.shown.size(), size_t(1));
    QVERIFY(f.platform.shown[0] == msg::askScreenPrint);
    // From a plot too.
    QTest::keyClick(f.find<QChartView>("chtcamber"), Qt::Key_F3);
    QCOMPARE(f.platform.shown.size(), size_t(2));
}

void TravelPageTest::newCarResetsTheBoxes() {
    AnalysisFixture f;
    symmetricCar(f);
    f.open();
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    // setText alone triggers a recount. Heave 2 up to 1 down by 0.25 gives 13 rows.
    travelBox(f, TravelBox::HeaveDown)->setText("1");
    QCOMPARE(table(f)->rowCount(), 17 + 13);
    // resetBoxes restores the travel defaults too, bringing back the full 38 rows.
    f.window->resetBoxes();
    QCOMPARE(travelBox(f, TravelBox::HeaveDown)->text(), QString("3"));
    QCOMPARE(table(f)->rowCount(), 38);
}

void TravelPageTest::screenshots_data() {
    QTest::addColumn<QString>("car");
    QTest::addColumn<QSize>("size");
    // Four cars times three sizes gives twelve rows, named for example "parallel 800x600".
    for (const char* car : {"symmetric", "asymmetric", "parallel", "empty"})
        for (QSize size : {QSize(700, 525), QSize(800, 600), QSize(1920, 1080)})
            QTest::newRow(qPrintable(QString("%1 %2x%3").arg(car).arg(size.width()).arg(size.height())))
                << QString(car) << size;
}

void TravelPageTest::screenshots() {
    QFETCH(QString, car);
    QFETCH(QSize, size);
    AnalysisFixture f;
    if (car == "symmetric") symmetricCar(f);
    if (car == "asymmetric") asymmetricCar(f);
    if (car == "parallel") parallelCar(f);
    f.open();
    f.window->setCurrentFile("/home/crew/cars/" + car + ".qbx");
    f.window->setFixedSize(size);
    f.window->selectTab(AnalysisTab::SuspensionTravel);
    QCoreApplication::processEvents();
    // Every car sweeps its whole range; the empty one says what it lacks.
    QCOMPARE(f.text("lbltravelnote").isEmpty(), car != "empty");
    // The picture is only saved if the central widget has at least its minimum size hint in both
    // directions.
    const QSize need = f.window->centralWidget()->minimumSizeHint();
    const QSize have = f.window->centralWidget()->size();
    QVERIFY2(need.width() <= have.width() && need.height() <= have.height(),
             qPrintable(QString("needs %1x%2").arg(need.width()).arg(need.height())));
    const QImage img = f.window->grab().toImage();
    QVERIFY(img.save(QString("%1/travel-%2-%3x%4.png")
                         .arg(outDir(), car)
                         .arg(size.width())
                         .arg(size.height())));
}

VT_GUI_TEST_MAIN(TravelPageTest)
#include "test_travelpage.moc"
