// Time per step of a series run on each series screen: 10000 steps, the labels updated and
// the real event pump run at every step, in the offscreen platform. Answers the count dialog
// from a script; everything else is the program's own.
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/design/Fonts.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int stepsPerRun = 10000;

void click(AppScreen& screen, const char* name) {
    screen.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

// `entry` is the count that makes the screen take 10000 steps.
void seriesRun(benchmark::State& state, ScreenId id, const char* entry) {
    FakeServices services;
    services.onPump = [](int) { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    ScreenRegistry screens(services);
    screens.startUp();
    screens.switchScreen(*screens.current(), id);
    AppScreen& screen = screens.screen(id);
    QCoreApplication::processEvents();

    for (auto _ : state) {
        state.PauseTiming();
        click(screen, "nextButton"); // Next: the explanation, Calculate enabled
        services.inputAnswers = {QString::fromLatin1(entry)};
        const int pumpsBefore = services.pumps();
        state.ResumeTiming();

        click(screen, "calculateButton"); // Calculate: the whole run

        if (services.pumps() - pumpsBefore != stepsPerRun) {
            state.SkipWithError("the run did not take 10000 steps");
            break;
        }
    }
    state.counters["per_step"] = benchmark::Counter(
        stepsPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(seriesRun, MatsunagaPiSquared, ScreenId::MatsunagaPiSquared, "10001")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seriesRun, MatsunagaPi, ScreenId::MatsunagaPi, "10001")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seriesRun, Wallis, ScreenId::Wallis, "20000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seriesRun, GregoryLeibniz, ScreenId::GregoryLeibniz, "10000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(seriesRun, Euler, ScreenId::Euler, "10000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::install();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
