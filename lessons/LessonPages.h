#pragma once

#include "framework/TextPage.h"

// The three history lessons, as tables of runs.
const Lesson& firstPeriodPages(); // FirstPeriodLesson: seven pages
const Lesson& period2Steps();     // SecondPeriodLesson: fifteen steps
const Lesson& period3Steps();     // ThirdPeriodIntroduction: fifteen steps
