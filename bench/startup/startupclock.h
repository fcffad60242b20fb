#pragma once
// Time from process launch to the first complete paint of a window, and the
// peak resident memory, printed as one line for tools/bench-startup.sh.

#include <QObject>

class QWidget;

namespace veltrace {

// Call first thing in main(): notes the monotonic time main was reached.
void markMainEntered();
// With $VT_STARTUP_PHASES set, prints "phase <name> <ms since main>" to
// stderr, to see where the start-up time goes.
void phase(const char* name);

// Watches `window` and, once its first paint has been flushed, prints
//   <label> launch_ms=<t> main_ms=<t> rss_kb=<n>
// and quits the application. launch_ms counts from the exec of the process:
// from $VT_LAUNCH_US (microseconds of the realtime clock, taken by the
// launcher just before exec) when set, else from the kernel's start time of
// the process (10 ms grain). main_ms counts from markMainEntered().
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(const char* label, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    const char* label_;
    QWidget* window_;
    bool seen_ = false;
};

}  // namespace veltrace
