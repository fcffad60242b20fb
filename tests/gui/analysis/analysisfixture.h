#pragma once
// A car, its inputs, a scripted platform and the analysis window over them,
// shown and active so that focus and keys behave as for a user.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "analysis/analysiswindow.h"
#include "support/guifixture.h"
#include "widgets/entrybox.h"

namespace veltrace::test {

struct AnalysisFixture : GuiFixture {
    CarData car;
    InputTexts inputs;
    std::unique_ptr<AnalysisWindow> window;

    void open() {
        window = std::make_unique<AnalysisWindow>(platform, car, inputs);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void set(std::initializer_list<std::pair<int, const char*>> values) {
        for (auto [i, t] : values) inputs.setText(i, t);
    }

    template <typename T = QLabel>
    T* find(const char* name) const {
        T* w = window->findChild<T*>(name);
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }

    // Focuses a box, types `keys` (empty: Backspace, which empties it) and
    // leaves it with Tab.
    void type(AnalysisBox box, const QString& keys) {
        EntryBox* b = window->box(box);
        b->setFocus(Qt::MouseFocusReason);
        if (keys.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, keys);
    }
    void typeAndLeave(AnalysisBox box, const QString& keys) {
        type(box, keys);
        QTest::keyClick(window->box(box), Qt::Key_Tab);
    }
    QString box(AnalysisBox b) const { return window->box(b)->text(); }
};

}  // namespace veltrace::test
