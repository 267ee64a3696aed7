#pragma once

#include "lessons/LessonScreen.h"

// The Period I history lesson: seven pages; Back turns back one page.
class FirstPeriodLesson final : public LessonScreen {
    Q_OBJECT
public:
    explicit FirstPeriodLesson(Shell& shell);

protected:
    void back() override;
};
