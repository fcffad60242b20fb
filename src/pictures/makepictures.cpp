// Writes the 24 A-arm pictures into the folder given on the command line.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "diagrams/armdiagrams.h"

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // arguments() includes the program itself, so exactly one folder is accepted.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vt_makepictures <output folder>\n");
        // Exit codes: 2 for wrong usage, 1 for a folder or file that cannot be written, 0 when
        // every picture is written.
        return 2;
    }
    QDir folder(args.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (const QString& name : veltrace::armPictureNames()) {
        const QString path = folder.filePath(name);
        // Each picture is written as BMP whatever its name ends with. The first failure stops the
        // run, and the files already written stay.
        if (!veltrace::armDiagram(name).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
