// The desktop platform with Qt's own dialogs, run for real and answered
// from inside their event loops: what each message box shows, which answer
// each button and Escape give, and what the input window's file dialogs
// offer, save and open.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/frclabels.h"
#include "app/inputwindow.h"
#include "platform/qtplatform.h"
#include "support/guifixture.h"

using namespace veltrace;
using namespace veltrace::test;

// Registers the program's enum types with Qt's meta-type system, which QTest::addColumn and QFETCH
// need in order to carry them as columns of the data-driven tests below.
Q_DECLARE_METATYPE(veltrace::Icon)
Q_DECLARE_METATYPE(veltrace::Buttons)
Q_DECLARE_METATYPE(veltrace::Answer)

namespace {

// The next dialog goes to `act`; one that `act` left open fails the test and
// is closed, so that the caller never waits on it.
void answerNext(std::function<void(QDialog*)> act) {
    takeNextDialog([act](QDialog* dialog) {
        act(dialog);
        // A dialog still visible after `act` would keep the caller blocked in its event loop, so
        // the failure is recorded and then done(Rejected) ends that loop.
        if (dialog->isVisible()) {
            QTest::qFail("the dialog is still open", __FILE__, __LINE__);
            dialog->done(QDialog::Rejected);
        }
    });
}

// A snapshot of a dialog, taken inside the handler while the dialog still exists, so the checks
// can run after the blocking call has returned; text, icon and buttons keep their defaults when
// the dialog is not a QMessageBox.
struct BoxSeen {
    QString className;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
};

BoxSeen look(QDialog* dialog) {
    BoxSeen seen;
    // metaObject()->className() gives the most derived Qt class, so any other kind of dialog fails
    // a later comparison with "QMessageBox".
    seen.className = dialog->metaObject()->className();
    seen.title = dialog->windowTitle();
    seen.parent = dialog->parentWidget();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
    }
    return seen;
}

// What a QFileDialog showed when it opened; `save` and `confirmsOverwrite` come from its accept
// mode and options, not from its widgets.
struct FileDialogSeen {
    QString className;
    QStringList nameFilters;
    QStringList types;  // the file-type list as shown
    QString name;       // the file name box
    bool save = false;
    bool confirmsOverwrite = false;
};

FileDialogSeen look(QFileDialog* dialog) {
    FileDialogSeen seen;
    seen.nameFilters = dialog->nameFilters();
    // The file-type list and name box are found by their child object names; when no such child
    // exists, types and name stay empty and the comparisons with the expected type and pattern
    // fail.
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count(); ++i) seen.types << types->itemText(i);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        seen.name = name->text();
    seen.save = dialog->acceptMode() == QFileDialog::AcceptSave;
    // With DontConfirmOverwrite unset, accepting a save onto an existing file first asks a
    // question, which saveAndOpen answers.
    seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    return seen;
}

// Answers the next file dialog with `path`, or cancels it when `path` is
// empty, after a look at it.
void answerFileDialog(FileDialogSeen& seen, const QString& path) {
    // `seen` is captured by reference, so the caller's FileDialogSeen must still exist when the
    // dialog opens; each caller keeps it on its stack across the menu trigger.
    answerNext([&seen, path](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files) seen = look(files);
        // The class name is recorded even when the dialog is not a QFileDialog, so a wrong dialog
        // shows up in the className comparison; returning without answering leaves it open, and
        // answerNext then fails and closes it.
        seen.className = dialog->metaObject()->className();
        if (!files) return;
        if (path.isEmpty()) {
            QTest::keyClick(files, Qt::Key_Escape);
        } else {
            // For a save dialog, accept() onto an existing file shows the replace question from
            // inside this handler, before accept() returns.
            files->selectFile(path);
            dialog->accept();
        }
    });
}

// The input window on the desktop platform.
struct DesktopWindow {
    // Declared before `window`, so the platform is built before the window that is given it and
    // destroyed after it.
    QtPlatform platform;
    std::unique_ptr<InputWindow> window;

    DesktopWindow() {
        FrcLabels labels;
        window = std::make_unique<InputWindow>(platform, labels.changefrm());
        window->startUp(QSize(800, 600));
        window->show();
    }
    QAction* menu(const char* name) { return window->menuItem(QString::fromLatin1(name)); }
    QString text(int box) { return QString::fromStdString(window->inputs().text(box)); }
};

// The base message that each message test copies before setting its own icon and buttons, so title
// and text are fixed, non-empty strings to compare.
const Message kSample{Icon::None, Buttons::Ok, "Data Error",
                      "A measurement was not entered properly.  Please, check it."};

}  // namespace

// Q_OBJECT and the moc include at the end of the file let QtTest find the private slots as test
// functions.
class QtPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Every icon and button set the program's messages use: the box shows
    // them over its window, and Escape gives the answer of the button that
    // says no to the question.
    void messageBox_data() {
        QTest::addColumn<Icon>("icon");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QMessageBox::Icon>("shownIcon");
        QTest::addColumn<QMessageBox::StandardButtons>("shownButtons");
        QTest::addColumn<Answer>("escape");
        using B = QMessageBox;
        // Each row gives the platform's icon and buttons, the QMessageBox icon and standard
        // buttons expected on screen, and the answer Escape should give; for example, YesNoCancel
        // gives Cancel, YesNo gives No, and Ok alone gives Ok.
        QTest::newRow("exclamation, ok")
            << Icon::Exclamation << Buttons::Ok << B::Warning << B::StandardButtons(B::Ok) << Answer::Ok;
        QTest::newRow("exclamation, ok cancel") << Icon::Exclamation << Buttons::OkCancel << B::Warning
                                                << (B::Ok | B::Cancel) << Answer::Cancel;
        QTest::newRow("exclamation, yes no")
            << Icon::Exclamation << Buttons::YesNo << B::Warning << (B::Yes | B::No) << Answer::No;
        QTest::newRow("exclamation, yes no cancel") << Icon::Exclamation << Buttons::YesNoCancel << B::Warning
                                                    << (B::Yes | B::No | B::Cancel) << Answer::Cancel;
        QTest::newRow("information, ok cancel") << Icon::Information << Buttons::OkCancel << B::Information
                                                << (B::Ok | B::Cancel) << Answer::Cancel;
        QTest::newRow("information, yes no")
            << Icon::Information << Buttons::YesNo << B::Information << (B::Yes | B::No) << Answer::No;
        QTest::newRow("question, yes no")
            << Icon::Question << Buttons::YesNo << B::Question << (B::Yes | B::No) << Answer::No;
        QTest::newRow("no icon, ok")
            << Icon::None << Buttons::Ok << B::NoIcon << B::StandardButtons(B::Ok) << Answer::Ok;
    }
    void messageBox() {
        QFETCH(Icon, icon);
        QFETCH(Buttons, buttons);
        QFETCH(QMessageBox::Icon, shownIcon);
        QFETCH(QMessageBox::StandardButtons, shownButtons);
        QFETCH(Answer, escape);
        // The owner is shown so the box has a real, visible parent whose address the test can
        // compare with the box's parent.
        QtPlatform platform;
        QWidget owner;
        owner.show();
        Message m = kSample;
        m.icon = icon;
        m.buttons = buttons;
        BoxSeen seen;
        // Armed before showMessage, which blocks in the box's event loop until the handler presses
        // Escape.
        answerNext([&seen](QDialog* box) {
            seen = look(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(platform.showMessage(&owner, m), escape);
        QCOMPARE(seen.className, QString("QMessageBox"));
        QCOMPARE(seen.parent, &owner);
        QCOMPARE(seen.title, QString::fromStdString(m.title));
        QCOMPARE(seen.text, QString::fromStdString(m.text));
        QCOMPARE(seen.icon, shownIcon);
        QCOMPARE(seen.buttons, shownButtons);
    }

    // Each button answers as it is named.
    void buttons_data() {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("click");
        QTest::addColumn<Answer>("answer");
        using B = QMessageBox;
        QTest::newRow("ok") << Buttons::Ok << B::Ok << Answer::Ok;
        QTest::newRow("ok cancel: ok") << Buttons::OkCancel << B::Ok << Answer::Ok;
        QTest::newRow("ok cancel: cancel") << Buttons::OkCancel << B::Cancel << Answer::Cancel;
        QTest::newRow("yes no: yes") << Buttons::YesNo << B::Yes << Answer::Yes;
        QTest::newRow("yes no: no") << Buttons::YesNo << B::No << Answer::No;
        QTest::newRow("yes no cancel: yes") << Buttons::YesNoCancel << B::Yes << Answer::Yes;
        QTest::newRow("yes no cancel: no") << Buttons::YesNoCancel << B::No << Answer::No;
        QTest::newRow("yes no cancel: cancel") << Buttons::YesNoCancel << B::Cancel << Answer::Cancel;
    }
    void buttons() {
        QFETCH(Buttons, buttons);
        QFETCH(QMessageBox::StandardButton, click);
        QFETCH(Answer, answer);
        QtPlatform platform;
        Message m = kSample;
        m.buttons = buttons;
        answerNext([click](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            // A failed QVERIFY returns only from this lambda; the box then stays open, and
            // answerNext fails and closes it.
            QVERIFY(box);
            QAbstractButton* button = box->button(click);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        });
        // A null owner: the answer must still follow the clicked button when the box has no parent
        // window.
        QCOMPARE(platform.showMessage(nullptr, m), answer);
    }

    // The window's file commands on Qt's file dialog: each offers its file
    // type once and starts with its pattern as the name; Escape cancels.
    void fileDialogs_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("save");
        // Each row gives the menu item's name, the single file type expected, the pattern the name
        // box starts with, and whether the dialog saves.
        QTest::newRow("save") << "mnusave" << "DEZavu (*.qbx)" << "*.qbx" << true;
        QTest::newRow("open") << "mnuopen" << "DEZavu (*.qbx)" << "*.qbx" << false;
        QTest::newRow("import") << "mnufrntrollcenter" << "KMRwin (*.kmr)" << "*.kmr" << false;
    }
    void fileDialogs() {
        QFETCH(QString, command);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, save);
        DesktopWindow w;
        BoxSeen offer;
        FileDialogSeen seen;
        if (command == "mnufrntrollcenter") {
            // The A-arm tab first offers the import.
            answerNext([&offer](QDialog* box) {
                offer = look(box);
                if (auto* b = qobject_cast<QMessageBox*>(box)) b->button(QMessageBox::Ok)->click();
            });
        }
        // Armed after the hint's handler, in the order in which the import shows its two dialogs;
        // an empty path means Escape.
        answerFileDialog(seen, {});
        w.menu(qPrintable(command))->trigger();
        if (command == "mnufrntrollcenter") QCOMPARE(offer.title, QString("Helpful Hint"));
        QCOMPARE(seen.className, QString("QFileDialog"));
        // Exactly one filter, and the type list shows that same single entry; a second or repeated
        // type would fail both comparisons.
        QCOMPARE(seen.nameFilters, QStringList{type});
        QCOMPARE(seen.types, QStringList{type});
        QCOMPARE(seen.name, name);
        QCOMPARE(seen.save, save);
        if (save) QVERIFY(seen.confirmsOverwrite);
        // After the cancel, the window must still be enabled for input.
        QVERIFY(w.window->isEnabled());
    }

    // A car saved through the save dialog opens again through the open
    // dialog; saving over it asks Qt's own question first.
    void saveAndOpen() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("car.qbx");
        {
            DesktopWindow w;
            w.window->inputs().setText(Input::TireCenterRF, "30.5");
            w.window->inputs().setText(Input::ScaleLF, "812.25");
            FileDialogSeen seen;
            answerFileDialog(seen, path);
            w.menu("mnusave")->trigger();
            // Only checks that something was written; the round trip below checks the content.
            QVERIFY(QFileInfo(path).size() > 0);

            // Again, onto the same name: Qt asks before replacing it.
            w.window->inputs().setText(Input::TireCenterRF, "31");
            BoxSeen replace;
            answerFileDialog(seen, path);
            // The replace question appears while the file dialog's handler is still inside
            // accept(), so this handler is armed right after the file dialog's.
            answerNext([&replace](QDialog* box) {
                replace = look(box);
                // Yes lets the replacement go ahead; without it the file would keep 30.5 and the
                // final comparison would fail.
                if (auto* b = qobject_cast<QMessageBox*>(box)) b->button(QMessageBox::Yes)->click();
            });
            w.menu("mnusave")->trigger();
            QCOMPARE(replace.className, QString("QMessageBox"));
            // The text is matched loosely on "already exists" and printed on failure.
            QVERIFY2(replace.text.contains("already exists"), qPrintable(replace.text));
        }
        DesktopWindow w;
        FileDialogSeen seen;
        answerFileDialog(seen, path);
        w.menu("mnuopen")->trigger();
        // 31 shows the second save replaced the file; 812.25 shows that a field left unchanged was
        // carried through both saves.
        QCOMPARE(w.text(Input::TireCenterRF), QString("31"));
        QCOMPARE(w.text(Input::ScaleLF), QString("812.25"));
    }
};

VT_GUI_TEST_MAIN(QtPlatformTest)
#include "test_qtplatform.moc"
