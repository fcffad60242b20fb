#pragma once
// The desktop printer. Pages are painted into a QPrinter; for a CUPS queue
// the page goes to a PDF file that is submitted and followed here, because
// Qt's own CUPS path never says whether the job printed.

#include <QString>
#include <chrono>
#include <memory>

#include "platform/platform.h"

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
    std::unique_ptr<QPrinter> spool_;    // the PDF painted for a CUPS queue
    std::unique_ptr<QTemporaryFile> spoolFile_;
    std::unique_ptr<QPainter> painter_;
    QString title_;
    std::chrono::milliseconds jobWait_{20000};
};

}  // namespace veltrace
