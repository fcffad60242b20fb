// AppStyle paints in code what Fusion reads from image files, so that the
// first window can appear without Qt loading its image-format plugins.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "support/guifixture.h"
#include "support/widgetpicture.h"
#include "widgets/appstyle.h"

using veltrace::test::widgetPicture;
using veltrace::AppStyle;

namespace {

// Reads the process's memory map, which lists every mapped file. A path containing /imageformats/
// means one of Qt's image-format plugins has been loaded. If the map cannot be opened, it returns
// false.
bool imagePluginLoaded() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("/imageformats/");
}

// Returns the largest absolute red, green or blue difference over all pixels, ignoring alpha. Both
// images are read at a's size, so b must be at least as large.
int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

}  // namespace

class TestAppStyle : public QObject {
    Q_OBJECT
private slots:
    // First, while nothing has read an image in this process yet.
    void firstWindowReadsNoImage() {
        // This must hold before anything is drawn, otherwise the later checks say nothing about
        // this window.
        QVERIFY(!imagePluginLoaded());
        // setStyle takes ownership of the style and deletes the one it replaces.
        QApplication::setStyle(new AppStyle("fusion"));
        QWidget window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu("&File");
        auto* tabs = new QTabBar(&window);
        tabs->setUsesScrollButtons(true);
        // Fourteen long captions overflow a 200-pixel bar, so the scroll-button arrows are drawn
        // as well.
        for (int i = 0; i < 14; ++i) tabs->addTab(QString("A long tab caption %1").arg(i));
        tabs->setGeometry(0, 30, 200, 30);
        auto* box = new QGroupBox("Instructions", &window);
        box->setGeometry(0, 60, 200, 100);
        (void)widgetPicture(window, QSize(200, 160));
        // Rendering the menu bar, the scroll arrows and the group box frame has loaded no image
        // plugin.
        QVERIFY(!imagePluginLoaded());

        // The chevron still shows when the menus do not fit.
        const QIcon chevron =
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QImage drawn = chevron.pixmap(16, 16).toImage();
        QVERIFY(!drawn.isNull());
        bool ink = false;
        for (int y = 0; y < drawn.height() && !ink; ++y)
            for (int x = 0; x < drawn.width() && !ink; ++x) ink = qAlpha(drawn.pixel(x, y)) > 128;
        QVERIFY(ink);
        // Asking for the icon's pixmap loaded no plugin either.
        QVERIFY(!imagePluginLoaded());
    }

    void arrowsAsFusion() {
        for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow, Qt::LeftArrow, Qt::RightArrow})
            for (QSize size : {QSize(20, 24), QSize(12, 12), QSize(40, 18)}) {
                // drawn[0] is plain Fusion and drawn[1] is AppStyle over Fusion. Each button is
                // created after setStyle, so it picks up the new style.
                QImage drawn[2];
                for (int i = 0; i < 2; ++i) {
                    QApplication::setStyle(i ? static_cast<QStyle*>(new AppStyle("fusion"))
                                             : QStyleFactory::create("fusion"));
                    QToolButton b;
                    b.setArrowType(arrow);
                    drawn[i] = widgetPicture(b, size);
                }
                // Arrows must match pixel for pixel.
                QVERIFY2(drawn[0] == drawn[1], qPrintable(QString("arrow %1 at %2x%3")
                                                              .arg(arrow)
                                                              .arg(size.width())
                                                              .arg(size.height())));
            }
    }

    void groupBoxFrameAsFusion() {
        for (const QString& title : {QString("Instructions"), QString()})
            for (QSize size : {QSize(300, 200), QSize(900, 700), QSize(13, 40)}) {
                QImage drawn[2];
                for (int i = 0; i < 2; ++i) {
                    QApplication::setStyle(i ? static_cast<QStyle*>(new AppStyle("fusion"))
                                             : QStyleFactory::create("fusion"));
                    QGroupBox box(title);
                    drawn[i] = widgetPicture(box, size);
                }
                // Blending a colour and blending an image round apart by one
                // level at most; a wrong line or shade is off by far more.
                const int off = largestChannelDifference(drawn[0], drawn[1]);
                QVERIFY2(off <= 1, qPrintable(QString("'%1' at %2x%3, off by %4")
                                                  .arg(title)
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(off)));
            }
    }

    void otherStylesUntouched() {
        QImage drawn[2];
        for (int i = 0; i < 2; ++i) {
            // AppStyle over the Windows style must change nothing in arrows or group boxes, down
            // to the pixel.
            QApplication::setStyle(i ? static_cast<QStyle*>(new AppStyle("windows"))
                                     : QStyleFactory::create("windows"));
            QWidget w;
            auto* b = new QToolButton(&w);
            b->setArrowType(Qt::LeftArrow);
            b->setGeometry(0, 0, 20, 24);
            auto* box = new QGroupBox("Frame", &w);
            box->setGeometry(20, 0, 120, 80);
            drawn[i] = widgetPicture(w, QSize(140, 80));
        }
        QCOMPARE(drawn[0], drawn[1]);
    }
};

VT_GUI_TEST_MAIN(TestAppStyle)
#include "test_appstyle.moc"
