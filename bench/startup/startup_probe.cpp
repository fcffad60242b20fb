// The program's own start-up, as main.cpp does it, up to the first paint of
// the input window.
#include <QApplication>
#include <QScreen>

#include "app/inputwindow.h"
#include "app/program.h"
#include "platform/qtplatform.h"
#include "startupclock.h"

int main(int argc, char** argv) {
    veltrace::markMainEntered();
    QApplication app(argc, argv);
    veltrace::QtPlatform platform;
    veltrace::Program program(platform);
    veltrace::FirstPaintProbe probe("program", &program.input());
    program.start(QGuiApplication::primaryScreen()->size());
    return app.exec();
}
