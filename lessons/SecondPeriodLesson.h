#pragma once

#include "lessons/LessonScreen.h"

// The Period II history lesson: fifteen steps in two screenfuls. Back leaves from the first
// screenful; on the second it blanks the screen and disables itself until Next prints step 1.
class SecondPeriodLesson final : public LessonScreen {
    Q_OBJECT
public:
    explicit SecondPeriodLesson(Shell& shell);

protected:
    void back() override;
};
