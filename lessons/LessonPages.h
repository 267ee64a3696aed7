#pragma once

#include "lessons/TextPage.h"

// The three history lessons, as tables of runs.
const Lesson& period1Pages(); // Form3: seven pages
const Lesson& period2Steps(); // Form4: fifteen steps
const Lesson& period3Steps(); // Form5: fifteen steps
