// Whole long runs of the program in its real windows, measured as processor time of the
// process (user + system), beside the same runs of a plain Qt program that does the same work
// a step the obvious way (a widget painting a retained image, labels, one event pump a step).
// Both run on the same platform in this one invocation, one after the other; the ratio is
// printed. Not a test: ctest does not run it.
//
//   enkan_runs_benchmark [--scale FACTOR] [--plain PROGRAM] [--reading] [RUN ...]
//
// FACTOR is the program's own --scale (a number from 1 to 4, or auto); without it the factor
// is the one the program picks for the display, as a pupil's program does. The plain program
// runs at the same factor with the same Qt environment. On X11 the X server's processor time
// during each run is printed beside the process's: what the server spends putting the
// frames on the screen is part of a run's cost.
//
// With --reading the reading view is open beside the screens during the runs, following their
// text as a pupil's open view does, and after each run the cost of one of its looks at the shown
// text is printed, with what its looks cost over the run.
//
// RUN is polygon (Auto to 1000), montecarlo (10000 points), montecarlo100 (the default 100
// points), needle (20000 needles), series (Gregory–Leibniz, 10000 terms), stop (Stop pressed
// one second into a Monte Carlo run of 10000: how long until the run has ended), memory (every
// screen visited once, then the peak resident memory) or frames (1000 frames shown one a
// display frame on the polygon screen, each changing one dot: what showing every step costs
// before any step's own work); with none, all of them but frames. A run named more than once is
// measured that many times, and its medians are printed at the end. PROGRAM is started as `PROGRAM
// polygon 1000` and so on and prints a line "RESULT ... user_s=U sys_s=S wall_s=W ..."; for the
// polygon, which shows each step for a display frame, PEER_PACE=1 asks it to show each of its steps
// for a frame too. Run it under a real X server:
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb
//       build-bench/benchmarks/enkan_runs_benchmark --scale 1.75 --plain PATH/TO/PLAIN-PROGRAM
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/Fonts.h"
#include "platform/runtime/QtServices.h"
#include "platform/startup/desktop/CommandLine.h"
#include "platform/startup/desktop/DisplayScale.h"
#include "platform/startup/desktop/WindowSystem.h"
#include "supports/ReadingPage.h"
#include "supports/ReadingView.h"
#include "supports/ShownTextFollower.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The environment the benchmark was started with, before it set up its own.
QProcessEnvironment& plainEnvironment() {
    static QProcessEnvironment environment;
    return environment;
}

double threadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// User and system processor time of the whole process, in seconds.
struct ProcessorTime {
    double user = 0;
    double system = 0;
    static ProcessorTime now() {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return {static_cast<double>(u.ru_utime.tv_sec) + u.ru_utime.tv_usec / 1e6,
                static_cast<double>(u.ru_stime.tv_sec) + u.ru_stime.tv_usec / 1e6};
    }
    double total() const { return user + system; }
    ProcessorTime operator-(const ProcessorTime& o) const {
        return {user - o.user, system - o.system};
    }
};

// The X server's process, found as the peer of a connection to the display's socket (0 when
// there is none to be found: another window system, or a server over the network).
pid_t xServerProcess() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0 || (colon > 0 && display.left(colon) != "unix"))
        return 0;
    const QByteArray number = display.mid(colon + 1).split('.').front();
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    // The file first, then the same name in the abstract namespace.
    for (const bool abstract : {false, true}) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return 0;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(
            address.sun_path + offset, path.constData(),
            std::min(sizeof address.sun_path - 1 - offset, static_cast<std::size_t>(path.size())));
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        ucred peer{};
        socklen_t peerLength = sizeof peer;
        const bool found =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
            getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) == 0;
        close(fd);
        if (found)
            return peer.pid;
    }
    return 0;
}

// The processor time (user + system) a process has used, in seconds; 0 when it cannot be read.
double processSeconds(pid_t process) {
    if (process <= 0)
        return 0;
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return 0;
    // The name in brackets may hold spaces; the fields are counted after it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n)
        if (n == 14 || n == 15)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The reading view, when it is open during the runs.
ReadingView*& openReading() {
    static ReadingView* view = nullptr;
    return view;
}

pid_t& xServer() {
    static pid_t process = 0;
    return process;
}

long statusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = key;
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return 0;
}

// The program's own services, but the count dialog answers from a script, Exit is declined,
// and every pump marks the end of a step.
class BenchServices final : public Services {
public:
    QString answer;
    std::vector<double> steps; // processor time of each step, microseconds

    int msgBox(QWidget&, const QString&, const QString&) override { return msgBoxNo; }
    QString inputBox(QWidget&, const QString&, const QString&, const QString&) override {
        last_ = threadMicroseconds();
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
        const double now = threadMicroseconds();
        steps.push_back(now - last_);
        last_ = now;
    }

    QtServices real_;
    double last_ = 0;
};

struct Run {
    const char* name;     // as the plain program names it
    long count;           // what is typed into the dialog
    const char* title;    // for the report
    ScreenId screen;      // where the run is
    const char* opens[2]; // the buttons from the main menu to the screen
    const char* button;   // the button that starts the run
    bool paced;           // shown one step a display frame: the plain program paces it too
};

const Run runs[] = {
    {"polygon",
     1000,
     "Inscribed polygons, Auto to 1000",
     ScreenId::InscribedPolygon,
     {"polygonExperimentButton", nullptr},
     "autoButton",
     true},
    {"montecarlo",
     10000,
     "Monte Carlo, 10000 points",
     ScreenId::MonteCarlo,
     {"monteCarloExperimentButton", nullptr},
     "experimentButton",
     false},
    {"montecarlo100",
     100,
     "Monte Carlo, the default 100 points",
     ScreenId::MonteCarlo,
     {"monteCarloExperimentButton", nullptr},
     "experimentButton",
     false},
    {"needle",
     20000,
     "Buffon's needle, 20000 needles",
     ScreenId::BuffonNeedle,
     {"needleExperimentButton", nullptr},
     "experimentButton",
     false},
    {"series",
     10000,
     "Gregory-Leibniz series, 10000 terms",
     ScreenId::GregoryLeibniz,
     {"thirdPeriodButton", "gregoryLeibnizButton"},
     "calculateButton",
     false},
};

void click(QWidget& screen, const char* name) {
    auto* button = screen.findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button) {
        std::fprintf(stderr, "no button %s on %s\n", name, qPrintable(screen.objectName()));
        std::exit(1);
    }
    button->click();
}

// Lets the window system show what is pending, asleep between events: a loop that polls
// would be counted as the program's processor time.
void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    std::vector<double> sorted(from, to);
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty())
        return 0.0;
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

struct Measured {
    ProcessorTime time;
    double wall = 0;
    double server = 0; // the X server's processor time meanwhile
};

// The plain program's run, or nothing when it could not be run.
std::optional<Measured> runPlain(const QString& program, const Run& run) {
    QProcess plain;
    QProcessEnvironment environment = plainEnvironment();
    environment.insert(QStringLiteral("PEER_SUNKEN"), QStringLiteral("1")); // our border
    if (run.paced)
        environment.insert(QStringLiteral("PEER_PACE"), QStringLiteral("1"));
    plain.setProcessEnvironment(environment);
    // The plain program knows each kind of run by its name without a count ("montecarlo").
    const QString mode =
        QString::fromLatin1(run.name).remove(QRegularExpression(QStringLiteral("\\d+$")));
    const double serverBefore = processSeconds(xServer());
    plain.start(program, {mode, QString::number(run.count)});
    if (!plain.waitForFinished(300000) || plain.exitCode() != 0)
        return std::nullopt;
    const double server = processSeconds(xServer()) - serverBefore;
    const QString output = QString::fromLocal8Bit(plain.readAllStandardOutput());
    const QRegularExpression result(
        QStringLiteral("RESULT .*user_s=([0-9.]+) sys_s=([0-9.]+) wall_s=([0-9.]+)"));
    const QRegularExpressionMatch m = result.match(output);
    if (!m.hasMatch())
        return std::nullopt;
    return Measured{
        {m.captured(1).toDouble(), m.captured(2).toDouble()}, m.captured(3).toDouble(), server};
}

// One run's processor time, ours and the plain program's (0 when it was not run), each with
// the X server's during it.
struct Compared {
    double ours = 0;
    double plain = 0;
    double oursServer = 0;
    double plainServer = 0;
};

void printServer(double seconds) {
    if (xServer() > 0)
        std::printf("  X server meanwhile: processor %.3f s\n", seconds);
}

Compared measure(ScreenRegistry& screens, BenchServices& services, const Run& run,
                 const QString& plainProgram) {
    AppScreen* from = screens.current();
    screens.switchScreen(*from, ScreenId::MainMenu);
    for (const char* button : run.opens)
        if (button)
            click(*screens.current(), button);
    AppScreen& screen = *screens.current();
    if (screen.id() != run.screen) {
        std::fprintf(stderr, "%s: not on its screen\n", run.name);
        std::exit(1);
    }
    const bool polygons = run.screen == ScreenId::InscribedPolygon;
    // The explanation first: it opens the run's button.
    click(screen, run.screen == ScreenId::GregoryLeibniz ? "nextButton" : "explainButton");
    for (int k = 0; polygons && k < 9; ++k)
        click(screen, "manualButton"); // up to the 11-gon, which offers Auto
    settle(300);

    services.answer = QString::number(run.count);
    services.steps.clear();
    const ProcessorTime before = ProcessorTime::now();
    const double serverBefore = processSeconds(xServer());
    QElapsedTimer wall;
    wall.start();
    click(screen, run.button);
    settle(50); // the last frame of the run reaches the screen
    const Measured ours{ProcessorTime::now() - before, wall.elapsed() / 1000.0,
                        processSeconds(xServer()) - serverBefore};

    const std::vector<double>& steps = services.steps;
    const auto n = static_cast<long>(steps.size());
    const long tenth = std::max(1L, n / 10);
    const double first = median(steps.begin() + std::min(1L, n), steps.begin() + tenth);
    const double last = median(steps.end() - tenth, steps.end());
    std::printf("%s\n", run.title);
    std::printf("  program: processor %.3f s (user %.3f + system %.3f), wall %.2f s, %ld steps\n",
                ours.time.total(), ours.time.user, ours.time.system, ours.wall, n);
    std::printf("           median step: first tenth %.1f us, last tenth %.1f us (x%.2f)\n", first,
                last, first > 0 ? last / first : 0.0);
    printServer(ours.server);
    Compared compared{ours.time.total(), 0, ours.server, 0};
    if (!plainProgram.isEmpty()) {
        if (const std::optional<Measured> plain = runPlain(plainProgram, run)) {
            compared.plain = plain->time.total();
            compared.plainServer = plain->server;
            std::printf("  plain:   processor %.3f s (user %.3f + system %.3f), wall %.2f s%s\n",
                        plain->time.total(), plain->time.user, plain->time.system, plain->wall,
                        run.paced ? ", one step a 60 Hz frame" : "");
            printServer(plain->server);
            std::printf("  ratio:   %.2f of the plain program's processor time",
                        ours.time.total() / plain->time.total());
            if (xServer() > 0)
                std::printf(", %.2f with the X server's",
                            (ours.time.total() + ours.server) /
                                (plain->time.total() + plain->server));
            std::printf("\n");
        } else {
            std::printf("  plain:   could not be run\n");
        }
    }
    if (ReadingView* view = openReading()) {
        // What the view's looks at the shown text cost during a run, where a count changes
        // from one look to the next: on the run's screen as the run left it, one of its labels
        // changed and the view made to look (the text read from the outline, what changed cut
        // and given its readings, shown in the view and painted there), beside the same
        // changes without the view's look.
        QLabel* count = nullptr;
        for (QLabel* label : screen.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                count = label;
        const QString shown = count ? count->text() : QString();
        const auto changes = [&](bool look) {
            constexpr int times = 100;
            const double start = threadMicroseconds();
            for (int k = 0; k < times && count; ++k) {
                count->setText(shown + QString(k % 2 ? QStringLiteral("１") : QString()));
                if (look)
                    view->follow();
                QCoreApplication::processEvents();
            }
            return (threadMicroseconds() - start) / times;
        };
        const double without = changes(false);
        const double each = (changes(true) - without) / 1000.0;
        if (count)
            count->setText(shown);
        const double share = ours.wall * 1000.0 / ShownTextFollower::lookEveryMilliseconds * each /
                             (ours.time.total() * 1000.0);
        std::printf("  reading view: one look %.3f ms, every %d ms over the run %.1f %% of its "
                    "processor time\n",
                    each, ShownTextFollower::lookEveryMilliseconds, share * 100.0);
    }
    std::fflush(stdout);
    click(screen, "menuButton");
    return compared;
}

// A run named several times (`polygon polygon polygon`) is summed up by its medians: the
// processor time of a paced run moves by a third from one run to the next with the state of
// the machine, so one run decides nothing.
void summarize(const std::map<std::string, std::vector<Compared>>& measured) {
    for (const auto& [name, all] : measured) {
        if (all.size() < 2)
            continue;
        std::vector<double> ours, plain, ratios, withServer;
        for (const Compared& c : all) {
            ours.push_back(c.ours);
            if (c.plain > 0) {
                plain.push_back(c.plain);
                ratios.push_back(c.ours / c.plain);
                withServer.push_back((c.ours + c.oursServer) / (c.plain + c.plainServer));
            }
        }
        std::printf("%s, %zu runs: program median %.3f s", name.c_str(), all.size(),
                    median(ours.begin(), ours.end()));
        if (!ratios.empty())
            std::printf(", plain median %.3f s, median ratio %.2f (%.2f-%.2f)",
                        median(plain.begin(), plain.end()), median(ratios.begin(), ratios.end()),
                        *std::min_element(ratios.begin(), ratios.end()),
                        *std::max_element(ratios.begin(), ratios.end()));
        if (!withServer.empty() && xServer() > 0)
            std::printf(", with the X server's %.2f (%.2f-%.2f)",
                        median(withServer.begin(), withServer.end()),
                        *std::min_element(withServer.begin(), withServer.end()),
                        *std::max_element(withServer.begin(), withServer.end()));
        std::printf("\n");
    }
}

// Stop pressed one second into a Monte Carlo run of 10000 points: the time from the click to
// the end of the run, with the hint emptied.
void measureStop(ScreenRegistry& screens, BenchServices& services) {
    screens.switchScreen(*screens.current(), ScreenId::MainMenu);
    click(*screens.current(), "monteCarloExperimentButton");
    AppScreen& screen = *screens.current();
    click(screen, "explainButton");
    settle(300);
    services.answer = QStringLiteral("10000");
    QElapsedTimer sinceStop;
    QTimer::singleShot(1000, &screen, [&] {
        sinceStop.start();
        click(screen, "stopButton");
    });
    click(screen, "experimentButton"); // returns when the run has ended
    const double milliseconds = sinceStop.nsecsElapsed() / 1e6;
    auto* hint = screen.findChild<QLabel*>(QStringLiteral("hintLabel"));
    std::printf("Stop one second into Monte Carlo, 10000 points\n");
    std::printf("  the run ended %.1f ms after the click; the hint is %s\n", milliseconds,
                hint && hint->text().isEmpty() ? "empty" : "still shown");
    std::fflush(stdout);
    click(screen, "menuButton");
}

// Every screen shown once, as a student touring the program would; the peak resident memory
// is the figure, with the screen kept in memory by then.
void measureMemory(ScreenRegistry& screens) {
    std::printf("Memory, every screen visited once\n");
    std::printf("  on the title screen: resident %ld kB\n", statusKilobytes("VmRSS:"));
    for (int n = 2; n <= screenCount; ++n) {
        screens.switchScreen(*screens.current(), screenAt(n));
        settle(100);
    }
    screens.switchScreen(*screens.current(), ScreenId::MainMenu);
    settle(300);
    std::printf("  after: resident %ld kB, peak %ld kB\n", statusKilobytes("VmRSS:"),
                statusKilobytes("VmHWM:"));
    std::fflush(stdout);
}

// The least a watched run costs: one dot changed a step and every step shown for a display
// frame, through the same pump as the polygon's Auto run.
void measureFrames(ScreenRegistry& screens, BenchServices& services) {
    screens.switchScreen(*screens.current(), ScreenId::MainMenu);
    click(*screens.current(), "polygonExperimentButton");
    AppScreen& screen = *screens.current();
    auto* surface = screen.findChild<PictureSurface*>();
    if (!surface) {
        std::fprintf(stderr, "frames: no picture on %s\n", qPrintable(screen.objectName()));
        std::exit(1);
    }
    settle(300);
    constexpr int frames = 1000;
    const ProcessorTime before = ProcessorTime::now();
    QElapsedTimer wall;
    wall.start();
    for (int k = 0; k < frames; ++k) {
        surface->pset({0, 0}, k % 2 ? 12 : 1); // a change every step
        services.doEventsUntilShown(screen);
    }
    const ProcessorTime used = ProcessorTime::now() - before;
    std::printf("Frames only, %d shown one a display frame\n", frames);
    std::printf("  program: processor %.3f s (user %.3f + system %.3f), wall %.2f s\n",
                used.total(), used.user, used.system, wall.elapsed() / 1000.0);
    std::fflush(stdout);
    click(screen, "menuButton");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // The factor, as the program's --scale takes it; none, as large as the display allows.
    std::optional<double> requested;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--scale") == 0) {
            const CommandLine line =
                parseCommandLine({QStringLiteral("enkan_runs_benchmark"), QStringLiteral("--scale"),
                                  QString::fromLocal8Bit(argv[i + 1])},
                                 {});
            if (line.request != CommandLine::Request::Start) {
                std::fprintf(stderr, "%s\n", qPrintable(line.mistake));
                return 2;
            }
            requested = line.scale;
        }
    // Qt's choices and the factor as the program makes them; the plain program gets the same.
    chooseQtForFrameByFrameRuns();
    const double factor = display_scale::apply(requested, argc, argv);
    plainEnvironment() = QProcessEnvironment::systemEnvironment();
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        xServer() = xServerProcess();
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::install();
    accessibility::install();

    QString plainProgram;
    bool withReading = false;
    QStringList wanted;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--plain") && i + 1 < arguments.size())
            plainProgram = arguments[++i];
        else if (arguments[i] == QLatin1String("--scale") && i + 1 < arguments.size())
            ++i;
        else if (arguments[i] == QLatin1String("--reading"))
            withReading = true;
        else
            wanted << arguments[i];
    }
    if (wanted.isEmpty())
        wanted = {QStringLiteral("memory"),     QStringLiteral("polygon"),
                  QStringLiteral("montecarlo"), QStringLiteral("montecarlo100"),
                  QStringLiteral("needle"),     QStringLiteral("stop"),
                  QStringLiteral("series")};

    BenchServices services;
    std::map<std::string, std::vector<Compared>> measured;
    // Where the program stands the screens: centred on the display.
    ScreenRegistry screens(services, display_scale::desktopOrigin(factor));
    screens.startUp();
    std::optional<ReadingView> reading;
    if (withReading) {
        reading.emplace(nullptr);
        reading->placeBeside(QRect(display_scale::desktopOrigin(factor), QSize(800, 600)),
                             QGuiApplication::primaryScreen()->availableGeometry());
        reading->show();
        openReading() = &*reading;
    }
    settle(300);
    std::printf("platform %s, factor %.2f, screen scale %.2f, QT_SCALE_FACTOR=%s\n",
                qPrintable(QGuiApplication::platformName()), factor,
                screens.current()->devicePixelRatioF(), qgetenv("QT_SCALE_FACTOR").constData());
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        std::printf("X server %s\n", xServer() > 0
                                         ? qPrintable(QStringLiteral("process %1").arg(xServer()))
                                         : "not found: its processor time is not shown");
    for (const QString& name : wanted) {
        if (name == QLatin1String("memory")) {
            measureMemory(screens);
            continue;
        }
        if (name == QLatin1String("stop")) {
            measureStop(screens, services);
            continue;
        }
        if (name == QLatin1String("frames")) {
            measureFrames(screens, services);
            continue;
        }
        const auto run = std::find_if(std::begin(runs), std::end(runs),
                                      [&](const Run& r) { return name == QLatin1String(r.name); });
        if (run == std::end(runs)) {
            std::fprintf(stderr, "unknown run %s\n", qPrintable(name));
            return 2;
        }
        measured[run->name].push_back(measure(screens, services, *run, plainProgram));
    }
    summarize(measured);
    return 0;
}
