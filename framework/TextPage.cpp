/*
 * Turns one table step into print calls on a picture surface.
 */
#include "framework/TextPage.h"

#include "platform/controls/PictureSurface.h"

#include <QPushButton>

void printStep(PictureSurface& surface, const PageStep& step) {
    if (step.clear)
        surface.cls();
    if (step.fontSize)
        surface.setFontSize(*step.fontSize);
    if (!step.enableButton.isEmpty() && surface.parentWidget()) {
        // The button is looked up by object name among the surface's siblings; if none matches,
        // the step prints without it.
        if (auto* button = surface.parentWidget()->findChild<QPushButton*>(
                step.enableButton.toString(), Qt::FindDirectChildrenOnly))
            button->setEnabled(true);
    }
    for (const TextRun& run : step.runs) {
        // A blank line has no characters to colour, so it leaves the colour in force alone.
        if (!run.text.isEmpty() && run.colour != surface.foreColor())
            surface.setForeColor(run.colour);
        if (run.endsLine)
            surface.printLine(run.text.toString());
        else
            surface.print(run.text.toString());
    }
}
