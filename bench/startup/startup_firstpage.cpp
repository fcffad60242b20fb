// Diagnosis, not a target: the bare window plus the input window's menus'
// worth of nothing and its first page only (the instructions), i.e. roughly
// what the input window would cost if its other pages were built on first
// use. Compare with startup_probe and startup_bare.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/inputinstructionspage.h"
#include "startupclock.h"

int main(int argc, char** argv) {
    veltrace::markMainEntered();
    QApplication app(argc, argv);
    veltrace::phase("app");
    QMainWindow window;
    window.setWindowTitle("first page");
    for (const char* m : {"&File", "&Car Info", "&Weight", "&Suspension", "&Analysis"})
        window.menuBar()->addMenu(m);
    auto* central = new QWidget;
    auto* col = new QVBoxLayout(central);
    auto* tabs = new QTabBar(central);
    tabs->setUsesScrollButtons(true);
    for (int i = 1; i <= 14; ++i) tabs->addTab(QString("Tab %1").arg(i));
    col->addWidget(tabs);
    col->addWidget(new veltrace::InputInstructionsPage(central), 1);
    window.setCentralWidget(central);
    veltrace::FirstPaintProbe probe("firstpage", &window);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.move(0, 0);
    window.resize(screen * 7 / 8);
    window.show();
    veltrace::phase("started");
    return app.exec();
}
