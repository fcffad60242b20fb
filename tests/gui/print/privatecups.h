#pragma once
// A print server of the test's own: cupsd with its configuration, spool and
// socket in a scratch folder, so no system printer or setting is touched.
//
// Queues:
//   VTPDF  - a PDF printer (PDF PPD, CUPS's pdftopdf filter) whose device is
//            a file in the scratch folder;
//   VTFAIL - the same printer with its device in a folder that does not
//            exist, so every job it takes ends in error.
// The server keeps every job's document (PreserveJobFiles), so a test reads
// exactly the PDF each job carried, job by job.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace veltrace::test {

struct CupsJob {
    int id = 0;
    QString title;
    int state = 0;  // IPP_JSTATE_*
};

class PrivateCups {
public:
    ~PrivateCups() { stop(); }

    // Starts the server and sets CUPS_SERVER for this process; call before
    // anything in the process asks CUPS. Empty on success, else why not.
    QString start() {
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
        if (cupsd.isEmpty()) return "cupsd is not installed";
        // A Unix socket path must stay short, so the folder lies in /tmp.
        dir_ = std::make_unique<QTemporaryDir>("/tmp/vtcups-XXXXXX");
        if (!dir_->isValid()) return "no scratch folder";
        // The filters run as the server's unprivileged user and must reach the spool.
        chmod(QFile::encodeName(dir_->path()).constData(), 0755);
        for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out"}) QDir(dir_->path()).mkdir(sub);

        write("cupsd.conf",
              "Listen " + socket() + "\n"
              "LogLevel info\n"
              "Browsing No\n"
              "WebInterface No\n"
              "PreserveJobFiles Yes\n"
              "PreserveJobHistory Yes\n"
              "DefaultAuthType None\n"
              "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        const QString d = dir_->path();
        write("cups-files.conf",
              "ServerRoot " + d + "\n"
              "RequestRoot " + d + "/spool\n"
              "TempDir " + d + "/tmp\n"
              "CacheDir " + d + "/cache\n"
              "StateDir " + d + "/state\n"
              "ErrorLog " + d + "/log/error_log\n"
              "AccessLog " + d + "/log/access_log\n"
              "PageLog " + d + "/log/page_log\n"
              "Printcap " + d + "/printcap\n"
              "FileDevice Yes\n");
        write("vtpdf.ppd", ppd());

        server_.setProgram(cupsd);
        server_.setArguments({"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
        server_.setProcessChannelMode(QProcess::MergedChannels);
        // The server goes down with the test, even when the test crashes.
        server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server_.start();
        if (!server_.waitForStarted(5000)) return "cupsd did not start: " + server_.errorString();
        for (int i = 0; i < 100 && !QFileInfo::exists(socket()); ++i) {
            if (server_.state() != QProcess::Running) break;
            QThread::msleep(50);
        }
        if (server_.state() != QProcess::Running || !QFileInfo::exists(socket()))
            return "cupsd did not come up: " + QString::fromLocal8Bit(server_.readAll()) + log();
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        return {};
    }

    void stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(2000);
        }
    }

    QString socket() const { return dir_->path() + "/sock"; }
    QString output() const { return dir_->path() + "/out/printed.pdf"; }

    // Runs a CUPS admin tool (lpadmin, cupsreject, ...) against this server;
    // its output when it failed, else empty.
    QString admin(const QString& tool, QStringList args) const {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        args.prepend(socket());
        args.prepend("-h");
        const QString path = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
        p.start(path.isEmpty() ? tool : path, args);
        if (!p.waitForFinished(20000)) return tool + " did not finish";
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return tool + " failed: " + QString::fromLocal8Bit(p.readAll());
        return {};
    }

    // VTPDF and VTFAIL, VTPDF the default.
    QString addPrinters() const {
        const QString ppdFile = dir_->path() + "/vtpdf.ppd";
        for (const auto& [name, device] :
             {std::pair<QString, QString>{"VTPDF", "file://" + output()},
              std::pair<QString, QString>{"VTFAIL", "file://" + dir_->path() + "/missing/printed.pdf"}}) {
            const QString failed = admin("lpadmin", {"-p", name, "-E", "-v", device, "-P", ppdFile, "-o",
                                                     "printer-error-policy=abort-job"});
            if (!failed.isEmpty()) return failed;
        }
        return admin("lpadmin", {"-d", "VTPDF"});
    }

    // Every job the queue has had, oldest first.
    static std::vector<CupsJob> jobs(const char* queue) {
        cups_job_t* list = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue, 0, CUPS_WHICHJOBS_ALL);
        std::vector<CupsJob> result;
        for (int i = 0; i < n; ++i) result.push_back({list[i].id, QString::fromUtf8(list[i].title), list[i].state});
        cupsFreeJobs(n, list);
        std::sort(result.begin(), result.end(), [](const CupsJob& a, const CupsJob& b) { return a.id < b.id; });
        return result;
    }

    // The document the job carried, as the server spooled it.
    QString document(int job) const {
        return QString("%1/spool/d%2-001").arg(dir_->path()).arg(job, 5, 10, QChar('0'));
    }

    QString log() const {
        QFile f(dir_->path() + "/log/error_log");
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

private:
    void write(const QString& name, const QString& text) const {
        QFile f(dir_->path() + "/" + name);
        if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    }

    // A US Letter PDF printer with the usual quarter- and half-inch margins.
    static QString ppd() {
        return "*PPD-Adobe: \"4.3\"\n"
               "*FormatVersion: \"4.3\"\n"
               "*FileVersion: \"1.0\"\n"
               "*LanguageVersion: English\n"
               "*LanguageEncoding: ISOLatin1\n"
               "*PCFileName: \"VTPDF.PPD\"\n"
               "*Manufacturer: \"Veltrace Tests\"\n"
               "*Product: \"(PDF Printer)\"\n"
               "*ModelName: \"Veltrace Test PDF Printer\"\n"
               "*ShortNickName: \"Veltrace Test PDF\"\n"
               "*NickName: \"Veltrace Test PDF Printer\"\n"
               "*PSVersion: \"(3010.000) 0\"\n"
               "*LanguageLevel: \"3\"\n"
               "*ColorDevice: True\n"
               "*DefaultColorSpace: RGB\n"
               "*FileSystem: False\n"
               "*Throughput: \"1\"\n"
               "*LandscapeOrientation: Plus90\n"
               "*TTRasterizer: Type42\n"
               "*cupsFilter: \"application/vnd.cups-pdf 0 -\"\n"
               "*OpenUI *PageSize: PickOne\n"
               "*OrderDependency: 10 AnySetup *PageSize\n"
               "*DefaultPageSize: Letter\n"
               "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
               "*CloseUI: *PageSize\n"
               "*OpenUI *PageRegion: PickOne\n"
               "*OrderDependency: 10 AnySetup *PageRegion\n"
               "*DefaultPageRegion: Letter\n"
               "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
               "*CloseUI: *PageRegion\n"
               "*DefaultImageableArea: Letter\n"
               "*ImageableArea Letter/US Letter: \"18 36 594 756\"\n"
               "*DefaultPaperDimension: Letter\n"
               "*PaperDimension Letter/US Letter: \"612 792\"\n";
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QProcess server_;
};

}  // namespace veltrace::test
