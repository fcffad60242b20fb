// Under a locale that writes 1,5 for one and a half, the window reads typed
// numbers, shows its results and writes and reads the car file exactly as it
// does under C.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cstdio>

#include "analysis/analysiswindow.h"
#include "app/testweightpage.h"
#include "gui/input/inputfixture.h"
#include "support/guifixture.h"
#include "widgets/entrybox.h"

using namespace veltrace;

namespace {

const char* const kCommaLocale = "de_DE.UTF-8";

// The complete car with fractions, typed tab by tab as a user would.
struct TabTyping {
    const char* menu;
    std::vector<std::pair<Input::Id, const char*>> boxes;
};
const std::vector<TabTyping> kTyped = {
    {"mnuwheelbase", {{Input::Wheelbase, "100.25"}}},
    {"mnutirecenters",
     {{Input::TireCenterRF, "30.5"}, {Input::TireCenterLF, "30.5"},
      {Input::TireCenterRR, "30.75"}, {Input::TireCenterLR, "30.75"}}},
    {"mnuscaleweight",
     {{Input::ScaleRF, "800.25"}, {Input::ScaleLF, "850.5"},
      {Input::ScaleRR, "750.75"}, {Input::ScaleLR, "799"}}},
    {"mnucenterofgravity",
     {{Input::TotalWeight, "3200.5"}, {Input::RollingRadius, "13.25"},
      {Input::FrontWeightLevel, "1650.5"}, {Input::RearLift, "10.5"},
      {Input::FrontWeightLifted, "1666"}}},
    {"mnuunsprungweight",
     {{Input::UnsprungRF, "90.5"}, {Input::UnsprungLF, "90.5"},
      {Input::UnsprungRR, "120.25"}, {Input::UnsprungLR, "120.25"}}},
    {"mnurearrollcenter", {{Input::PanhardAxleHeight, "11.5"}, {Input::PanhardFrameHeight, "14.25"}}},
    {"mnuswaybar",
     {{Input::SwayBarOuter, "1.125"}, {Input::SwayBarInner, "0.875"},
      {Input::SwayBarLength, "40.5"}, {Input::SwayBarArm, "10.25"}}},
    {"mnuspringrates",
     {{Input::SpringRF, "400.5"}, {Input::SpringLF, "400.5"},
      {Input::SpringRR, "175.25"}, {Input::SpringLR, "175.25"}}},
    {"mnuaddweight",
     {{Input::AddToRightRear, "10.5"}, {Input::AddToRearAxle, "20.25"},
      {Input::AddHeight, "15.5"}, {Input::AddAmount, "100.75"}}},
};

bool useLocale(const char* name) {
    if (!std::setlocale(LC_ALL, name)) return false;
    QLocale::setDefault(QLocale(QString::fromLatin1(name).section(u'.', 0, 0)));
    return true;
}

QStringList inputTexts(InputFixture& f) {
    QStringList t;
    for (int i = 0; i < Input::Count; ++i) t << f.text(i);
    return t;
}

// Every label of a window, named, so that a difference says where.
QStringList labelTexts(const QWidget& window) {
    QStringList t;
    for (const QLabel* label : window.findChildren<QLabel*>())
        t << label->objectName() + u'=' + label->text();
    return t;
}

// The Car Summary of the analysis window over the same car.
QStringList summaryTexts(InputFixture& f) {
    AnalysisWindow analysis(f.platform, f.car(), f.in());
    analysis.setAttribute(Qt::WA_DeleteOnClose, false);
    analysis.show();
    auto* tabs = analysis.findChild<QTabBar*>("TabStrip1");
    if (!tabs) return {};
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
    return labelTexts(analysis);
}

void typeInto(EntryBox* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// What a user sees and keeps: the car typed in, Test pressed on the
// Add Test Weight tab, the Car Summary, the car saved and opened in a new
// window.
struct Seen {
    QStringList typed, labels, summary, reopened, reopenedLabels;
    QByteArray file;
};

Seen typeSaveAndOpen(const QString& path) {
    Seen s;
    {
        InputFixture f;
        for (const TabTyping& tab : kTyped) {
            f.window->menuItem(tab.menu)->trigger();
            for (const auto& [i, t] : tab.boxes) typeInto(f.box(i), QString::fromLatin1(t));
        }
        QTest::mouseClick(f.child("btnaddtest"), Qt::LeftButton);
        s.typed = inputTexts(f);
        s.labels = labelTexts(*f.window);
        s.summary = summaryTexts(f);
        f.platform.files.push_back(path);
        f.window->menuItem("mnusave")->trigger();
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) s.file = file.readAll();
    InputFixture f;
    f.platform.files.push_back(path);
    f.window->menuItem("mnuopen")->trigger();
    f.window->menuItem("mnuaddweight")->trigger();
    s.reopened = inputTexts(f);
    s.reopenedLabels = labelTexts(*f.window);
    return s;
}

}  // namespace

class CommaDecimalTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void cleanup() { test::fixLocale(); }

    void sameAsUnderC() {
        QVERIFY(dir_.isValid());
        // One file name for both, as the window shows it.
        const QString path = dir_.filePath("car.qbx");
        const Seen c = typeSaveAndOpen(path);
        // Typed as typed, and a result with tenths on the tab.
        QCOMPARE(c.typed[Input::TireCenterRF], QString("30.5"));
        QVERIFY2(c.labels.filter(QRegularExpression("=\\d+\\.\\d$")).size() >= 4,
                 qPrintable(c.labels.join(u'\n')));
        QVERIFY(c.file.contains("30.5"));
        QVERIFY2(c.summary.filter(QRegularExpression("=\\d+\\.\\d+$")).size() >= 4,
                 qPrintable(c.summary.join(u'\n')));

        if (!useLocale(kCommaLocale))
            QSKIP("the de_DE.UTF-8 locale is not installed (tools/deps.sh makes it)");
        // The locale really writes and reads commas, in C and in Qt.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        QCOMPARE(QByteArray(buffer), QByteArray("1,5"));
        QCOMPARE(QLocale().toString(1.5), QString("1,5"));

        QVERIFY(QFile::remove(path));
        const Seen comma = typeSaveAndOpen(path);
        QCOMPARE(comma.typed, c.typed);
        QCOMPARE(comma.labels, c.labels);
        QCOMPARE(comma.summary, c.summary);
        QCOMPARE(comma.file, c.file);
        QCOMPARE(comma.reopened, c.reopened);
        QCOMPARE(comma.reopenedLabels, c.reopenedLabels);
        // And the file read back is the car that was typed.
        QCOMPARE(c.reopened, c.typed);
    }
};

VT_GUI_TEST_MAIN(CommaDecimalTest)
#include "test_commadecimal.moc"
