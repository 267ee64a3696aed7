/*
 * Applies the one shared table of ReadingsTable::program() to a text; the first use builds that
 * table.
 */
#include "supports/RubyText.h"

#include "supports/ReadingsTable.h"

RubyText withReadings(const QString& text) {
    return ReadingsTable::program().withReadings(text);
}

QString spokenText(const QString& text) {
    return ReadingsTable::program().spokenText(text);
}

QString kanaText(const QString& text) {
    return ReadingsTable::program().kanaText(text);
}
