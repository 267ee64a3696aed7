#pragma once

#include "platform/numbers/RandomGenerator.h"
#include "platform/screens/Services.h"
#include "support/FakeAudio.h"
#include "support/Printers.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Services for tests: dialogs answered from a script, and one ordered log of everything the
// screens asked for, each entry with the screens that were visible at that moment.
class FakeServices final : public Services {
public:
    struct Event {
        QString kind;   // "cue", "beep", "msgbox", "input", "pump", "end"
        QString detail; // cue: "<screen> <Button|Exit|Finish|Music>"; dialogs: their texts
        QString shown;  // the visible screens, by name, joined with ","
    };

    // Uses its own FakeAudio unless a real back end is given.
    explicit FakeServices(AudioBackend* audio = nullptr);

    int msgBox(QWidget& owner, const QString& text, const QString& title) override;
    QString inputBox(QWidget& owner, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void beep() override;
    void doEvents() override;
    // A pump like any other: the fake has no display to wait for.
    void doEventsUntilShown(QWidget&) override { doEvents(); }
    double timer() override { return clock; }
    void randomize(double seed) override;
    double rnd() override;
    AudioBackend& audio() override { return *audio_; }
    void end() override;

    FakeAudio& fakeAudio() { return fakeAudio_; }

    // The script. Message boxes answer Yes/No from the queue (No when it is empty); input
    // dialogs return the queued text, std::nullopt standing for Cancel (Cancel when empty).
    std::deque<int> msgBoxAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    // Run at every pump, with the pump's number counting from 1.
    std::function<void(int)> onPump;
    // Values returned by rnd() first, before the generator's own.
    std::deque<double> randomValues;
    double clock = 36000.0;

    const std::vector<Event>& events() const { return events_; }
    // The log of one kind, as "detail" strings.
    QStringList log(const QString& kind) const;
    // The cues as "<screen> <cue>", in order.
    QStringList cues() const { return log(QStringLiteral("cue")); }
    int beeps() const { return static_cast<int>(log(QStringLiteral("beep")).size()); }
    int pumps() const { return pumps_; }
    bool ended() const { return ended_; }
    QStringList seeds() const { return seeds_; }
    void clearLog();

    struct Dialog {
        QString owner;
        QString text; // message or prompt
        QString title;
        QString defaultText;
    };
    const std::vector<Dialog>& dialogs() const { return dialogs_; }

private:
    void record(const QString& kind, const QString& detail);

    FakeAudio fakeAudio_;
    AudioBackend* audio_;
    RandomGenerator random_;
    std::vector<Event> events_;
    std::vector<Dialog> dialogs_;
    QStringList seeds_;
    int pumps_ = 0;
    bool ended_ = false;
};

// The names of the visible top-level screens.
QStringList visibleScreens();
