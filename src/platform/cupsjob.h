#pragma once
// One PDF file as one job on a CUPS queue, followed until the print system
// tells its fate.

#include <QString>
#include <QStringList>
#include <chrono>

namespace veltrace {

// options: name, value, name, value... as the printer dialog keeps them.
// False when the queue refuses the job, when the job is aborted, cancelled
// or stopped, or when it waits on a stopped printer (the job is then
// cancelled, so it does not print later behind the user's back). A job
// still queued or printing when `wait` has passed counts as printed.
bool printPdfOnCups(const QString& destination, const QString& pdfFile, const QString& title,
                    const QStringList& options, std::chrono::milliseconds wait);

}  // namespace veltrace
