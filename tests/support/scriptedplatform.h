#pragma once
// A platform for tests: message boxes and dialogs answer from queues and
// record what they were asked; printed pages are kept as images. Nothing
// ever blocks. A box or file dialog with no answer queued, and answers still
// queued when the platform goes, fail the running test.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace veltrace {

class ScriptedPrinter : public Printer {
public:
    bool hasPrinter = true;
    bool cancelSelection = false;
    bool failPrint = false;
    QSize page{816, 1056};  // 8.5 x 11 in at 96 per inch

    std::vector<QImage> printedImages;  // printWindow pages, as the window looked
    std::vector<QImage> documents;      // drawn pages, one per ended document
    std::vector<QString> titles;        // every job that printed, in order
    int aborted = 0;
    int selections = 0;
    std::vector<std::string>* log = nullptr;
    // Called inside selectPrinter, e.g. to let events run as a dialog would.
    std::function<void()> onSelect;
    // Called on every printWindow, e.g. to see what the window showed then.
    std::function<void(const QImage&)> onPrintImage;

    QSize pageSize() override { return hasPrinter ? page : QSize(); }
    bool selectPrinter(QWidget*) override {
        ++selections;
        note("selectPrinter");
        if (onSelect) onSelect();
        return !cancelSelection;
    }
    bool printWindow(QWidget* window, const QString& title) override {
        note("printWindow");
        // The window as it stands, at its own size, as the page would show it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QImage image = window ? window->grab().toImage() : QImage();
        if (onPrintImage) onPrintImage(image);
        if (!hasPrinter || failPrint || image.isNull()) return false;
        printedImages.push_back(image);
        titles.push_back(title);
        return true;
    }
    QPainter* beginDocument(const QString& title) override {
        note("beginDocument");
        if (!hasPrinter) return nullptr;
        currentTitle_ = title;
        current_ = QImage(page, QImage::Format_RGB32);
        current_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&current_);
        painter_->setRenderHint(QPainter::Antialiasing);
        return painter_.get();
    }
    bool endDocument() override {
        note("endDocument");
        if (!painter_) return false;
        painter_->end();
        painter_.reset();
        if (failPrint) return false;
        documents.push_back(current_);
        titles.push_back(currentTitle_);
        return true;
    }
    void abortDocument() override {
        note("abortDocument");
        ++aborted;
        if (painter_) painter_->end();
        painter_.reset();
    }

private:
    void note(const char* what) {
        if (log) log->push_back(what);
    }
    QImage current_;
    QString currentTitle_;
    std::unique_ptr<QPainter> painter_;
};

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform() { printer_.log = &log; }
    ScriptedPlatform& operator=(ScriptedPlatform&&) = default;
    ~ScriptedPlatform() override {
        if (!QTest::currentTestFailed() && (!answers.empty() || !files.empty()))
            fail(QStringLiteral("%1 message box answers and %2 file dialog answers were never asked for")
                     .arg(answers.size())
                     .arg(files.size()));
    }

    // Answers for the next message boxes, in order. When the queue is empty
    // a box answers Ok (or No for questions), counts as unanswered and fails
    // the test.
    std::deque<Answer> answers;
    std::vector<Message> shown;
    int unanswered = 0;
    // Runs while a message box is up, before it answers: a test can take the
    // activation from the window there, as a real message box does.
    std::function<void()> whileShowing;

    // Answers for the next file dialogs: a path, or empty for Cancel. With
    // none queued a dialog cancels, counts as unanswered and fails the test.
    std::deque<std::optional<QString>> files;
    std::vector<CommonDialog> openDialogs, saveDialogs;

    QImage screen = solidScreen();
    int captures = 0;

    // Everything in the order it happened: "message:<title>", "open",
    // "save", "capture", and the printer's calls.
    std::vector<std::string> log;

    // The printer logs into this platform's log; re-pointed on every use so a
    // platform assigned anew (platform = {}) never logs into a dead one.
    ScriptedPrinter& scriptedPrinter() {
        printer_.log = &log;
        return printer_;
    }
    Printer& printer() override { return scriptedPrinter(); }

    Answer showMessage(QWidget*, const Message& m) override {
        shown.push_back(m);
        log.push_back("message:" + m.title);
        if (whileShowing) whileShowing();
        if (!answers.empty()) {
            Answer a = answers.front();
            answers.pop_front();
            return a;
        }
        ++unanswered;
        fail(QStringLiteral("no answer queued for the message box \"%1\": %2")
                 .arg(QString::fromStdString(m.title), QString::fromStdString(m.text)));
        return (m.buttons == Buttons::YesNo || m.buttons == Buttons::YesNoCancel) ? Answer::No
                                                                                   : Answer::Ok;
    }
    std::optional<QString> showOpen(QWidget*, const CommonDialog& d) override {
        openDialogs.push_back(d);
        log.push_back("open");
        return nextFile("open", d);
    }
    std::optional<QString> showSave(QWidget*, const CommonDialog& d) override {
        saveDialogs.push_back(d);
        log.push_back("save");
        return nextFile("save", d);
    }
    QImage captureScreen() override {
        ++captures;
        log.push_back("capture");
        return screen;
    }

    // Titles of the boxes shown so far, in order.
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const auto& m : shown) t.push_back(m.title);
        return t;
    }

private:
    // Outside a running test (the look-around tools) nothing fails.
    static void fail(const QString& why) {
        if (QTest::currentTestFunction()) QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    }
    std::optional<QString> nextFile(const char* kind, const CommonDialog& d) {
        if (files.empty()) {
            ++unanswered;
            fail(QStringLiteral("no answer queued for the %1 dialog %2").arg(kind, d.filter));
            return std::nullopt;
        }
        std::optional<QString> f;
        f.swap(files.front());
        files.pop_front();
        return f;
    }
    static QImage solidScreen() {
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(QColor(40, 90, 160));
        return img;
    }
    ScriptedPrinter printer_;
};

}  // namespace veltrace
