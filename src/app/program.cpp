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
        static_cast<AnalysisWindow*>(analysis_.data())->setCurrentFile(path);
    });
    connect(input_.get(), &InputWindow::analysisBoxesReset, this, [this] {
        ensureAnalysis();
        static_cast<AnalysisWindow*>(analysis_.data())->resetBoxes();
    });
    connect(input_.get(), &InputWindow::endRequested, this, &Program::end);
    // Logging out asks as closing the window does; Cancel keeps the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (ended_ || !session.allowsInteraction()) return;
        if (!input_->askToExit()) session.cancel();
        session.release();
    });
}

Program::~Program() {
    if (analysis_) delete analysis_.data();
}

void Program::start(QSize screen) {
    input_->startUp(screen);
    input_->show();
}

QMainWindow* Program::analysisWindow() const { return analysis_.data(); }

void Program::ensureAnalysis() {
    if (analysis_) return;
    auto* w = new AnalysisWindow(platform_, input_->car(), input_->inputs());
    w->onReturn = [this] { returnToInput(); };
    w->onScreenPrint = [this, w] { input_->screenPrinter().printcurrentscreen(w); };
    // Closed from its title bar: the window is gone, the input window comes back.
    w->onClosed = [this] {
        analysis_.clear();
        returnToInput();
    };
    analysis_ = w;
}

void Program::openAnalysis(int tab, bool fromMenu) {
    if (fromMenu) input_->setEnabled(false);
    input_->hide();
    ensureAnalysis();
    auto* w = static_cast<AnalysisWindow*>(analysis_.data());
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
    if (analysis_) {
        static_cast<AnalysisWindow*>(analysis_.data())->onClosed = nullptr;
        delete analysis_.data();
    }
    QCoreApplication::quit();
}

}  // namespace veltrace
