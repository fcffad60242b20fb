#include "app/program.h"

#include <QApplication>
#include <QSessionManager>

#include "app/inputwindow.h"

#include "analysis/analysiswindow.h"
#include "print/screenprinter.h"
#include "widgets/appstyle.h"

namespace veltrace {

Program::Program(Platform& platform) : platform_(platform) {
    // Before the first widget; a second Program in the same application
    // keeps the style the first one set.
    if (!qApp->findChild<AppStyle*>(QString(), Qt::FindDirectChildrenOnly))
        QApplication::setStyle(new AppStyle);
    frclabels_ = std::make_unique<FrcLabels>();
    const ArmLabels armlabels = frclabels_->changefrm();
    frclabels_->hide();
    input_ = std::make_unique<InputWindow>(platform_, armlabels);
    connect(input_.get(), &InputWindow::analysisRequested, this, &Program::openAnalysis);
    connect(input_.get(), &InputWindow::analysisFileNamed, this, [this](const QString& path) {
        ensureAnalysis();
        analysis_->setCurrentFile(path);
    });
    connect(input_.get(), &InputWindow::analysisBoxesReset, this, [this] {
        ensureAnalysis();
        analysis_->resetBoxes();
    });
    connect(input_.get(), &InputWindow::endRequested, this, &Program::end);
    // Logging out asks as closing the window does; Cancel keeps the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (ended_ || !session.allowsInteraction()) return;
        if (!input_->askToExit()) session.cancel();
        session.release();
    });
}

Program::~Program() = default;

void Program::start(QSize screen) {
    input_->startUp(screen);
    input_->show();
}

QMainWindow* Program::analysisWindow() const { return analysis_.get(); }

void Program::ensureAnalysis() {
    if (analysis_) return;
    analysis_ = std::make_unique<AnalysisWindow>(platform_, input_->car(), input_->inputs(),
                                                 &input_->screenPrinter());
    connect(analysis_.get(), &AnalysisWindow::returned, this, &Program::returnToInput);
    // Closed from its title bar: the window is discarded (once its close has
    // run) and the input window comes back; the next opening makes it anew.
    connect(analysis_.get(), &AnalysisWindow::closed, this, [this] {
        analysis_.release()->deleteLater();
        returnToInput();
    });
}

void Program::openAnalysis(AnalysisTab tab, bool fromMenu) {
    if (fromMenu) input_->setEnabled(false);
    input_->hide();
    ensureAnalysis();
    AnalysisWindow* w = analysis_.get();
    w->setEnabled(true);
    w->show();
    w->raise();
    w->activateWindow();
    w->selectTab(tab);
}

void Program::returnToInput() {
    if (ended_) return;
    if (analysis_) {
        analysis_->setEnabled(false);
        analysis_->hide();
    }
    input_->setEnabled(true);
    input_->show();
    input_->raise();
    input_->activateWindow();
}

void Program::end() {
    if (ended_) return;
    ended_ = true;
    input_->hide();
    input_->close();
    frclabels_->close();
    analysis_.reset();
    QCoreApplication::quit();
}

}  // namespace veltrace
