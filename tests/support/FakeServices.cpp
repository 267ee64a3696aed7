/*
 * Stands in for the platform's services: dialogs are answered at once from queues the test fills,
 * and each request that goes through record() joins one ordered log, stamped with the screens
 * visible at that moment. Sounds started on the built-in fake audio reach the same log through a
 * hook, so cues and dialogs can be compared in order. Pumps and random seeds are kept apart from
 * that log.
 */
#include "support/FakeServices.h"

#include "platform/screens/Screen.h"

#include <QApplication>

namespace {

QString cueName(const QString& file) {
    if (file == QLatin1String("pinpon.wav"))
        return QStringLiteral("Button");
    if (file == QLatin1String("endpinpon.wav"))
        return QStringLiteral("Exit");
    if (file == QLatin1String("logoff.wav"))
        return QStringLiteral("Finish");
    if (file == QLatin1String("passport.mid"))
        return QStringLiteral("Music");
    return file;
}

} // namespace

QStringList visibleScreens() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Screen*>(w) && w->isVisible())
            names << w->objectName();
    // Sorted so that the joined names in an event do not depend on the order in which Qt lists its
    // widgets.
    names.sort();
    return names;
}

FakeServices::FakeServices(AudioBackend* audio) : audio_(audio ? audio : &fakeAudio_) {
    // The hook holds this object's address, so the object must stay where it was built. Sounds of
    // a back end passed in do not go through it and log no cue.
    fakeAudio_.onStart = [this](const QString& owner, const QString& file) {
        record(QStringLiteral("cue"), owner + u' ' + cueName(file));
    };
}

void FakeServices::record(const QString& kind, const QString& detail) {
    events_.push_back({kind, detail, visibleScreens().join(u',')});
}

int FakeServices::msgBox(QWidget& owner, const QString& text, const QString& title) {
    dialogs_.push_back({owner.objectName(), text, title, {}});
    record(QStringLiteral("msgbox"), text);
    int answer = msgBoxNo;
    if (!msgBoxAnswers.empty()) {
        answer = msgBoxAnswers.front();
        msgBoxAnswers.pop_front();
    }
    return answer;
}

QString FakeServices::inputBox(QWidget& owner, const QString& prompt, const QString& title,
                               const QString& defaultText) {
    dialogs_.push_back({owner.objectName(), prompt, title, defaultText});
    record(QStringLiteral("input"), prompt);
    std::optional<QString> answer;
    if (!inputAnswers.empty()) {
        answer = inputAnswers.front();
        inputAnswers.pop_front();
    }
    // A queued std::nullopt and an empty queue both come out as a null QString.
    return answer.value_or(QString());
}

void FakeServices::beep() {
    record(QStringLiteral("beep"), {});
}

void FakeServices::doEvents() {
    ++pumps_;
    if (onPump)
        onPump(pumps_);
}

void FakeServices::randomize(double seed) {
    // 17 significant digits are enough to tell any two different doubles apart in the log.
    seeds_ << QString::number(seed, 'g', 17);
    random_.reseed(seed);
}

double FakeServices::rnd() {
    // A queued value does not advance random_, so the generator's own sequence begins unshifted
    // once the queue is empty.
    if (!randomValues.empty()) {
        const double v = randomValues.front();
        randomValues.pop_front();
        return v;
    }
    return random_.next();
}

void FakeServices::end() {
    ended_ = true;
    record(QStringLiteral("end"), {});
}

QStringList FakeServices::log(const QString& kind) const {
    QStringList out;
    for (const Event& e : events_)
        if (e.kind == kind)
            out << e.detail;
    return out;
}

void FakeServices::clearLog() {
    // The scripted answers, the generator's state and ended_ are kept; the next pump is number 1
    // again.
    events_.clear();
    dialogs_.clear();
    fakeAudio_.clear();
    seeds_.clear();
    pumps_ = 0;
}
