#include "print/windowpage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include "platform/platform.h"

namespace veltrace {

// Milliseconds: the longest wait for a window manager, how long a size must
// hold, and how long a request may go unanswered before it is repeated.
constexpr int settleTime = 2000, stableTime = 150, askAgainTime = 300;

QSizeF fittedSize(QSize page) {
    return QSizeF(page.width(), page.height() * 4.7 / 8);
}

// A window manager takes a maximized window back in its own time and may
// overrule a size asked for meanwhile. The page is drawn from the window's
// size, so ask again until the window has kept the size for a while.
static void settle(QWidget* window, QSize fitted) {
    QElapsedTimer clock, sinceAsked;
    clock.start();
    sinceAsked.start();
    while (clock.elapsed() < settleTime) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const bool fits = !window->isMaximized() && window->size() == fitted;
        if (fits && sinceAsked.elapsed() >= stableTime) return;
        if (!fits && sinceAsked.elapsed() >= askAgainTime) {
            if (window->isMaximized()) window->showNormal();
            window->resize(fitted);
            sinceAsked.restart();
        }
        QThread::msleep(10);
    }
}

bool fitToPage(Printer& printer, QWidget* window) {
    const QSize page = printer.pageSize();
    if (page.isEmpty() || !window) return false;
    const QSize fitted = fittedSize(page).toSize();
    const bool wasMaximized = window->isMaximized();
    if (wasMaximized) window->showNormal();
    window->resize(fitted);
    if (wasMaximized) settle(window, fitted);
    return true;
}

WindowSizeKeeper::WindowSizeKeeper(QWidget* window)
    : window_(window), size_(window ? window->size() : QSize()),
      maximized_(window && window->isMaximized()) {}

WindowSizeKeeper::~WindowSizeKeeper() {
    if (!window_) return;
    if (maximized_) window_->showMaximized();
    else window_->resize(size_);
}

}  // namespace veltrace
