/*
 * Turns the text of a count dialog into the typed number and its whole count.
 */
#include "experiments/CountEntry.h"

#include "platform/numbers/NumberText.h"

std::optional<CountEntry> readCount(const QString& entry, double lowest, double highest) {
    const std::optional<double> value = numtext::toNumber(entry);
    // Limits apply before rounding: 9.6 fails a minimum of 10.
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    const std::optional<std::int16_t> count = numtext::toInteger16(*value);
    if (!count)
        return std::nullopt;
    return CountEntry{*value, *count};
}
