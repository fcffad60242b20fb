// Long numbers and paths in a narrow room: a label shows a number's first
// digits and a path's two ends, a line edit not being edited shows its
// start, and both carry the whole text in their tooltip.
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QtTest>

#include "support/guifixture.h"
#include "support/widgetpicture.h"
#include "widgets/fittext.h"

using namespace veltrace;
using veltrace::test::widgetPicture;

namespace {

// The tooltip the widget offers when the mouse rests on it.
QString hoverTip(QWidget* w) {
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &e);
    return w->toolTip();
}

// The first and last columns with dark ink, or (-1, -1).
std::pair<int, int> inkColumns(const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

const QString kPath =
    "/home/racer/cars/late-model/2026/spring-nationals/qualifying/setups/final-choice/car.qbx";

}  // namespace

class TestFitText : public QObject {
    Q_OBJECT
private slots:
    void labelCutsWhatDoesNotFit_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("starts");  // empty: shown whole
        QTest::addColumn<QString>("ends");
        const int right = Qt::AlignRight, centre = Qt::AlignCenter;
        QTest::newRow("number, right aligned") << int(Qt::ElideRight) << right
                                               << "1436.8285780648" << "1436." << "\u2026";
        QTest::newRow("number, centred") << int(Qt::ElideRight) << centre
                                         << "3870.3870967742" << "3870." << "\u2026";
        QTest::newRow("short number") << int(Qt::ElideRight) << right << "812.3" << "" << "";
        QTest::newRow("path") << int(Qt::ElideMiddle) << int(Qt::AlignLeft) << kPath << "/home/"
                              << "car.qbx";
    }
    void labelCutsWhatDoesNotFit() {
        QFETCH(int, mode);
        QFETCH(int, align);
        QFETCH(QString, text);
        QFETCH(QString, starts);
        QFETCH(QString, ends);
        FitLabel label{Qt::TextElideMode(mode)};
        label.setAlignment(Qt::Alignment(align) | Qt::AlignVCenter);
        label.setText(text);
        const int room = label.fontMetrics().horizontalAdvance(mode == Qt::ElideMiddle
                                                                   ? QString(30, 'x')
                                                                   : QStringLiteral("88888888"));
        const QImage picture = widgetPicture(label, QSize(room, 24));
        const auto [first, last] = inkColumns(picture);
        QVERIFY(first >= 0);
        if (starts.isEmpty()) {
            QCOMPARE(label.shownText(), text);
            QCOMPARE(hoverTip(&label), QString());
            QVERIFY2(first > room / 3, "a short right-aligned number stays on the right");
            return;
        }
        const QString shown = label.shownText();
        QVERIFY2(shown.startsWith(starts) && shown.endsWith(ends), qPrintable(shown));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= room);
        QVERIFY2(first <= 2, "the first character is drawn at the left edge");
        QCOMPARE(hoverTip(&label), text);
        // Widened until it fits: whole again, and no tooltip.
        label.resize(label.fontMetrics().horizontalAdvance(text) + 4, 24);
        QCOMPARE(label.shownText(), text);
        QCOMPARE(hoverTip(&label), QString());
    }

    // A window holding a long text is as wide as the rest of it needs.
    void neverWidensItsWindow() {
        QWidget window;
        auto* lay = new QHBoxLayout(&window);
        auto* label = new FitLabel(Qt::ElideMiddle, &window);
        lay->addWidget(label);
        label->setText(kPath.repeated(20));
        QVERIFY(window.minimumSizeHint().width() < 200);
        QVERIFY(label->sizeHint().width() > 2000);  // it still says what it would like
    }

    void lineEditShowsItsStartWhenIdle() {
        QWidget window;
        auto* lay = new QHBoxLayout(&window);
        auto* box = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        lay->addWidget(box);
        lay->addWidget(other);
        showStartWhenIdle(box);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("8888888") + 12);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::OtherFocusReason);

        const QString value = "1436.8285780648";
        box->setText(value);  // written by the program while the user is elsewhere
        QCOMPARE(box->cursorPosition(), 0);
        QCOMPARE(hoverTip(box), value);

        // The program puts the focus there: typing goes on at the end as before.
        box->setFocus(Qt::OtherFocusReason);
        QCOMPARE(box->cursorPosition(), int(value.size()));
        QTest::keyClicks(box, "9");
        QCOMPARE(box->text(), value + "9");
        QCOMPARE(box->cursorPosition(), int(value.size()) + 1);
        box->setText(value);  // while editing, the cursor is the user's
        QCOMPARE(box->cursorPosition(), int(value.size()));

        // Leaving shows the start again; a short value needs no tooltip.
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->cursorPosition(), 0);
        box->setText("12.5");
        QCOMPARE(hoverTip(box), QString());

        // The program puts the focus there while another window is active;
        // it arrives with the activation and typing still goes on at the end.
        box->setText(value);
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        box->setFocus(Qt::OtherFocusReason);
        QCOMPARE(box->cursorPosition(), 0);
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(box->hasFocus());
        QCOMPARE(box->cursorPosition(), int(value.size()));
    }
};

VT_GUI_TEST_MAIN(TestFitText)
#include "test_fittext.moc"
