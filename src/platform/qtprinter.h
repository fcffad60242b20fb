#pragma once
// The desktop printer. For a CUPS queue each page is painted into a PDF
// file that is submitted and followed here, because Qt's own CUPS path
// never says whether a job printed; other printers get a QPrinter.

#include <QString>
#include <chrono>
#include <memory>

#include "platform/platform.h"

class QPdfWriter;
class QPrinter;
class QTemporaryFile;

namespace veltrace {

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    QSize pageSize() override;
    bool selectPrinter(QWidget* parent) override;
    bool printWindow(QWidget* window, const QString& title) override;
    QPainter* beginDocument(const QString& title) override;
    bool endDocument() override;
    void abortDocument() override;

    // How long a job is followed; one still queued after it counts as printed.
    void setJobWait(std::chrono::milliseconds wait) { jobWait_ = wait; }

private:
    QPainter* startJob(const QString& title);
    bool finishJob();

    std::unique_ptr<QPrinter> printer_;  // the chosen printer and its settings
    std::unique_ptr<QPdfWriter> pdf_;    // the page, where it ends as PDF
    std::unique_ptr<QTemporaryFile> spoolFile_;  // the PDF for a CUPS queue
    bool toFile_ = false;                // the dialog's "print to file"
    std::unique_ptr<QPainter> painter_;
    QString title_;
    std::chrono::milliseconds jobWait_{20000};
};

}  // namespace veltrace
