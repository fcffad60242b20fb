// The program's own start-up, as main.cpp does it, up to the first paint of
// the input window.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

#include "app/inputwindow.h"
#include "app/program.h"
#include "platform/qtplatform.h"
#include "startupclock.h"

int main(int argc, char** argv) {
    veltrace::markMainEntered();
    QApplication app(argc, argv);
    veltrace::phase("app");
    // Diagnosis: with $VT_STARTUP_WARM_FONTS the font database is loaded
    // here, so that its one-time cost is not charged to the first window
    // that shows a text.
    if (qEnvironmentVariableIsSet("VT_STARTUP_WARM_FONTS")) {
        (void)QFontMetrics(QApplication::font()).horizontalAdvance("x");
        veltrace::phase("fonts");
    }
    veltrace::QtPlatform platform;
    veltrace::phase("platform");
    veltrace::Program program(platform);
    veltrace::phase("program built");
    // Diagnosis: with $VT_STARTUP_NOWRAP no label of the input window wraps
    // its words, to see what the height-for-width layout of wrapped texts
    // costs (the window then looks wrong; only the time matters).
    if (qEnvironmentVariableIsSet("VT_STARTUP_NOWRAP"))
        for (QLabel* l : program.input().findChildren<QLabel*>()) l->setWordWrap(false);
    veltrace::FirstPaintProbe probe("program", &program.input());
    program.start(QGuiApplication::primaryScreen()->size());
    veltrace::phase("started");
    return app.exec();
}
