#pragma once
// A hand-made input-window context for the front suspension pages: a plain
// host widget, the scripted platform and recorders for the window services.

#include <QAction>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <vector>

#include "app/inputboxes.h"
#include "app/inputcontext.h"
#include "support/scriptedplatform.h"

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

struct Harness {
    ScriptedPlatform platform;
    CarData car;
    InputTexts inputs;
    InputBoxes boxes{inputs};
    CommonDialog dialog;
    QWidget window;
    QAction left{QStringLiteral("Left Front")};
    QAction right{QStringLiteral("Right Front")};
    QAction rear{QStringLiteral("Rear")};
    InputContext ctx{platform, car, inputs, boxes, dialog, &window};

    std::vector<int> tabs;           // selectTab calls
    std::vector<bool> windowStates;  // setWindowEnabled calls
    int unchecks = 0;
    int worksheets = 0;
    int helps = 0;
    std::function<void(int)> onTab;  // what re-entering a tab runs

    Harness() {
        for (QAction* a : {&left, &right, &rear}) a->setCheckable(true);
        ctx.mnuleftfront = &left;
        ctx.mnurightfront = &right;
        ctx.mnurear = &rear;
        ctx.selectTab = [this](int t) {
            tabs.push_back(t);
            if (onTab) onTab(t);
        };
        ctx.setWindowEnabled = [this](bool on) { windowStates.push_back(on); };
        ctx.mnuuncheck = [this] {
            ++unchecks;
            for (QAction* a : {&left, &right, &rear}) a->setChecked(false);
        };
        ctx.printWorksheets = [this] { ++worksheets; };
        ctx.showHelp = [this] { ++helps; };
        new QVBoxLayout(&window);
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

// Where screenshots go.
inline QString outDir() {
    QString dir = qEnvironmentVariable("VT_TEST_OUT");
    if (dir.isEmpty()) dir = QStringLiteral("/tmp/vt-frontsusp");
    dir += QStringLiteral("/frontsusp");
    QDir().mkpath(dir);
    return dir;
}

}  // namespace veltrace::test
