// Runs each experiment once to its default end in the offscreen platform, with all its
// drawing, labels and event pumps, and prints the time of each step (one pump to the next)
// and the memory used. Times are the thread's processor time, so that other work on the
// machine does not count; the wall-clock total is printed beside it. A step's cost must not grow
// with the steps already drawn, so the figures compare the first and the last tenth of the steps.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QPushButton>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double cpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The program's own services, but the input dialog answers from a script and every pump
// marks the end of a step.
class BenchServices final : public Services {
public:
    QString answer;
    std::vector<double> stepMicroseconds;
    Clock::time_point started;

    int msgBox(QWidget&, const QString&, const QString&) override { return msgBoxNo; }
    QString inputBox(QWidget&, const QString&, const QString&, const QString&) override {
        started = Clock::now();
        last_ = cpuMicroseconds();
        return answer;
    }
    void beep() override {}
    void doEvents() override {
        real_.doEvents();
        endStep();
    }
    void doEventsUntilShown(QWidget& window) override {
        real_.doEventsUntilShown(window);
        endStep();
    }
    double timer() override { return real_.timer(); }
    void randomize(double seed) override { real_.randomize(seed); }
    double rnd() override { return real_.rnd(); }
    AudioBackend& audio() override { return real_.audio(); }
    void end() override {}

private:
    void endStep() {
        const double now = cpuMicroseconds();
        stepMicroseconds.push_back(now - last_);
        last_ = now;
    }

    QtServices real_;
    double last_ = 0;
};

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The median of a stretch of steps: steady against the odd slow step (a cache filled, the
// machine busy elsewhere).
double median(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    std::vector<double> sorted(from, to);
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
}

void click(Screen& screen, const char* name) {
    screen.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

// `work(k)` is how many drawing operations step k makes, so that work that grows by design
// (the polygons' sides) shows apart from a cost that grows.
template <typename Work>
void report(const char* name, const BenchServices& services, long residentBefore, Work work) {
    const std::vector<double>& steps = services.stepMicroseconds;
    const double wall = std::chrono::duration<double>(Clock::now() - services.started).count();
    const auto n = static_cast<long>(steps.size());
    const long tenth = std::max<long>(1, n / 10);
    const double total = std::accumulate(steps.begin(), steps.end(), 0.0);
    const double first = median(steps.begin() + 1, steps.begin() + tenth);
    const double last = median(steps.end() - tenth, steps.end());
    const double firstWork = work(tenth / 2);
    const double lastWork = work(n - tenth / 2);
    std::printf("%s\n", name);
    std::printf("  %ld steps: processor time %.2f s (wall clock %.2f s), %.0f us a step on "
                "average, slowest %.0f us\n",
                n, total / 1e6, wall, total / static_cast<double>(n),
                *std::max_element(steps.begin(), steps.end()));
    std::printf("  median step: first tenth %.0f us, last tenth %.0f us (x%.2f)\n", first, last,
                last / first);
    std::printf("  median step in each tenth, us:");
    for (long k = 0; k < 10; ++k)
        std::printf(" %.0f", median(steps.begin() + std::max(1L, k * tenth),
                                    steps.begin() + std::min(n, (k + 1) * tenth)));
    std::printf("\n");
    std::printf("  per drawing operation: first tenth %.3f us, last tenth %.3f us (x%.2f)\n",
                first / firstWork, last / lastWork, (last / lastWork) / (first / firstWork));
    std::printf("  memory: resident %ld kB before the run, %ld kB after; peak %ld kB\n",
                residentBefore, residentKilobytes(), peakKilobytes());
}

} // namespace

// Runs an experiment from the main menu with the given entry, reports it and goes back.
template <typename Work>
void measure(BenchServices& services, ScreenRegistry& screens, const char* menuButton, ScreenId id,
             const char* answer, const char* name, Work work) {
    click(screens.screen(ScreenId::MainMenu), menuButton);
    Screen& screen = screens.screen(id);
    const bool polygons = id == ScreenId::InscribedPolygon;
    click(screen, "explainButton"); // the explanation opens the run button
    for (int k = 0; polygons && k < 9; ++k)
        click(screen, "manualButton"); // Manual up to the 11-gon offers Auto
    const long before = residentKilobytes();
    services.answer = QString::fromLatin1(answer);
    services.stepMicroseconds.clear();
    click(screen, polygons ? "autoButton" : "experimentButton");
    report(name, services, before, work);
    click(screen, "menuButton");
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    fonts::install();
    BenchServices services;
    ScreenRegistry screens(services);
    screens.startUp();
    click(screens.screen(ScreenId::Title), "nextButton");

    // Step 0 runs from the dialog to the first pump, with no polygon yet; step k then draws
    // the (k + 2)-gon: 629 circle points and k + 2 sides.
    measure(services, screens, "polygonExperimentButton", ScreenId::InscribedPolygon, "1000",
            "Inscribed polygons, Auto to 1000",
            [](long k) { return 629.0 + static_cast<double>(k + 2); });
    // Each point: the frame (629 points and 4 lines), a dot and three labels.
    measure(services, screens, "monteCarloExperimentButton", ScreenId::MonteCarlo, "10000",
            "Monte Carlo, 10000 points", [](long) { return 634.0; });
    // Each needle: one line and three labels.
    measure(services, screens, "needleExperimentButton", ScreenId::BuffonNeedle, "20000",
            "Buffon's needle, 20000 needles", [](long) { return 1.0; });
    return 0;
}
