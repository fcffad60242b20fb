// The floor to compare with: a main window of the same size holding only a
// fourteen-tab strip.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTabBar>

#include "startupclock.h"

int main(int argc, char** argv) {
    veltrace::markMainEntered();
    QApplication app(argc, argv);
    veltrace::phase("app");
    QMainWindow window;
    window.setWindowTitle("bare");
    auto* tabs = new QTabBar;
    tabs->setUsesScrollButtons(true);
    for (int i = 1; i <= 14; ++i) tabs->addTab(QString("Tab %1").arg(i));
    window.setCentralWidget(tabs);
    veltrace::FirstPaintProbe probe("bare", &window);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.move(0, 0);
    window.resize(screen * 7 / 8);
    window.show();
    veltrace::phase("started");
    return app.exec();
}
