/*
 * Submits one PDF file to a CUPS queue, then polls the job every 100 ms until it completes, fails,
 * or the caller's wait runs out, blocking the calling thread the whole time. The job's options are
 * the destination's saved ones, overridden by the caller's name and value pairs. jobState asks the
 * server for the job's state over IPP. printerStopped reads the destination's printer-state, so a
 * job stuck behind a stopped printer can be cancelled.
 */
#include "platform/cupsjob.h"

#include <QElapsedTimer>
#include <QThread>
#include <cups/cups.h>

namespace veltrace {

namespace {

constexpr auto pollInterval = std::chrono::milliseconds(100);

// Both values lie outside the IPP job-state enum, which starts at 3, so one switch can test them
// alongside the real states.
constexpr int jobGone = 0, stateUnknown = -1;

// The job's IPP state; jobGone when the server no longer knows the job,
// stateUnknown when it could not be asked.
int jobState(int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // A not-found status means the job has gone. Any other outcome stays unknown, unless the
    // response does carry a job-state, which then wins.
    int state = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? jobGone : stateUnknown;
    if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) state = ippGetInteger(a, 0);
    ippDelete(response);
    return state;
}

bool printerStopped(const QByteArray& name, const QByteArray& instance) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    // An unknown destination counts as not stopped, so the job keeps being waited on.
    if (!dest) return false;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    // printer-state comes back as a decimal string and is compared with the IPP stopped value.
    const bool stopped = state && atoi(state) == IPP_PSTATE_STOPPED;
    cupsFreeDests(1, dest);
    return stopped;
}

}  // namespace

bool printPdfOnCups(const QString& destination, const QString& pdfFile, const QString& title,
                    const QStringList& options, std::chrono::milliseconds wait) {
    // Qt names an instance "queue/instance"; CUPS takes the two apart.
    const QByteArray name = destination.section('/', 0, 0).toUtf8();
    const QByteArray instance = destination.section('/', 1).toUtf8();

    int count = 0;
    cups_option_t* cupsOptions = nullptr;
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                             instance.isEmpty() ? nullptr : instance.constData())) {
        for (int i = 0; i < dest->num_options; ++i)
            count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, &cupsOptions);
        cupsFreeDests(1, dest);
    }
    // A trailing name with no value is dropped. With five entries, pairs (0,1) and (2,3) are used
    // and entry 4 is ignored.
    for (int i = 0; i + 1 < options.size(); i += 2)
        count = cupsAddOption(options[i].toUtf8().constData(), options[i + 1].toUtf8().constData(), count,
                              &cupsOptions);

    // Only the queue name is given here; the instance's settings arrive through the options merged
    // above. The path uses the local 8-bit encoding for the file system.
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), pdfFile.toLocal8Bit().constData(),
                                   title.toUtf8().constData(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    // The options are freed before this check because they are no longer needed either way. A job
    // id of zero means the queue refused the file.
    if (job <= 0) return false;

    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The wait is checked only after the state, so a job that finishes on the last poll is
        // still judged by its state. With a wait of zero, exactly one state check is made.
        switch (jobState(job)) {
        case IPP_JSTATE_COMPLETED:
        case jobGone:  // finished and already dropped from the server's history
            return true;
        // A server that cannot be asked is simply polled again. If it stays silent until the wait
        // passes, the job counts as printed.
        case stateUnknown:
            break;
        case IPP_JSTATE_ABORTED:
        case IPP_JSTATE_CANCELED:
            return false;
        case IPP_JSTATE_STOPPED:
            // A stopped job is cancelled rather than left, so it cannot resume later on its own.
            cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
            return false;
        // Pending, held and processing jobs land here; only these states trigger the check of the
        // printer itself.
        default:
            if (printerStopped(name, instance)) {
                cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
                return false;
            }
            break;
        }
        // A job still pending or printing when the wait runs out is reported as printed.
        if (std::chrono::milliseconds(clock.elapsed()) >= wait) return true;
        QThread::msleep(pollInterval.count());
    }
}

}  // namespace veltrace
