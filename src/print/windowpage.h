#pragma once
// Printing a window as one page: the window takes the page's width and
// 4.7/8 of its height, so drawn across the page it fills the top of the sheet.

#include <QSize>
#include <QSizeF>

class QWidget;

namespace veltrace {

class Printer;

// The window size for a printer page, both in the window's units.
QSizeF fittedSize(QSize page);

// Gives the window the page-fitted size of the current printer's page;
// false when there is no printer page to fit.
bool fitToPage(Printer& printer, QWidget* window);

// Notes a window's size and maximized state and gives them back when it
// goes out of scope, whatever path the print took.
class WindowSizeKeeper {
public:
    explicit WindowSizeKeeper(QWidget* window);
    ~WindowSizeKeeper();
    WindowSizeKeeper(const WindowSizeKeeper&) = delete;
    WindowSizeKeeper& operator=(const WindowSizeKeeper&) = delete;

private:
    QWidget* window_;
    QSize size_;
    bool maximized_;
};

}  // namespace veltrace
