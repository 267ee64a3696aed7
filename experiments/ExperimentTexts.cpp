/*
 * Joins fixed caption text with numbers formatted by numtext, so that the experiments word their
 * labels alike.
 */
#include "experiments/ExperimentTexts.h"

#include "platform/numbers/NumberText.h"

QString piCaption(double estimate) {
    return QStringLiteral("π＝") + numtext::pattern14(estimate);
}

QString countOfCaption(const QString& prefix, int reached, double entry) {
    return prefix + numtext::strInteger(reached) + QStringLiteral(" / ") + numtext::str(entry);
}
