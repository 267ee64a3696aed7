#pragma once

#include "framework/ScreenId.h"

#include <QString>

// How a series screen's run differs from the others'.

// When the buttons are locked for the run (every button but Stop disabled, Stop enabled).
enum class RunLock {
    AfterEntry,  // Stop enabled and Calculate disabled before the question, the rest after
                 // the entry is read
    AfterDialog, // as soon as the input dialog closes
    BeforeDialog // before the cue and the question, together with clearing the stop flag
};

// When a step shows its progress.
enum class ProgressMoment { BeforeStopTest, AfterStopTest, AfterStep };

struct SeriesRunSettings {
    ScreenId id;
    QString prompt;
    QString title;
    int defaultCount; // offered in the dialog, and used for an entry below 2
    QString notice;   // printed when the default count replaces the entry
    RunLock lock;
    ProgressMoment progressAt;
    bool plainValue;             // "π＝3" rather than "π＝ 3"
    bool clearsStopWhenSeen;     // otherwise the stop flag stays set until the next run starts
    bool emptiesHintWhenStopped; // at the stop test, besides Stop's own emptying
    bool nextEmptiesLabels;      // Next clears the surface and the value and progress first
    bool emptyEntryEnablesNext;  // after a cancelled question
};

const SeriesRunSettings& seriesRunSettings(ScreenId id);
