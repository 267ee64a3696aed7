#pragma once

#include "framework/TextPage.h"

// The three history lessons, as tables of runs.
const Lesson& firstPeriodPages();  // FirstPeriodLesson: seven pages
const Lesson& secondPeriodPages(); // SecondPeriodLesson: fifteen steps
const Lesson& thirdPeriodPages();  // ThirdPeriodIntroduction: fifteen steps
