#pragma once

#include <QString>

class AudioBackend;
class QWidget;

// What a screen's handlers need from outside the screen. The program hands every screen the
// Qt/SDL implementation; tests hand them fakes that answer dialogs from a script and record
// beeps, pumps and sounds.
class Services {
public:
    virtual ~Services() = default;

    // Modal Yes/No message box over `owner`, no icon, Yes the default; 6 for Yes, 7 for No.
    virtual int msgBox(QWidget& owner, const QString& text, const QString& title) = 0;
    // Modal input dialog over `owner`; the text typed, or "" on Cancel.
    virtual QString inputBox(QWidget& owner, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    virtual void beep() = 0;
    // Handles pending clicks and painting once, then returns.
    virtual void doEvents() = 0;
    // The same, then idles, still handling clicks, until what `window` has drawn is on the
    // display: at most one display frame. For runs that show every step as a frame.
    virtual void doEventsUntilShown(QWidget& window) = 0;
    // Seconds since midnight.
    virtual double timer() = 0;
    // Re-seeds the random numbers from a value; the next uniform number in [0, 1).
    virtual void randomize(double seed) = 0;
    virtual double rnd() = 0;
    virtual AudioBackend& audio() = 0;
    // Ends the program at once: no handler runs after it.
    virtual void end() = 0;
};

inline constexpr int msgBoxYes = 6;
inline constexpr int msgBoxNo = 7;
