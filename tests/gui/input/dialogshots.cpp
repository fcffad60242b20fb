// Not a test: shows the real program on the current screen and saves a PNG
// of every kind of window it opens over the input and analysis windows:
// message boxes, file dialogs, menus, the four result dialogs and the
// analysis pages. The folder is the first argument. Run it under Xvfb (with
// a window manager to see the frames) to look at the lettering at a size.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "analysis/analysiswindow.h"
#include "app/frontrollcenterpage.h"
#include "app/inputwindow.h"
#include "app/program.h"
#include "dialogs/cgdialog.h"
#include "dialogs/rcdialog.h"
#include "dialogs/rrcdialog.h"
#include "dialogs/wrdialog.h"
#include "inputfixture.h"
#include "platform/qtplatform.h"

using namespace veltrace;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    QtPlatform platform;
    Program program(platform);
    program.start(QGuiApplication::primaryScreen()->size());
    InputWindow& w = program.input();
    QApplication::setActiveWindow(&w);
    QTest::qWait(300);
    auto grab = [&](const QString& name) {
        QTest::qWait(200);
        QGuiApplication::primaryScreen()->grabWindow(0).save(out + "/" + name + ".png");
    };
    // A message box the run did not expect is saved and answered, so the
    // run never waits for a user.
    int unexpected = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                out + QStringLiteral("/unexpected-%1.png").arg(++unexpected));
            box->reject();
        }
    });
    auto showBox = [&](QWidget* owner, const Message& m, const QString& name) {
        const auto box = messageBox(owner, m);
        box->show();
        grab(name);
        box->hide();
    };
    showBox(&w, msg::importOffer, "box-importoffer");
    showBox(&w, msg::worksheetOffer, "box-worksheets");
    showBox(&w, msg::tireCenterReset, "box-tirecenters");

    const CommonDialog files[] = {{"*.qbx", "DEZavu (*.qbx)|*.qbx", false},
                                  {"*.qbx", "DEZavu(*.qbx)|*.qbx", true},
                                  {"*.kmr", "KMRwin(*.kmr)|*.kmr", false}};
    const char* fileNames[] = {"file-open", "file-save", "file-import"};
    for (int i = 0; i < 3; ++i) {
        QFileDialog dialog(&w);
        setUpFileDialog(dialog, &w, files[i], i == 1);
        dialog.show();
        grab(fileNames[i]);
        dialog.hide();
    }

    QMenu* susp = nullptr;
    for (QAction* a : w.menuBar()->actions())
        if (a->text() == "&Suspension") susp = a->menu();
    if (susp) {
        const QRect item = w.menuBar()->actionGeometry(susp->menuAction());
        susp->popup(w.menuBar()->mapToGlobal(item.bottomLeft()));
        QTest::qWait(200);
        if (QMenu* roll = susp->findChild<QMenu*>())
            roll->popup(susp->mapToGlobal(susp->actionGeometry(roll->menuAction()).topRight()));
        grab("menu-suspension");
        susp->hide();
    }

    watch.start(500);

    // The four result dialogs over a complete car with the A-arms of the
    // test file.
    for (const auto& [i, t] : kCompleteCar) w.inputs().setText(i, t);
    const double upper[3][3] = {{12, 14, 22}, {12, 14, 10}, {22, 15, 16}};
    const double lower[3][3] = {{8, 7, 24}, {8, 7, 8}, {24, 6, 16}};
    for (int point = 0; point < 3; ++point)
        for (int axis = 0; axis < 3; ++axis)
            for (int arm = 0; arm < 4; ++arm)
                w.car().armpoints[axis][point][arm] =
                    arm % 2 ? lower[point][axis] : upper[point][axis];
    w.frontRollCenterPage()->boxA()->setText("1");  // no import offer
    w.selectTab(Tab::CenterOfGravity);
    w.findChild<QPushButton*>("btnapply2")->click();
    grab("dialog-cg");
    w.cgDialog()->cancelButton()->click();
    w.selectTab(Tab::FrontRollCenter);
    w.findChild<QPushButton*>("btnfrcapply")->click();
    grab("dialog-rc");
    w.frontRollCenterPage()->rcDialog()->cancelButton()->click();
    w.selectTab(Tab::RearRollCenter);
    w.findChild<QPushButton*>("btnapply8")->click();
    grab("dialog-rrc");
    w.rrcDialog()->cancelButton()->click();
    // The Add Weight page before and after Test.
    const char* weight[] = {"17", "61", "12", "33.3"};
    for (int k = 0; k < 4; ++k) w.inputs().setText(22 + k, weight[k]);
    w.selectTab(Tab::AddWeight);
    grab("tab08-before");
    w.findChild<QPushButton*>("btnaddtest")->click();
    grab("tab08-tested");
    for (int k = 0; k < 4; ++k) w.inputs().setText(22 + k, "0");
    w.findChild<QPushButton*>("btnaddtest")->click();
    w.selectTab(Tab::SpringRates);
    w.findChild<QPushButton*>("btnapply11")->click();
    grab("dialog-wr");
    w.wrDialog()->okayButton()->click();  // on to the analysis window

    auto* analysis = dynamic_cast<AnalysisWindow*>(program.analysisWindow());
    if (!analysis) return 1;
    QApplication::setActiveWindow(analysis);
    for (int tab = 0; tab < 6; ++tab) {
        analysis->selectTab(AnalysisTab(tab));
        grab(QStringLiteral("analysis%1").arg(tab + 1));
    }
    analysis->selectTab(AnalysisTab::WeightTransfer);
    analysis->box(AnalysisBox::CornerTime)->setText("5");
    analysis->box(AnalysisBox::CornerDiameter)->setText("150");
    analysis->box(AnalysisBox::Banking)->setText("12");
    analysis->findChild<QPushButton*>("btnwtapply")->click();
    grab("analysis2-results");
    watch.stop();
    showBox(analysis, msg::weightTransferError, "box-analysis");
    return 0;
}
