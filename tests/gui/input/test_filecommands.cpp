// New, Open, Save and Exit: every question and answer, the dialog
// properties, the labels, and what a failed read leaves on screen.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "app/frontrollcenterpage.h"
#include "app/fuelpage.h"
#include "app/testweightpage.h"
#include "cardata/carfile.h"
#include "inputfixture.h"

#include <sys/stat.h>

using namespace veltrace;

// Each slot scripts the run before triggering a File menu item: dialog results go on
// f->platform.files (std::nullopt for a cancelled dialog) and message answers go on
// f->platform.answers. The slot then compares what was logged and shown, and the state left on
// screen.
class FileCommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<InputFixture> f;
    // This folder belongs to the test object, not to one slot, so files written by earlier slots
    // stay in it; a name such as prev.qbx may already exist when a later slot saves to it.
    QTemporaryDir dir;

    // Only builds an absolute name inside the temporary folder; the file need not exist.
    QString path(const char* name) { return dir.filePath(name); }
    // A car file with the given box values (the rest 0).
    QString carFile(const char* name, std::vector<std::pair<int, double>> values) {
        // Starts from a default record, so every box not listed in values is 0.
        CarData car;
        for (const auto& [i, v] : values) car.inputs[i] = v;
        // Set so that a test opening this file can check the fuel type comes through.
        car.fueltype = "alcohol";
        const QString p = path(name);
        // A failed write returns an empty name, which then fails the caller's later comparisons
        // instead of stopping here.
        if (!writeCarFile(QFile::encodeName(p).toStdString(), car)) return {};
        return p;
    }
    QByteArray bytes(const QString& p) {
        QFile file(p);
        // A missing file and an empty file both give an empty array, so callers cannot tell them
        // apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The record as it would be saved, boxes included.
    QByteArray carBytes() {
        CarData c = f->car();
        // The record's inputs only change on Save, so the current box values are copied in first;
        // comparing two results then catches a change to any box or any record field.
        for (int i = 0; i < kInputCount; ++i) c.inputs[i] = f->in().value(i);
        return QByteArray::fromStdString(carFileText(c));
    }
    // What the save dialog answers: "cancel", "fail" (a folder that is not
    // there) or "ok".
    QString scriptSave(const QString& outcome) {
        // The empty outcome queues nothing, for answer rows where the save dialog is never
        // reached.
        if (outcome == "cancel") f->platform.files.push_back(std::nullopt);
        if (outcome == "fail") f->platform.files.push_back(path("no/such/folder/car.qbx"));
        if (outcome == "ok") f->platform.files.push_back(path("saved.qbx"));
        // Only a successful save has a file to read back, so the other outcomes return an empty
        // name that callers skip.
        return outcome == "ok" ? path("saved.qbx") : QString();
    }
    // A car on screen under a name: typed in, then saved as prev.qbx.
    void namedCar() {
        f->load(kCompleteCar);
        // Callers later check that New keeps rollstiffness[0] at 55.
        f->car().rollstiffness = {55, 45};
        f->platform.files.push_back(path("prev.qbx"));
        f->window->menuItem("mnusave")->trigger();
        // The label showing the path proves the save succeeded.
        QCOMPARE(f->window->currentFileLabel()->text(), path("prev.qbx"));
        // Clearing the log means later log comparisons see only the command under test.
        f->platform.log.clear();
    }
    QStringList log() {
        QStringList l;
        for (const auto& s : f->platform.log) l << QString::fromStdString(s);
        return l;
    }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        // A new fixture per slot gives each test fresh windows, empty queues and an empty log.
        f = std::make_unique<InputFixture>();
    }
    void cleanup() {
        // This runs while the fixture still exists; the reset afterwards lets the next init build
        // a new one.
        VT_CHECK_NO_SURPRISES(*f);
        f.reset();
    }

    void saveWritesTheBoxes() {
        f->set(Input::Wheelbase, "2.50");
        f->set(Input::TireCenterRF, "12abc");
        f->platform.files.push_back(path("car.qbx"));
        f->window->menuItem("mnusave")->trigger();
        // Exactly one save dialog was shown, and its properties are checked below.
        QCOMPARE(f->platform.saveDialogs.size(), size_t(1));
        const CommonDialog& d = f->platform.saveDialogs[0];
        QCOMPARE(d.fileName, QString("*.qbx"));
        QCOMPARE(d.filter, QString("DEZavu(*.qbx)|*.qbx"));
        QVERIFY(d.overwritePrompt);
        QCOMPARE(f->window->currentFileLabel()->text(), path("car.qbx"));
        QFile file(path("car.qbx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines end in CR LF, so splitting on '\n' leaves the '\r' on each line.
        const QList<QByteArray> lines = file.readAll().split('\n');
        // "2.50" is written as 2.5, without the trailing zero.
        QCOMPARE(lines[0], QByteArray("2.5\r"));
        QCOMPARE(lines[1], QByteArray("12\r"));
        QCOMPARE(lines[121], QByteArray("\"nascar\"\r"));
    }

    void saveCancelled() {
        f->set(Input::Wheelbase, "7");
        f->platform.files.push_back(std::nullopt);
        f->window->menuItem("mnusave")->trigger();
        QCOMPARE(f->window->currentFileLabel()->text(), QString());
        // The box holds 7, but a cancelled save never copies the boxes into the record.
        QCOMPARE(f->car().inputs[Input::Wheelbase], 0.0);  // the record is untouched
    }

    void saveFailure() {
        // The folder does not exist, so the write fails; Ok dismisses the Save Error message.
        f->platform.files.push_back(path("no/such/folder/car.qbx"));
        f->answer({Answer::Ok});
        f->window->menuItem("mnusave")->trigger();
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::saveError});
        QCOMPARE(f->window->currentFileLabel()->text(), QString());  // not named after a failure
    }

    // A file the user made read-only is not replaced, though the overwrite
    // question was answered.
    void saveOverAReadOnlyFile() {
        const QString car = path("kept.qbx");
        {
            QFile file(car);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the car that was there\r\n");
        }
        // Removes every write bit, so replacing the file must fail even after the overwrite
        // question is answered.
        QVERIFY(QFile::setPermissions(car, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        f->set(Input::Wheelbase, "100");
        f->platform.files.push_back(car);
        f->answer({Answer::Ok});
        f->window->menuItem("mnusave")->trigger();
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::saveError});
        QCOMPARE(bytes(car), QByteArray("the car that was there\r\n"));
        // Checked after the save, so the failed attempt did not make the file writable again.
        QVERIFY(!(QFile::permissions(car) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    }

    // An empty car opens without asking; the boxes, tab and check boxes follow.
    void openWithoutAsking() {
        const QString p = carFile("a.qbx", {{Input::Wheelbase, 100},
                                            {Input::AddToRearAxle, -30},
                                            {Input::SubToRearAxle, 12.5},
                                            {Input::TotalWeight, 0.5}});
        f->window->selectTab(Tab::ScaleWeight);
        f->platform.files.push_back(p);
        f->window->menuItem("mnuopen")->trigger();
        // Only the dialog is logged; an empty car raises no unsaved-changes warning.
        QCOMPARE(log(), QStringList({"open"}));
        const CommonDialog& d = f->platform.openDialogs[0];
        QCOMPARE(d.fileName, QString("*.qbx"));
        QCOMPARE(d.filter, QString("DEZavu (*.qbx)|*.qbx"));
        QCOMPARE(f->text(Input::Wheelbase), QString("100"));
        QCOMPARE(f->text(Input::TotalWeight), QString("0.5"));
        QCOMPARE(f->text(Input::AddToRearAxle), QString("-30"));
        QCOMPARE(f->text(Input::SubToRearAxle), QString("12.5"));
        QVERIFY(f->window->addWeightPage()->behindAxleBox()->isChecked());
        QVERIFY(!f->window->subtractWeightPage()->behindAxleBox()->isChecked());
        QCOMPARE(f->window->currentTab(), Tab::Instructions);
        QCOMPARE(f->window->currentFileLabel()->text(), p);
        QCOMPARE(f->car().fueltype, std::string("alcohol"));
    }

    // A car file named at start-up: no question, no dialog, loaded as Open
    // loads it; a bad one shows "File Error" over the empty, unnamed car.
    void openPathFromStartUp() {
        const QString good =
            carFile("start.qbx", {{Input::Wheelbase, 100}, {Input::AddToRearAxle, -30}});
        // openPath returns true on success, and the empty log shows that no message or dialog was
        // used.
        QVERIFY(f->window->files().openPath(good));
        QCOMPARE(log(), QStringList());
        QCOMPARE(f->text(Input::Wheelbase), QString("100"));
        QVERIFY(f->window->addWeightPage()->behindAxleBox()->isChecked());
        QCOMPARE(f->window->currentFileLabel()->text(), good);

        // A new fixture starts the failure half from an empty, unnamed car.
        f = std::make_unique<InputFixture>();
        f->answer({Answer::Ok});
        // A missing file makes openPath return false; the queued Ok dismisses File Error.
        QVERIFY(!f->window->files().openPath(path("missing.qbx")));
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::fileError});
        QCOMPARE(f->text(Input::Wheelbase), QString("0"));
        QCOMPARE(f->window->currentFileLabel()->text(), QString());
    }

    void openQuestions_data() {
        QTest::addColumn<QList<int>>("answers");  // Answer values
        QTest::addColumn<QStringList>("expected");
        // Yes to the warning goes straight to the open dialog.
        QTest::newRow("Yes opens") << QList<int>{int(Answer::Yes)}
                                   << QStringList{"message:Warning", "open"};
        // No leads to the Save question, and a second No ends the command without any dialog.
        QTest::newRow("No, no save") << QList<int>{int(Answer::No), int(Answer::No)}
                                     << QStringList{"message:Warning", "message:Save"};
        // No then Yes shows the save dialog; once it is cancelled, no open dialog follows.
        QTest::newRow("No, then save") << QList<int>{int(Answer::No), int(Answer::Yes)}
                                       << QStringList{"message:Warning", "message:Save", "save"};
    }
    void openQuestions() {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, expected);
        f->set(Input::Wheelbase, "100");
        for (int a : answers) f->platform.answers.push_back(Answer(a));
        // A cancelled entry is queued only for rows that reach a dialog, so no row leaves an
        // unused file.
        if (expected.contains("open") || expected.contains("save"))
            f->platform.files.push_back(std::nullopt);  // the dialog is cancelled
        f->window->menuItem("mnuopen")->trigger();
        QCOMPARE(log(), expected);
        // No row opens a file, so the typed 100 stays in every case.
        QCOMPARE(f->text(Input::Wheelbase), QString("100"));
    }

    // A file that cannot be read whole changes nothing: the record, every
    // box, the label, the tab, the A-arm screen and the check boxes stay, and
    // a Save writes the previous car byte for byte.
    void failedOpenChangesNothing_data() {
        QTest::addColumn<QByteArray>("content");  // empty: no such file
        QByteArray early, badArm, badText;
        // 121 lines, one fewer than a complete file.
        for (int i = 0; i < 121; ++i) early += "1\r\n";  // one field short
        for (int i = 0; i < 122; ++i) badArm += i == 60 ? "wide\r\n" : "2\r\n";
        for (int i = 0; i < 114; ++i) badText += "3\r\n";
        badText += "4.5\r\n";  // roll stiffness must be whole
        QTest::newRow("ends one field early") << early;
        QTest::newRow("text among the A-arm points") << badArm;
        QTest::newRow("roll stiffness not whole") << badText;
        QTest::newRow("no such file") << QByteArray();
        // A marker, not file content: the slot makes a named pipe for this row instead of writing
        // a file.
        QTest::newRow("a FIFO, refused without waiting") << QByteArray("<fifo>");
    }
    void failedOpenChangesNothing() {
        QFETCH(QByteArray, content);
        namedCar();
        InputWindow& w = *f->window;
        // Arm values and the fields below are set so the snapshot covers more than the boxes.
        w.car().arm(0) = 4.5;  // shows on the A-arm screen
        w.car().arm(3) = 5;
        w.car().fueltype = "alcohol";
        w.car().suspstyle = "Ford";
        w.car().cgpos = {1, 2, 3};
        f->set(Input::AddToRearAxle, "30");
        w.selectTab(Tab::AddWeight);
        w.addWeightPage()->behindAxleBox()->setChecked(true);
        // Typing 30 and then checking the box shows -30: the sign follows the check box.
        QCOMPARE(f->text(Input::AddToRearAxle), QString("-30"));
        f->answer({Answer::Cancel, Answer::No});  // no import, no worksheets
        w.selectTab(Tab::FrontRollCenter);
        w.frontRollCenterPage()->next();
        const int screen = w.frontRollCenterPage()->screen();
        // next() moved the page to screen 2, so a reset to screen 1 after the failed Open would
        // show up.
        QCOMPARE(screen, 2);
        w.selectTab(Tab::ScaleWeight);
        // Snapshots taken after all the set-up and just before the Open, for comparison below.
        const QByteArray before = carBytes();
        QStringList boxes;
        for (int i = 0; i < kInputCount; ++i) boxes << f->text(i);

        const bool fifo = content == "<fifo>";
        const QString bad = path(content.isEmpty() ? "missing.qbx" : fifo ? "pipe.qbx" : "bad.qbx");
        // mkfifo fails where named pipes are not supported, and the row is skipped.
        if (fifo && ::mkfifo(QFile::encodeName(bad).constData(), 0644) != 0) QSKIP("cannot make a FIFO here");
        if (!content.isEmpty() && !fifo) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Yes answers the unsaved-changes warning so the open dialog appears; Ok dismisses File
        // Error.
        f->answer({Answer::Yes, Answer::Ok});
        f->platform.files.push_back(bad);
        w.menuItem("mnuopen")->trigger();
        // back() is used because the set-up may already have shown messages in this slot.
        QCOMPARE(f->platform.shown.back(), msg::fileError);
        QCOMPARE(carBytes(), before);
        for (int i = 0; i < kInputCount; ++i) QCOMPARE(f->text(i), boxes[i]);
        QCOMPARE(w.currentFileLabel()->text(), path("prev.qbx"));
        QCOMPARE(w.currentTab(), Tab::ScaleWeight);
        QCOMPARE(w.frontRollCenterPage()->screen(), screen);
        QVERIFY(w.addWeightPage()->behindAxleBox()->isChecked());
        QVERIFY(!w.subtractWeightPage()->behindAxleBox()->isChecked());

        f->platform.files.push_back(path("again.qbx"));
        // The save after the failed Open must write the same bytes as the snapshot.
        w.menuItem("mnusave")->trigger();
        QCOMPARE(bytes(path("again.qbx")), before);

        // No handle stays open: the bad name can be saved and opened again.
        if (content.isEmpty() || fifo) return;
        f->platform.files.push_back(bad);
        w.menuItem("mnusave")->trigger();
        // Yes is queued for the question Open asks before its dialog.
        f->answer({Answer::Yes});
        f->platform.files.push_back(bad);
        w.menuItem("mnuopen")->trigger();
        // A value of the saved car comes back, so the file was written and then read in full.
        QCOMPARE(f->text(Input::ScaleRF), QString("800"));
        QCOMPARE(w.currentTab(), Tab::Instructions);
        QCOMPARE(w.currentFileLabel()->text(), bad);
    }

    // "Yes, save" clears the car only once it was saved; a cancelled or
    // failed save leaves car, boxes and label as they were.
    void newQuestions_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("save");  // what the save dialog does
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QStringList>("expected");
        const int yes = int(Answer::Yes), no = int(Answer::No), ok = int(Answer::Ok);
        const QStringList asked{"message:New file", "message:Save file", "save"};
        // Yes clears at once, without a save question.
        QTest::newRow("Yes") << QList<int>{yes} << "" << true << QStringList{"message:New file"};
        QTest::newRow("No, No") << QList<int>{no, no} << "" << false
                                << QStringList{"message:New file", "message:Save file"};
        // No then Yes shows the save dialog; a successful save lets New clear the car.
        QTest::newRow("No, Yes, saved") << QList<int>{no, yes} << "ok" << true << asked;
        QTest::newRow("No, Yes, save cancelled") << QList<int>{no, yes} << "cancel" << false << asked;
        // The third answer, Ok, dismisses the Save Error message.
        QTest::newRow("No, Yes, save failed")
            << QList<int>{no, yes, ok} << "fail" << false << asked + QStringList{"message:Save Error"};
    }
    void newQuestions() {
        QFETCH(QList<int>, answers);
        QFETCH(QString, save);
        QFETCH(bool, cleared);
        QFETCH(QStringList, expected);
        namedCar();
        // Extra state is set here so that clearing it after New can be seen.
        f->car().fueltype = "alcohol";
        f->car().swaybartype = "stock";
        f->window->selectTab(Tab::Fuel);  // Alcohol checked
        f->window->addWeightPage()->behindAxleBox()->setChecked(true);
        f->window->selectTab(Tab::ScaleWeight);
        for (int a : answers) f->platform.answers.push_back(Answer(a));
        const QByteArray before = carBytes();
        // The dialog result is queued before the trigger, because New reads it during the command.
        const QString saved = scriptSave(save);
        f->window->menuItem("mnunew")->trigger();
        QCOMPARE(log(), expected);
        QCOMPARE(f->text(Input::Wheelbase), cleared ? QString("0") : QString("100"));
        // A saved car is the record as it was before New, byte for byte.
        if (!saved.isEmpty()) QCOMPARE(bytes(saved), before);
        if (!cleared) {
            QCOMPARE(carBytes(), before);
            QCOMPARE(f->window->currentFileLabel()->text(), path("prev.qbx"));
            QCOMPARE(f->window->currentTab(), Tab::ScaleWeight);
            return;
        }
        QCOMPARE(f->window->currentFileLabel()->text(), QString());
        for (int i = 0; i < Input::Count; ++i) QCOMPARE(f->text(i), QString("0"));
        QCOMPARE(f->window->currentTab(), Tab::Instructions);
        // New keeps the roll stiffness from namedCar.
        QCOMPARE(f->car().rollstiffness[0], 55);  // kept
        // New sets swaybartype to "nascar" and empties fueltype.
        QCOMPARE(f->car().swaybartype, std::string("nascar"));
        QCOMPARE(f->car().fueltype, std::string());
        QVERIFY(!f->window->addWeightPage()->behindAxleBox()->isChecked());
        // Opening the Fuel page after New shows Pump Gas checked, yet fueltype stays empty.
        f->window->selectTab(Tab::Fuel);  // a new car is a pump-gas car
        QVERIFY(f->window->fuelPage()->pumpGasBox()->isChecked());
        QCOMPARE(f->car().fueltype, std::string());
    }

    // The Add/Subtract and Front Roll Center pages are built when first
    // needed; built before Open, between Open and New, or only after New,
    // they show the same.
    void pagesBuiltLate_data() {
        QTest::addColumn<bool>("buildFirst");
        QTest::addColumn<bool>("lookAfterOpen");
        QTest::newRow("built before Open") << true << true;
        QTest::newRow("built after Open") << false << true;
        QTest::newRow("built after New") << false << false;
    }
    void pagesBuiltLate() {
        QFETCH(bool, buildFirst);
        QFETCH(bool, lookAfterOpen);
        CarData car;
        car.inputs[Input::AddToRearAxle] = -30;
        car.inputs[Input::SubToRearAxle] = 12.5;
        // Three arm values that the test expects in boxes A, B and C of the Front Roll Center
        // page.
        car.arm(0) = 4.5;
        car.arm(3) = 5;
        car.arm(6) = -6.25;
        const QString p = path("arms.qbx");
        QVERIFY(writeCarFile(QFile::encodeName(p).toStdString(), car));
        InputWindow& w = *f->window;
        // Reading the pages here builds them before Open; in the other rows they are first built
        // later.
        if (buildFirst) {
            QVERIFY(!w.addWeightPage()->behindAxleBox()->isChecked());
            QCOMPARE(w.frontRollCenterPage()->boxA()->text(), QString("0"));
        }
        f->platform.files.push_back(p);
        w.menuItem("mnuopen")->trigger();
        // In the "built after New" row the pages are first touched after New.
        if (lookAfterOpen) {
            QCOMPARE(f->text(Input::AddToRearAxle), QString("-30"));
            QVERIFY(w.addWeightPage()->behindAxleBox()->isChecked());
            QVERIFY(!w.subtractWeightPage()->behindAxleBox()->isChecked());
            FrontRollCenterPage* frc = w.frontRollCenterPage();
            // Open resets the Front Roll Center page to screen 1 and fills the three boxes.
            QCOMPARE(frc->screen(), 1);
            QCOMPARE((QStringList{frc->boxA()->text(), frc->boxB()->text(), frc->boxC()->text()}),
                     (QStringList{"4.5", "5", "-6.25"}));
        }
        // Yes to the New question clears the car without saving.
        f->answer({Answer::Yes});
        w.menuItem("mnunew")->trigger();
        QCOMPARE(f->text(Input::AddToRearAxle), QString("0"));
        QVERIFY(!w.addWeightPage()->behindAxleBox()->isChecked());
        QVERIFY(!w.subtractWeightPage()->behindAxleBox()->isChecked());
        FrontRollCenterPage* frc = w.frontRollCenterPage();
        QCOMPARE(frc->screen(), 1);
        QCOMPARE(frc->boxA()->text(), QString("0"));
        QVERIFY(!frc->fordBox()->isChecked());
        // Box B's sign still follows a click on the check box.
        f->set(Input::AddToRearAxle, "7");
        w.selectTab(Tab::AddWeight);
        QTest::mouseClick(w.addWeightPage()->behindAxleBox(), Qt::LeftButton);
        QCOMPARE(f->text(Input::AddToRearAxle), QString("-7"));
    }

    // Exit, and closing the window from its title bar, which asks the same:
    // the program ends on No, or on Yes once the car is saved; otherwise it
    // stays as it was.
    void exitAnswers_data() {
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QStringList>("expected");
        const int yes = int(Answer::Yes), no = int(Answer::No), ok = int(Answer::Ok);
        const QStringList exitSave{"message:Exit", "save"};
        // Each answer row runs twice, once through the menu item and once through the title bar.
        for (bool titleBar : {false, true}) {
            const char* how = titleBar ? "close: " : "Exit: ";
            // Prefixes the row name and fills the titleBar column, so each row below adds only the
            // remaining columns.
            auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", how, name) << titleBar;
            };
            // Yes saves first, and the program ends only after a successful save.
            row("Yes, saved") << QList<int>{yes} << "ok" << true << exitSave;
            row("Yes, save cancelled") << QList<int>{yes} << "cancel" << false << exitSave;
            row("Yes, save failed") << QList<int>{yes, ok} << "fail" << false
                                    << exitSave + QStringList{"message:Save Error"};
            // No ends without saving; Cancel keeps everything as it was.
            row("No") << QList<int>{no} << "" << true << QStringList{"message:Exit"};
            row("Cancel") << QList<int>{int(Answer::Cancel)} << "" << false
                          << QStringList{"message:Exit"};
        }
    }
    void exitAnswers() {
        QFETCH(bool, titleBar);
        QFETCH(QList<int>, answers);
        QFETCH(QString, save);
        QFETCH(bool, ends);
        QFETCH(QStringList, expected);
        namedCar();
        f->window->selectTab(Tab::ScaleWeight);
        for (int a : answers) f->platform.answers.push_back(Answer(a));
        const QByteArray before = carBytes();
        const QString saved = scriptSave(save);
        if (titleBar)
            f->window->close();
        else
            f->window->menuItem("mnuexit")->trigger();
        QCOMPARE(log(), expected);
        // Every row asks the same question first.
        QCOMPARE(f->platform.shown[0], msg::exitSave);
        // ended is compared with 1 when the program should end and 0 when it should not.
        QCOMPARE(f->ended, int(ends));
        // A close from the title bar hides the window only when the program ends.
        if (titleBar) QCOMPARE(f->window->isVisible(), !ends);
        if (!saved.isEmpty()) QCOMPARE(bytes(saved), before);
        // The remaining checks apply only when the window stays.
        if (ends) return;
        QVERIFY(f->window->isVisible());
        QCOMPARE(carBytes(), before);
        QCOMPARE(f->text(Input::Wheelbase), QString("100"));
        QCOMPARE(f->window->currentFileLabel()->text(), path("prev.qbx"));
        QCOMPARE(f->window->currentTab(), Tab::ScaleWeight);
    }
};

VT_GUI_TEST_MAIN(FileCommandsTest)
#include "test_filecommands.moc"
