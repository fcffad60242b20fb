#pragma once
// The seam between the program and the desktop: message boxes, the shared
// file dialog, printing and the screen capture. The program gets the Qt
// implementation; tests get a scripted one (tests/support/scriptedplatform.h).

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/messages.h"

class QPainter;
class QWidget;

namespace veltrace {

// The input window's shared file dialog (CommonDialog1): a property an
// operation does not set keeps the value it had last.
struct CommonDialog {
    QString fileName;          // "*.qbx", "*.kmr"
    QString filter;            // "DEZavu(*.qbx)|*.qbx": description|pattern
    bool overwritePrompt = false;
};

// The printer service. Sizes are in the window's own units (pixels).
// Every page is a print job of its own; a job counts as printed only when
// the print system took it and, where it reports one, did not fail it.
class Printer {
public:
    virtual ~Printer() = default;

    // The current printer's page size; empty when there is no printer.
    virtual QSize pageSize() = 0;
    // The printer-selection dialog; false when the user cancelled.
    virtual bool selectPrinter(QWidget* parent) = 0;
    // A window's client area as it stands, as one page on the current
    // printer: drawn at the printer's resolution across the page's width,
    // top aligned. False when there is no printer or the job failed.
    virtual bool printWindow(QWidget* window, const QString& title) = 0;

    // A drawn page on the current default printer: nullptr when no printer
    // can be had. The painter is valid until endDocument or abortDocument.
    virtual QPainter* beginDocument(const QString& title) = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual Answer showMessage(QWidget* parent, const Message& message) = 0;

    // Empty optional: the user cancelled.
    virtual std::optional<QString> showOpen(QWidget* parent, const CommonDialog& dialog) = 0;
    virtual std::optional<QString> showSave(QWidget* parent, const CommonDialog& dialog) = 0;

    virtual Printer& printer() = 0;

    // The whole screen; a null image when it cannot be captured.
    virtual QImage captureScreen() = 0;
};

}  // namespace veltrace
