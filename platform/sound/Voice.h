#pragma once

#include <QString>

#include <functional>

// A voice that reads Japanese aloud, one sentence at a time, for the reading view's ▶. It is
// the pupil's own request: it speaks also when the program started without sound, and the
// music and chimes go quieter while it speaks.
class Voice {
public:
    virtual ~Voice() = default;

    // Whether a Japanese voice is there to speak at all.
    virtual bool speaksJapanese() const = 0;
    // Whether it reads kana only, and must be given every kanji word in kana.
    virtual bool readsKanaOnly() const = 0;
    // Says `text` (kana where a reading is known) at `rate` times the usual speed, and calls
    // `done` from the event loop once it has been heard to its end; a text said before then,
    // or stop(), ends it without calling its `done`.
    virtual void say(const QString& text, double rate, std::function<void()> done) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
};
