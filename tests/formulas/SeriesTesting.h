#pragma once

#include "FormulaTesting.h"
#include "formulas/SeriesScreen.h"

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// What the labels of a series screen show: the progress and the value.
struct Shown {
    QString progress;
    QString value;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& s, std::ostream* out) {
    *out << '{' << s.progress.toStdString() << " | " << s.value.toStdString() << '}';
}

// A series screen with its explanation printed, and a Calculate run with a scripted entry.
class SeriesRunTest : public FormulaScreenTest {
protected:
    struct Run {
        std::vector<Shown> atPumps; // at each pump: what the steps before it left
        Shown final;                // after the run
        // What every computed step showed, in order, when the run was not stopped.
        std::vector<Shown> steps() const {
            std::vector<Shown> all(atPumps.begin() + (atPumps.empty() ? 0 : 1), atPumps.end());
            all.push_back(final);
            return all;
        }
    };

    SeriesScreen& ready(ScreenId id) {
        auto& screen = dynamic_cast<SeriesScreen&>(open(id));
        button(screen, "nextButton").click();
        return screen;
    }

    static Shown shown(Screen& screen) {
        return {label(screen, "progressLabel").caption(), label(screen, "valueLabel").caption()};
    }

    // Presses Calculate and answers the dialog with `entry` (std::nullopt: Cancel); `atPump`
    // runs at every pump after the labels are recorded.
    Run calculate(SeriesScreen& screen, std::optional<QString> entry,
                  std::function<void(int)> atPump = {}) {
        Run run;
        services.inputAnswers = {entry};
        services.onPump = [&](int k) {
            run.atPumps.push_back(shown(screen));
            if (atPump)
                atPump(k);
        };
        const int pumpsBefore = services.pumps();
        button(screen, "calculateButton").click();
        services.onPump = {};
        EXPECT_EQ(services.pumps() - pumpsBefore, static_cast<int>(run.atPumps.size()));
        run.final = shown(screen);
        return run;
    }

    // The enabled buttons of a series screen by role, in toolbar order.
    static QString enabledButtons(Screen& screen) {
        QStringList names;
        for (auto [name, role] : {std::pair{"exitButton", "Exit"},
                                  {"menuButton", "Menu"},
                                  {"calculateButton", "Calculate"},
                                  {"stopButton", "Stop"},
                                  {"backButton", "Back"},
                                  {"nextButton", "Next"}})
            if (button(screen, name).isEnabled())
                names << QString::fromLatin1(role);
        return names.join(u' ');
    }
};
