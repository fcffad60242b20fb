// The program's own start-up, as main.cpp does it, up to the first paint of
// the input window.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <algorithm>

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
    // Diagnosis: with $VT_STARTUP_PREFONT the input window gets its scaled
    // lettering (the window's own rule for its start-up size) before any page
    // is laid out, so the first show does not change the font of every widget.
    if (qEnvironmentVariableIsSet("VT_STARTUP_PREFONT")) {
        const QSize size =
            veltrace::InputWindow::startupSize(QGuiApplication::primaryScreen()->size());
        const double scale = std::min(size.width() / 632.0, size.height() / 476.0);
        QFont f = program.input().font();
        f.setPointSizeF(QApplication::font().pointSizeF() * std::clamp(scale, 1.0, 1.5));
        program.input().setFont(f);
    }
    veltrace::FirstPaintProbe probe("program", &program.input());
    program.start(QGuiApplication::primaryScreen()->size());
    veltrace::phase("started");
    return app.exec();
}
