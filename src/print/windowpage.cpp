#include "print/windowpage.h"

#include <QWidget>

#include "platform/platform.h"

namespace veltrace {

QSizeF fittedSize(QSize page) {
    return QSizeF(page.width(), page.height() * 4.7 / 8);
}

bool fitToPage(Printer& printer, QWidget* window) {
    const QSize page = printer.pageSize();
    if (page.isEmpty() || !window) return false;
    if (window->isMaximized()) window->showNormal();
    window->resize(fittedSize(page).toSize());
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
