/*
 * Builds the input window over the fixture's scripted platform and records the signals it sends:
 * each endRequested raises a counter, and each analysisRequested appends the tab and whether the
 * menu asked. Tests then reach the texts, car data, entry boxes and named children through short
 * helpers. At the end of a test, VT_CHECK_NO_SURPRISES compares the platform's unanswered count to
 * zero and requires that its queue of answers is empty.
 */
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
    {Input::Wheelbase, "100"}, {Input::TireCenterRF, "30"}, {Input::TireCenterLF, "30"},
    {Input::TireCenterRR, "30"}, {Input::TireCenterLR, "30"}, {Input::TotalWeight, "3200"},
    {Input::RollingRadius, "13"}, {Input::FrontWeightLevel, "1650"}, {Input::RearLift, "10"},
    {Input::FrontWeightLifted, "1666"}, {Input::ScaleRF, "800"}, {Input::ScaleLF, "850"},
    {Input::ScaleRR, "750"}, {Input::ScaleLR, "800"}, {Input::UnsprungRF, "90"},
    {Input::UnsprungLF, "90"}, {Input::UnsprungRR, "120"}, {Input::UnsprungLR, "120"},
    {Input::PanhardAxleHeight, "11"}, {Input::PanhardFrameHeight, "14"},
    {Input::LFPivotToSpring, "9"}, {Input::LFPivotToSwayBar, "12"},
    {Input::LFPivotToBallJoint, "16"}, {Input::LFCenterlineToPivot, "8"},
    {Input::RFPivotToSpring, "9"}, {Input::RFPivotToSwayBar, "12"},
    {Input::RFPivotToBallJoint, "16"}, {Input::RFCenterlineToPivot, "8"},
    {Input::LRSpringToCenterline, "20"}, {Input::RRSpringToCenterline, "20"},
    {Input::LRSpringAngle, "10"}, {Input::RRSpringAngle, "10"}, {Input::SwayBarOuter, "1"},
    {Input::SwayBarInner, "0"}, {Input::SwayBarLength, "40"}, {Input::SwayBarArm, "10"},
    {Input::SpringRF, "400"}, {Input::SpringLF, "400"}, {Input::SpringRR, "175"},
    {Input::SpringLR, "175"}};

struct InputFixture : test::GuiFixture {
    std::unique_ptr<InputWindow> window;
    // How many times the window sent endRequested since construction.
    int ended = 0;
    std::vector<std::pair<AnalysisTab, bool>> analysisOpened;  // tab, from the menu

    // Both signals are connected before startUp, so anything the window sends while starting is
    // recorded; the result of the activation wait is discarded, so a window that never becomes
    // active does not fail construction.
    InputFixture() {
        FrcLabels labels;
        window = std::make_unique<InputWindow>(platform, labels.changefrm());
        QObject::connect(window.get(), &InputWindow::endRequested, [this] { ++ended; });
        QObject::connect(window.get(), &InputWindow::analysisRequested,
                         [this](AnalysisTab tab, bool menu) { analysisOpened.push_back({tab, menu}); });
        window->startUp(QSize(800, 600));
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }

    InputTexts& in() { return window->inputs(); }
    CarData& car() { return window->car(); }
    // Converts the std::string held by InputTexts into a QString for QCOMPARE.
    QString text(int i) { return QString::fromStdString(in().text(i)); }
    void set(int i, const char* t) { in().setText(i, t); }
    // Sets values in vector order, so a later pair for the same index overwrites an earlier one.
    void load(const std::vector<std::pair<int, const char*>>& values) {
        for (const auto& [i, t] : values) set(i, t);
    }
    EntryBox* box(int i) { return window->boxes().box(i); }
    QWidget* focus() { return QApplication::focusWidget(); }
    // Defaults to a push button; like findChild, it gives null when no child of that type has that
    // name.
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
