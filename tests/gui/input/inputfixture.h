#pragma once
// The input window on the offscreen platform with a scripted platform. A
// message box the test did not queue an answer for counts as unanswered;
// checkNoSurprises() fails the test on it.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "app/frclabels.h"
#include "app/inputwindow.h"
#include "support/guifixture.h"

namespace veltrace {

// A car that every input calculation accepts. CG height 17.97 in.
inline const std::vector<std::pair<int, const char*>> kCompleteCar = {
    {0, "100"},  {1, "30"},   {2, "30"},   {3, "30"},   {4, "30"},   {5, "3200"}, {6, "13"},
    {7, "1650"}, {8, "10"},   {9, "1666"}, {10, "800"}, {11, "850"}, {12, "750"}, {13, "800"},
    {14, "90"},  {15, "90"},  {16, "120"}, {17, "120"}, {30, "11"},  {31, "14"},  {32, "9"},
    {33, "12"},  {34, "16"},  {35, "8"},   {36, "9"},   {37, "12"},  {38, "16"},  {39, "8"},
    {40, "20"},  {41, "20"},  {42, "10"},  {43, "10"},  {44, "1"},   {45, "0"},   {46, "40"},
    {47, "10"},  {48, "400"}, {49, "400"}, {50, "175"}, {51, "175"}};

struct InputFixture : test::GuiFixture {
    std::unique_ptr<InputWindow> window;
    int ended = 0;
    std::vector<std::pair<int, bool>> analysisOpened;  // tab, from the menu

    InputFixture() {
        FrcLabels labels;
        window = std::make_unique<InputWindow>(platform, labels.changefrm());
        window->endProgram = [this] { ++ended; };
        window->openAnalysis = [this](int tab, bool menu) { analysisOpened.push_back({tab, menu}); };
        window->startUp(QSize(800, 600));
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }

    InputTexts& in() { return window->inputs(); }
    CarData& car() { return window->car(); }
    QString text(int i) { return QString::fromStdString(in().text(i)); }
    void set(int i, const char* t) { in().setText(i, t); }
    void load(const std::vector<std::pair<int, const char*>>& values) {
        for (const auto& [i, t] : values) set(i, t);
    }
    EntryBox* box(int i) { return window->boxes().box(i); }
    QWidget* focus() { return QApplication::focusWidget(); }
    template <class T = QPushButton>
    T* child(const char* name) {
        return window->findChild<T*>(name);
    }
};

// Every message box got a scripted answer and none is left over.
#define VT_CHECK_NO_SURPRISES(f)                                  \
    do {                                                          \
        QCOMPARE((f).platform.unanswered, 0);                     \
        QVERIFY2((f).platform.answers.empty(), "answers left over"); \
    } while (false)

}  // namespace veltrace
