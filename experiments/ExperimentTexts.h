#pragma once

#include <QString>
#include <QStringView>

// What the three experiments ask and show alike.

// The input dialog that asks how far a run goes.
struct EntryDialog {
    QStringView prompt;
    QStringView title;
    QStringView defaultText;
};

// Under the picture while a run goes on.
inline constexpr QStringView stopHint = u"［中止］をクリックすると止まります．．．";

// "π＝" and the estimate to 14 decimals.
QString piCaption(double estimate);

// The count reached so far out of the number typed: "<prefix> 57 /  100".
QString countOfCaption(const QString& prefix, int reached, double entry);
