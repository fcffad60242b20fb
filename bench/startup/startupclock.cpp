#include "startupclock.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace veltrace {
namespace {

double nowMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double mainEnteredMs = 0;

// Milliseconds since the process was exec'd, or -1 when unknown.
double sinceLaunchMs() {
    if (const char* us = std::getenv("VT_LAUNCH_US")) {
        // The launcher's clock: "seconds.micro" ($EPOCHREALTIME) or micro.
        const std::string s(us);
        const auto dot = s.find_first_of(".,");
        double launch = 0;
        if (dot == std::string::npos)
            launch = std::strtod(s.c_str(), nullptr) / 1e3;
        else
            launch = std::strtod(s.substr(0, dot).c_str(), nullptr) * 1e3 +
                     std::strtod(("0." + s.substr(dot + 1)).c_str(), nullptr) * 1e3;
        return nowMs(CLOCK_REALTIME) - launch;
    }
    // Field 22 of /proc/self/stat: start time in clock ticks after boot.
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && (rest >> field); ++i) {
    }
    const double ticks = std::strtod(field.c_str(), nullptr);
    return nowMs(CLOCK_BOOTTIME) - ticks * 1e3 / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

void markMainEntered() { mainEnteredMs = nowMs(CLOCK_MONOTONIC); }

void phase(const char* name) {
    static const bool on = std::getenv("VT_STARTUP_PHASES") != nullptr;
    if (on) std::fprintf(stderr, "phase %s %.2f\n", name, nowMs(CLOCK_MONOTONIC) - mainEnteredMs);
}

FirstPaintProbe::FirstPaintProbe(const char* label, QWidget* window)
    : label_(label), window_(window) {
    qApp->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
        seen_ = true;
        phase("first paint event");
        // The rest of this repaint and its flush run before the next event.
        QTimer::singleShot(0, this, [this] { report(); });
    }
    return false;
}

void FirstPaintProbe::report() {
    phase("painted");
    const double launch = sinceLaunchMs();
    const double main = nowMs(CLOCK_MONOTONIC) - mainEnteredMs;
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("%s launch_ms=%.2f main_ms=%.2f rss_kb=%ld\n", label_, launch, main, ru.ru_maxrss);
    std::fflush(stdout);
    // For sampling profilers: leave without the teardown, which is not part
    // of the start-up.
    if (std::getenv("VT_STARTUP_QUICK_EXIT")) _exit(0);
    QCoreApplication::quit();
}

}  // namespace veltrace
