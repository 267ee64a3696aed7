#pragma once

#include "platform/accessibility/AccessibleOutline.h"

#include <QStringList>

class AccessibleMirror;

// The C++ side of the mirror of the program in the page's document (web/enkantan-mirror.js
// keeps the elements): what changed in the outline of the shown windows goes to the script as
// one JSON text, and what the script's user does comes back to the mirror through functions of
// the module.
namespace page_mirror {

// Hands the page's requests to `mirror` from now on, and tells the script they are heard.
void connect(AccessibleMirror& mirror);
// Shows the outline `now` in the page, which shows `before`, and announces `news` there.
void show(const accessible_outline::Outline& before, const accessible_outline::Outline& now,
          const QStringList& news);

} // namespace page_mirror
