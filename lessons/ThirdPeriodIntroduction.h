#pragma once

#include "lessons/LessonScreen.h"

// The Period III introduction: fifteen steps in four screenfuls, leading to the formula menu.
// Back returns to the blank start, and from there leaves for the formula menu.
class ThirdPeriodIntroduction final : public LessonScreen {
    Q_OBJECT
public:
    explicit ThirdPeriodIntroduction(Shell& shell);

protected:
    void back() override;
};
