#pragma once

#include "lessons/LessonScreen.h"

// The Period I history lesson: seven pages; Back turns back one page.
class Form3 final : public LessonScreen {
    Q_OBJECT
public:
    explicit Form3(Shell& shell);

protected:
    void Command3Click() override;
};
