#include <QApplication>
#include <QScreen>

#include "app/filecommands.h"
#include "app/inputwindow.h"
#include "app/program.h"
#include "platform/qtplatform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setDesktopFileName("veltrace");
    veltrace::QtPlatform platform;
    veltrace::Program program(platform);
    program.start(QGuiApplication::primaryScreen()->size());
    // A car file opened from the file manager loads as Open loads it.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) program.input().files().openPath(args.at(1));
    return app.exec();
}
