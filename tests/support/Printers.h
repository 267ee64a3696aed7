#pragma once

#include "platform/controls/PictureSurface.h"
#include "supports/RubyText.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Readable Qt strings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *out << ']';
}

// A printed run as (colour number, size) "text".
inline void PrintTo(const PrintedRun& run, std::ostream* out) {
    *out << '(' << run.colour << ", " << run.fontSize << " pt) \"" << run.text.toStdString() << '"';
}

// A piece of text with a reading as {text|reading}, one without as "text".
inline void PrintTo(const RubySegment& segment, std::ostream* out) {
    if (segment.reading.isEmpty())
        *out << '"' << segment.base.toStdString() << '"';
    else
        *out << '{' << segment.base.toStdString() << '|' << segment.reading.toStdString() << '}';
}
