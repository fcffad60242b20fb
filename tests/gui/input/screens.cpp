// Not a test: shows the real program on the current screen, selects every
// input tab (and the three motion-ratio screens) and saves each as a PNG in
// the folder given as the first argument. Run it under Xvfb to look at the
// layout at a given screen size.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "app/frontrollcenterpage.h"
#include "app/inputwindow.h"
#include "widgets/entrybox.h"
#include "dialogs/cgdialog.h"
#include "dialogs/rrcdialog.h"
#include "dialogs/wrdialog.h"
#include "inputfixture.h"
#include "app/program.h"
#include "platform/qtplatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    veltrace::QtPlatform platform;
    veltrace::Program program(platform);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    program.start(screen);
    veltrace::InputWindow& w = program.input();
    QApplication::setActiveWindow(&w);  // no window manager under Xvfb
    QTest::qWait(300);
    auto grab = [&](const QString& name) {
        QTest::qWait(150);
        QScreen* s = QGuiApplication::primaryScreen();
        s->grabWindow(0).save(out + "/" + name + ".png");
    };
    // A started A-arm screen makes no import offer.
    w.frontRollCenterPage()->boxA()->setText("1");
    for (int i = 0; i < veltrace::kTabCount; ++i) {
        const veltrace::Tab t = veltrace::tabAt(i);
        if (t == veltrace::Tab::MotionRatios) continue;  // its three screens follow
        w.selectTab(t);
        grab(QStringLiteral("tab%1").arg(i + 1, 2, 10, QChar('0')));
    }
    for (const char* item : {"mnuleftfront", "mnurightfront", "mnurear"}) {
        w.mnuuncheck();
        w.menuItem(item)->setChecked(true);
        w.selectTab(veltrace::Tab::MotionRatios);
        grab(QStringLiteral("tab12-%1").arg(item));
    }
    // The three result dialogs over a complete car.
    for (const auto& [i, t] : veltrace::kCompleteCar) w.inputs().setText(i, t);
    w.selectTab(veltrace::Tab::CenterOfGravity);
    w.findChild<QPushButton*>("btnapply2")->click();
    grab("dialog-cg");
    w.cgDialog()->cancelButton()->click();
    w.selectTab(veltrace::Tab::RearRollCenter);
    w.findChild<QPushButton*>("btnapply8")->click();
    grab("dialog-rrc");
    w.rrcDialog()->cancelButton()->click();
    w.selectTab(veltrace::Tab::SpringRates);
    w.findChild<QPushButton*>("btnapply11")->click();
    grab("dialog-wr");
    w.wrDialog()->cancelButton()->click();
    return 0;
}
