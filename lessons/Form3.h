#pragma once

#include "app/AppScreen.h"

// The Period I history lesson.
class Form3 final : public AppScreen {
    Q_OBJECT
public:
    explicit Form3(Shell& shell);
};
