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

using namespace veltrace;

class FileCommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<InputFixture> f;
    QTemporaryDir dir;

    QString path(const char* name) { return dir.filePath(name); }
    // A car file with the given box values (the rest 0).
    QString carFile(const char* name, std::vector<std::pair<int, double>> values) {
        CarData car;
        for (const auto& [i, v] : values) car.inputs[i] = v;
        car.fueltype = "alcohol";
        const QString p = path(name);
        if (!writeCarFile(QFile::encodeName(p).toStdString(), car)) return {};
        return p;
    }
    QStringList log() {
        QStringList l;
        for (const auto& s : f->platform.log) l << QString::fromStdString(s);
        return l;
    }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        f = std::make_unique<InputFixture>();
    }
    void cleanup() {
        VT_CHECK_NO_SURPRISES(*f);
        f.reset();
    }

    void saveWritesTheBoxes() {
        f->set(0, "2.50");
        f->set(1, "12abc");
        f->platform.files.push_back(path("car.qbx"));
        f->window->menuItem("mnusave")->trigger();
        QCOMPARE(f->platform.saveDialogs.size(), size_t(1));
        const CommonDialog& d = f->platform.saveDialogs[0];
        QCOMPARE(d.fileName, QString("*.qbx"));
        QCOMPARE(d.filter, QString("DEZavu(*.qbx)|*.qbx"));
        QVERIFY(d.overwritePrompt);
        QCOMPARE(f->window->currentFileLabel()->text(), path("car.qbx"));
        QFile file(path("car.qbx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines[0], QByteArray("2.5\r"));
        QCOMPARE(lines[1], QByteArray("12\r"));
        QCOMPARE(lines[121], QByteArray("\"nascar\"\r"));
    }

    void saveCancelled() {
        f->set(0, "7");
        f->platform.files.push_back(std::nullopt);
        f->window->menuItem("mnusave")->trigger();
        QCOMPARE(f->window->currentFileLabel()->text(), QString());
        QCOMPARE(f->car().inputs[0], 7.0);  // copied before the dialog
    }

    void saveFailure() {
        f->platform.files.push_back(path("no/such/folder/car.qbx"));
        f->answer({Answer::Ok});
        f->window->menuItem("mnusave")->trigger();
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::saveError});
        QCOMPARE(f->window->currentFileLabel()->text(), path("no/such/folder/car.qbx"));
    }

    // An empty car opens without asking; the boxes, tab and check boxes follow.
    void openWithoutAsking() {
        const QString p = carFile("a.qbx", {{0, 100}, {23, -30}, {27, 12.5}, {5, 0.5}});
        f->window->selectTab(4);
        f->platform.files.push_back(p);
        f->window->menuItem("mnuopen")->trigger();
        QCOMPARE(log(), QStringList({"open"}));
        const CommonDialog& d = f->platform.openDialogs[0];
        QCOMPARE(d.fileName, QString("*.qbx"));
        QCOMPARE(d.filter, QString("DEZavu (*.qbx)|*.qbx"));
        QCOMPARE(f->text(0), QString("100"));
        QCOMPARE(f->text(5), QString("0.5"));
        QCOMPARE(f->text(23), QString("-30"));
        QCOMPARE(f->text(27), QString("12.5"));
        QVERIFY(f->window->addWeightPage()->behindAxleBox()->isChecked());
        QVERIFY(!f->window->subtractWeightPage()->behindAxleBox()->isChecked());
        QCOMPARE(f->window->currentTab(), 1);
        QCOMPARE(f->window->currentFileLabel()->text(), p);
        QCOMPARE(f->car().fueltype, std::string("alcohol"));
    }

    // A car file named at start-up: no question, no dialog, loaded as Open
    // loads it; a bad one shows "File Error" over the empty car.
    void openPathFromStartUp() {
        const QString good = carFile("start.qbx", {{0, 100}, {23, -30}});
        QVERIFY(f->window->files().openPath(good));
        QCOMPARE(log(), QStringList());
        QCOMPARE(f->text(0), QString("100"));
        QVERIFY(f->window->addWeightPage()->behindAxleBox()->isChecked());
        QCOMPARE(f->window->currentFileLabel()->text(), good);

        f = std::make_unique<InputFixture>();
        f->answer({Answer::Ok});
        QVERIFY(!f->window->files().openPath(path("missing.qbx")));
        QCOMPARE(f->platform.shown, std::vector<Message>{msg::fileError});
        QCOMPARE(f->text(0), QString("0"));
        QCOMPARE(f->window->currentFileLabel()->text(), path("missing.qbx"));
    }

    void openQuestions_data() {
        QTest::addColumn<QList<int>>("answers");  // Answer values
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Yes opens") << QList<int>{int(Answer::Yes)}
                                   << QStringList{"message:Warning", "open"};
        QTest::newRow("No, no save") << QList<int>{int(Answer::No), int(Answer::No)}
                                     << QStringList{"message:Warning", "message:Save"};
        QTest::newRow("No, then save") << QList<int>{int(Answer::No), int(Answer::Yes)}
                                       << QStringList{"message:Warning", "message:Save", "save"};
    }
    void openQuestions() {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, expected);
        f->set(0, "100");
        for (int a : answers) f->platform.answers.push_back(Answer(a));
        if (expected.contains("open") || expected.contains("save"))
            f->platform.files.push_back(std::nullopt);  // the dialog is cancelled
        f->window->menuItem("mnuopen")->trigger();
        QCOMPARE(log(), expected);
        QCOMPARE(f->text(0), QString("100"));
    }

    // A file that ends early: the new name shows, the old car stays on screen.
    void failedOpenKeepsTheOldCar() {
        f->load(kCompleteCar);
        f->window->selectTab(4);
        QFile bad(path("short.qbx"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        for (int i = 0; i < 121; ++i) bad.write("1\r\n");
        bad.close();
        f->answer({Answer::Yes, Answer::Ok});
        f->platform.files.push_back(path("short.qbx"));
        f->window->menuItem("mnuopen")->trigger();
        QCOMPARE(f->platform.shown.back(), msg::fileError);
        QCOMPARE(f->window->currentFileLabel()->text(), path("short.qbx"));
        QCOMPARE(f->text(0), QString("100"));
        QCOMPARE(f->text(10), QString("800"));
        QCOMPARE(f->window->currentTab(), 4);
        // No handle stays open: the same name can be saved and opened again.
        f->platform.files.push_back(path("short.qbx"));
        f->window->menuItem("mnusave")->trigger();
        f->answer({Answer::Yes});
        f->platform.files.push_back(path("short.qbx"));
        f->window->menuItem("mnuopen")->trigger();
        QCOMPARE(f->text(10), QString("800"));
        QCOMPARE(f->window->currentTab(), 1);
    }

    void newQuestions_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Yes") << QList<int>{int(Answer::Yes)} << true << QStringList{"message:New file"};
        QTest::newRow("No, No") << QList<int>{int(Answer::No), int(Answer::No)} << false
                                << QStringList{"message:New file", "message:Save file"};
        QTest::newRow("No, Yes saves first") << QList<int>{int(Answer::No), int(Answer::Yes)} << true
                                             << QStringList{"message:New file", "message:Save file", "save"};
    }
    void newQuestions() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, cleared);
        QFETCH(QStringList, expected);
        f->load(kCompleteCar);
        f->car().rollstiffness = {55, 45};
        f->car().fueltype = "alcohol";
        f->car().swaybartype = "stock";
        f->window->selectTab(7);  // Alcohol checked
        f->window->addWeightPage()->behindAxleBox()->setChecked(true);
        f->window->selectTab(4);
        for (int a : answers) f->platform.answers.push_back(Answer(a));
        if (expected.contains("save")) f->platform.files.push_back(std::nullopt);
        f->window->menuItem("mnunew")->trigger();
        QCOMPARE(log(), expected);
        QCOMPARE(f->text(0), cleared ? QString("0") : QString("100"));
        if (!cleared) return;
        for (int i = 0; i < 52; ++i) QCOMPARE(f->text(i), QString("0"));
        QCOMPARE(f->window->currentTab(), 1);
        QCOMPARE(f->car().rollstiffness[0], 55);  // kept
        QCOMPARE(f->car().swaybartype, std::string("nascar"));
        QCOMPARE(f->car().fueltype, std::string());
        QVERIFY(!f->window->addWeightPage()->behindAxleBox()->isChecked());
        f->window->selectTab(7);  // a new car is a pump-gas car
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
        car.inputs[23] = -30;
        car.inputs[27] = 12.5;
        car.arm(0) = 4.5;
        car.arm(3) = 5;
        car.arm(6) = -6.25;
        const QString p = path("arms.qbx");
        QVERIFY(writeCarFile(QFile::encodeName(p).toStdString(), car));
        InputWindow& w = *f->window;
        if (buildFirst) {
            QVERIFY(!w.addWeightPage()->behindAxleBox()->isChecked());
            QCOMPARE(w.frontRollCenterPage()->boxA()->text(), QString("0"));
        }
        f->platform.files.push_back(p);
        w.menuItem("mnuopen")->trigger();
        if (lookAfterOpen) {
            QCOMPARE(f->text(23), QString("-30"));
            QVERIFY(w.addWeightPage()->behindAxleBox()->isChecked());
            QVERIFY(!w.subtractWeightPage()->behindAxleBox()->isChecked());
            FrontRollCenterPage* frc = w.frontRollCenterPage();
            QCOMPARE(frc->screen(), 1);
            QCOMPARE((QStringList{frc->boxA()->text(), frc->boxB()->text(), frc->boxC()->text()}),
                     (QStringList{"4.5", "5", "-6.25"}));
        }
        f->answer({Answer::Yes});
        w.menuItem("mnunew")->trigger();
        QCOMPARE(f->text(23), QString("0"));
        QVERIFY(!w.addWeightPage()->behindAxleBox()->isChecked());
        QVERIFY(!w.subtractWeightPage()->behindAxleBox()->isChecked());
        FrontRollCenterPage* frc = w.frontRollCenterPage();
        QCOMPARE(frc->screen(), 1);
        QCOMPARE(frc->boxA()->text(), QString("0"));
        QVERIFY(!frc->fordBox()->isChecked());
        // Box B's sign still follows a click on the check box.
        f->set(23, "7");
        w.selectTab(8);
        QTest::mouseClick(w.addWeightPage()->behindAxleBox(), Qt::LeftButton);
        QCOMPARE(f->text(23), QString("-7"));
    }

    void exitAnswers_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("ended");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Yes, save cancelled, still ends") << int(Answer::Yes) << 1
                                                         << QStringList{"message:Exit", "save"};
        QTest::newRow("No") << int(Answer::No) << 1 << QStringList{"message:Exit"};
        QTest::newRow("Cancel") << int(Answer::Cancel) << 0 << QStringList{"message:Exit"};
    }
    void exitAnswers() {
        QFETCH(int, answer);
        QFETCH(int, ended);
        QFETCH(QStringList, expected);
        f->answer({Answer(answer)});
        if (expected.contains("save")) f->platform.files.push_back(std::nullopt);
        f->window->menuItem("mnuexit")->trigger();
        QCOMPARE(log(), expected);
        QCOMPARE(f->ended, ended);
        QCOMPARE(f->platform.shown[0], msg::exitSave);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "test_filecommands.moc"
