// A screen reader can tell every entry box and every picture apart: a box is
// named by its letter and the description beside it, a picture says what it
// shows. The walk covers every input tab, the twelve A-arm screens in both
// styles, the three motion-ratio screens and the six analysis pages.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include "analysis/analysiswindow.h"
#include "analysis/picturebox.h"
#include "analysis/weighttransferpage.h"
#include "app/frontrollcenterpage.h"
#include "diagrams/diagramwidget.h"
#include "inputfixture.h"
#include "widgets/entrybox.h"

using namespace veltrace;

namespace {

QString spoken(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(what) : QString();
}

bool isPicture(QWidget* w) {
    return qobject_cast<DiagramWidget*>(w) || dynamic_cast<PictureBox*>(w) ||
           w->objectName() == QLatin1String("picfrc");
}

struct Walk {
    int boxes = 0;
    int pictures = 0;
    QMap<QString, QString> descriptions;  // picture description -> where first seen

    // The visible boxes and pictures under `top`.
    void check(QWidget* top, const QString& where) {
        static const QRegularExpression letter(QStringLiteral("^[A-E]:$"));
        QStringList letters, texts;
        for (QLabel* l : top->findChildren<QLabel*>()) {
            if (!l->isVisible()) continue;
            (letter.match(l->text()).hasMatch() ? letters : texts) << l->text();
        }
        QStringList names;
        for (EntryBox* b : top->findChildren<EntryBox*>()) {
            if (!b->isVisible()) continue;
            ++boxes;
            const QString name = spoken(b, QAccessible::Name);
            const QString what = where + ": " + b->objectName() + " \"" + name + "\"";
            QVERIFY2(!name.isEmpty(), qPrintable(what));
            QVERIFY2(!names.contains(name), qPrintable(what + " twice"));
            names << name;
            if (letters.isEmpty()) continue;
            bool shown = false;
            for (const QString& l : letters)
                for (const QString& t : texts) shown = shown || name == l + ' ' + t;
            QVERIFY2(shown, qPrintable(what + " is no letter and description shown"));
        }
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || !isPicture(w)) continue;
            ++pictures;
            const QString d = spoken(w, QAccessible::Description);
            QVERIFY2(d.size() > 20, qPrintable(where + ": " + w->objectName() + " undescribed"));
            if (!descriptions.contains(d)) descriptions.insert(d, where + " " + w->objectName());
        }
    }
};

}  // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void inputWindow() {
        InputFixture f;
        InputWindow* w = f.window.get();
        Walk walk;
        w->frontRollCenterPage()->boxA()->setText("1");  // no import offer
        for (int i = 0; i < kTabCount; ++i) {
            if (tabAt(i) == Tab::MotionRatios) continue;  // its screens come below
            w->selectTab(tabAt(i));
            walk.check(w, w->tabBar()->tabText(i));
            if (QTest::currentTestFailed()) return;
        }
        for (const char* item : {"mnuleftfront", "mnurightfront", "mnurear"}) {
            w->menuItem(item)->trigger();
            walk.check(w, item);
            if (QTest::currentTestFailed()) return;
        }
        // The D rows appear with no A-arm points and go with them.
        QCOMPARE(walk.boxes, 1 + 4 + 4 + 5 + 4 + 4 + 4 + 4 + 3 + 2 + 4 + 4 + 4 + 4 + 4);

        FrontRollCenterPage* frc = w->frontRollCenterPage();
        QStringList armPictures;
        for (bool ford : {false, true}) {
            w->selectTab(Tab::FrontRollCenter);
            frc->setFordChecked(ford);
            for (int screen = 1; screen <= 12; ++screen) {
                const QString where =
                    QStringLiteral("%1 screen %2").arg(ford ? "Ford" : "GM").arg(screen);
                walk.check(w, where);
                if (QTest::currentTestFailed()) return;
                QWidget* picture = w->findChild<QWidget*>("picfrc");
                QVERIFY(picture && picture->isVisible());
                const QString d = spoken(picture, QAccessible::Description);
                QVERIFY2(d.contains(ford ? "Ford" : "GM"), qPrintable(where + ": " + d));
                armPictures << d;
                w->findChild<QPushButton*>("btnfrcnext")->click();
            }
            frc->resetToScreen1();
        }
        armPictures.removeDuplicates();
        QCOMPARE(armPictures.size(), 24);
        // Every tab diagram and A-arm picture is told apart from the others.
        QCOMPARE(walk.descriptions.size(), 14 + 24);
        VT_CHECK_NO_SURPRISES(f);
    }

    void analysisWindow() {
        ScriptedPlatform platform;
        CarData car;
        InputTexts inputs;
        AnalysisWindow w(platform, car, inputs);
        w.show();
        Walk walk;
        for (int tab = 0; tab < 6; ++tab) {
            w.selectTab(AnalysisTab(tab));
            walk.check(&w, QStringLiteral("analysis tab %1").arg(tab + 1));
            if (QTest::currentTestFailed()) return;
        }
        // The Weight Transfer page's second face, with the results.
        w.selectTab(AnalysisTab::WeightTransfer);
        auto* transfer =
            dynamic_cast<WeightTransferPage*>(w.findChild<QWidget*>("frmweighttransfer"));
        QVERIFY(transfer);
        transfer->setResultState(true);
        walk.check(&w, "weight transfer results");
        QCOMPARE(walk.boxes, 4 + 4 + 4 + 6);
        QCOMPARE(walk.descriptions.size(), 5);
    }
};

VT_GUI_TEST_MAIN(TestAccessibleNames)
#include "test_accessiblenames.moc"
