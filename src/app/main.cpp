#include <QApplication>
#include <QScreen>

#include "app/program.h"
#include "platform/qtplatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName("veltrace");
    veltrace::QtPlatform platform;
    veltrace::Program program(platform);
    program.start(QGuiApplication::primaryScreen()->size());
    return app.exec();
}
