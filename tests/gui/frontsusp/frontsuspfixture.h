#pragma once
// A hand-made input-window context for the front suspension pages: a plain
// host widget, the scripted platform and recorders for the window services.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "app/inputboxes.h"
#include "app/navigator.h"
#include "calc/inputtexts.h"
#include "cardata/cardata.h"
#include "cardata/inputs.h"
#include "support/guifixture.h"

namespace veltrace::test {

// The captions that `frclabels` hands to the A-arm screens.
inline const std::array<QString, 36>& armLabels() {
    static const std::array<QString, 36> labels = [] {
        const char* const side[2] = {"left", "right"};
        const char* const arm[2] = {"upper", "lower"};
        const char* const point[3] = {"rear pivot", "front pivot", "ball joint"};
        std::array<QString, 36> t;
        for (int s = 0; s < 2; ++s) {
            for (int a = 0; a < 2; ++a) {
                const int screen0 = 6 * s + 3 * a;
                for (int p = 0; p < 3; ++p) {
                    const QString what = QStringLiteral("the %1 of the %2 %3 A-arm")
                                             .arg(point[p], side[s], arm[a]);
                    t[3 * screen0 + p] =
                        QStringLiteral("Distance from %1 to the chassis centerline.").arg(what);
                    t[3 * (screen0 + 1) + p] =
                        QStringLiteral("Height of %1 when the car is resting on its tires.")
                            .arg(what);
                    t[3 * (screen0 + 2) + p] = QStringLiteral(
                        "Distance from %1 to an arbitrary reference line in front of the car.")
                                                   .arg(what);
                }
            }
        }
        // The two upper ball-joint heights are worded differently.
        t[5] = QStringLiteral("Height of the top left ball joint when the car is resting on its tires.");
        t[23] = QStringLiteral("Height of the top right ball joint when the car is resting on its tires.");
        return t;
    }();
    return labels;
}

// The window around the pages: records what they ask of it.
struct Harness : GuiFixture, Navigator {
    CarData car;
    InputTexts inputs;
    InputBoxes boxes{inputs};
    CommonDialog dialog;
    QWidget window;
    // The check marks of the Motion Ratios screens' menu items.
    QAction left{QStringLiteral("Left Front")};
    QAction right{QStringLiteral("Right Front")};
    QAction rear{QStringLiteral("Rear")};

    std::vector<Tab> tabs;           // selectTab calls
    std::vector<bool> windowStates;  // setWindowEnabled calls
    std::vector<Result> results;     // showResult calls
    int unchecks = 0;
    int worksheets = 0;
    int helps = 0;
    std::function<void(Tab)> onTab;  // what re-entering a tab runs

    Harness() {
        for (QAction* a : {&left, &right, &rear}) a->setCheckable(true);
        new QVBoxLayout(&window);
    }

    void selectTab(Tab t) override {
        tabs.push_back(t);
        if (onTab) onTab(t);
    }
    void setWindowEnabled(bool on) override { windowStates.push_back(on); }
    void showResult(Result r) override { results.push_back(r); }
    bool motionScreenChecked(MotionScreen s) const override {
        return motionItem(s)->isChecked();
    }
    void checkMotionScreen(MotionScreen s) override {
        uncheck();
        motionItem(s)->setChecked(true);
    }
    void printWorksheets() override { ++worksheets; }
    void showArmHelp() override { ++helps; }

    void uncheck() {
        ++unchecks;
        for (QAction* a : {&left, &right, &rear}) a->setChecked(false);
    }
    QAction* motionItem(MotionScreen s) const {
        const QAction* items[] = {&left, &right, &rear};
        return const_cast<QAction*>(items[static_cast<int>(s)]);
    }

    void add(QWidget* page) { window.layout()->addWidget(page); }

    // Shown and active, so that focus moves as for a user.
    bool showActive() {
        if (!window.testAttribute(Qt::WA_Resized)) window.resize(900, 680);
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

// The symmetric car: upper arm RP (12, 14, 22), FP (12, 14, 10), BJ (22, 15, 16);
// lower arm RP (8, 7, 24), FP (8, 7, 8), BJ (24, 6, 16); both sides alike.
// Its front roll center is 4.57 inches high.
inline void symmetricCar(CarData& car) {
    const double upper[3][3] = {{12, 14, 22}, {12, 14, 10}, {22, 15, 16}};
    const double lower[3][3] = {{8, 7, 24}, {8, 7, 8}, {24, 6, 16}};
    for (int point = 0; point < 3; ++point)
        for (int axis = 0; axis < 3; ++axis) {
            car.armpoints[axis][point][LeftUpper] = upper[point][axis];
            car.armpoints[axis][point][RightUpper] = upper[point][axis];
            car.armpoints[axis][point][LeftLower] = lower[point][axis];
            car.armpoints[axis][point][RightLower] = lower[point][axis];
        }
}

// A data file of the geometry program: coordinate (axis, point, arm) holds
// 100 axis + 10 point + arm + 1; `fields` cuts it short.
inline QString writeKmr(const QString& dir, const QString& style, int fields = 103) {
    QStringList out;
    static const int kRecordPoint[3] = {FrontPivot, RearPivot, BallJoint};
    auto value = [](int axis, int point, int arm) {
        return QString::number(100 * axis + 10 * point + arm + 1);
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int pair = 0; pair < 2; ++pair)
            for (int point : kRecordPoint)
                out << value(axis, point, pair + 2) << value(axis, point, pair) << "0" << "-1.5";
        for (int i = 0; i < (axis < 2 ? 12 : 6); ++i) out << "7";
    }
    out << ('"' + style + '"');
    out = out.mid(0, fields);
    const QString path = dir + QStringLiteral("/car.kmr");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(out.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path;
}

inline double kmrValue(int axis, int point, int arm) { return 100 * axis + 10 * point + arm + 1; }

}  // namespace veltrace::test
