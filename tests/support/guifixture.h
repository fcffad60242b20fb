#pragma once
// The one fixture of the window tests. VT_GUI_TEST_MAIN(Class) runs a QtTest
// class on the offscreen platform (the *_x11 variants ask for xcb on their
// own X server, and get it), in the C locale, with the user's settings out of
// reach. A test fails on any dialog that would wait for a user: a scripted
// message box or file dialog with no answer queued, answers never asked for
// (support/scriptedplatform.h), and a real dialog run with exec() that the
// test did not take over with takeNextDialog(); that one is closed again, so
// the test never hangs.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/scriptedplatform.h"

namespace veltrace::test {

// Where tests leave pictures and pages for a person to look at: $VT_TEST_OUT
// (CTest sets build/test-out) or /tmp/vt-test-out, and `sub` below it.
inline QString outDir(const QString& sub = {}) {
    QString dir = qEnvironmentVariable("VT_TEST_OUT");
    if (dir.isEmpty()) dir = QDir::tempPath() + QStringLiteral("/vt-test-out");
    if (!sub.isEmpty()) dir += u'/' + sub;
    QDir().mkpath(dir);
    return dir;
}

// What every window fixture holds: the scripted platform and its answers.
struct GuiFixture {
    ScriptedPlatform platform;

    void answer(std::initializer_list<Answer> a) {
        platform.answers.insert(platform.answers.end(), a.begin(), a.end());
    }
    std::vector<std::string> titles() const { return platform.titles(); }
};

// Watches for dialogs that run their own event loop (exec() makes them
// application modal). Each goes to the next handler the running test queued,
// called once the dialog's loop runs; without one it fails the test and is
// closed. Handlers an earlier test left are dropped, failing this one.
class DialogWatch : public QObject {
public:
    using Handler = std::function<void(QDialog*)>;

    static QString runningTest() {
        const char* function = QTest::currentTestFunction();
        if (!function) return {};
        return QStringLiteral("%1(%2)").arg(function, QTest::currentDataTag());
    }

    DialogWatch() {
        qApp->installEventFilter(this);
        instance() = this;
    }
    ~DialogWatch() override { instance() = nullptr; }

    static DialogWatch*& instance() {
        static DialogWatch* watch = nullptr;
        return watch;
    }

    struct Queued {
        QString test;
        Handler handle;
    };
    std::deque<Queued> handlers;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* dialog = qobject_cast<QDialog*>(object);
        if (!dialog || !dialog->isWindow() || dialog->windowModality() != Qt::ApplicationModal)
            return false;
        const QString test = runningTest();
        if (!handlers.empty() && handlers.front().test != test) {
            fail(QStringLiteral("%1 dialog handlers left unused by %2")
                     .arg(handlers.size())
                     .arg(handlers.front().test));
            handlers.clear();
        }
        if (!handlers.empty()) {
            Handler handle = std::move(handlers.front().handle);
            handlers.pop_front();
            QTimer::singleShot(0, dialog, [dialog, handle] { handle(dialog); });
            return false;
        }
        QString what = QStringLiteral("%1 \"%2\"").arg(dialog->metaObject()->className(),
                                                       dialog->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) what += QStringLiteral(": ") + box->text();
        fail(QStringLiteral("unexpected dialog ") + what);
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }

private:
    static void fail(const QString& why) {
        if (QTest::currentTestFunction()) QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    }
};

// The next dialog run with exec() goes to `handle`, which answers it.
inline void takeNextDialog(DialogWatch::Handler handle) {
    if (DialogWatch* watch = DialogWatch::instance())
        watch->handlers.push_back({DialogWatch::runningTest(), std::move(handle)});
    else
        qFatal("takeNextDialog needs VT_GUI_TEST_MAIN");
}

// Before the application: its platform and the locale it reads at start.
inline void prepareGuiTest() {
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
}

// After the application: QCoreApplication took the locale from the
// environment; numbers follow C in both the C library and Qt.
inline void fixLocale() {
    if (!std::setlocale(LC_ALL, "C.UTF-8")) std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

}  // namespace veltrace::test

#define VT_GUI_TEST_MAIN(TestObject)                      \
    int main(int argc, char** argv) {                     \
        veltrace::test::prepareGuiTest();                 \
        QApplication app(argc, argv);                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);          \
        veltrace::test::fixLocale();                      \
        QStandardPaths::setTestModeEnabled(true);         \
        veltrace::test::DialogWatch watch;                \
        TestObject tc;                                    \
        QTEST_SET_MAIN_SOURCE_PATH                        \
        return QTest::qExec(&tc, argc, argv);             \
    }
