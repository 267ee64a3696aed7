#pragma once

#include "framework/AppScreen.h"
#include "framework/TextPage.h"

#include <QtGlobal>

// A history lesson screen: Exit, Menu, Back and Next over a page surface that keeps
// no copy of its text, and the page number that Next and Back move. Next and Menu work alike
// on every lesson; each lesson has its own Back.
class LessonScreen : public AppScreen {
    Q_OBJECT
public:
    struct Design {
        int backLeft;       // Next stands 840 twips to its right
        QRectF surface;     // the page surface
        ScreenId nextLeads; // where Next past the last step leaves for
    };

    LessonScreen(Shell& shell, ScreenId id, const Lesson& lesson, const Design& design);

    // 0 on the blank screen, k after Next printed step k.
    int pageNumber() const { return pageNumber_; }
    PictureSurface& picture() { return *picture_; }
    CommandButton& backButton() { return *backButton_; }

protected:
    // Next: the following step, or past the last one the cue and the way out.
    void next();
    // Back: the lesson's own rule.
    virtual void back() = 0;
    // Menu: the cue, a blank start for the next visit, the main menu.
    void goToMenu();

    // The heading "【第…期】…" (blue) and the red note beside it, in the lesson's font.
    Label* addHeading(const QString& name, const QString& caption, const QRectF& rect,
                      const QColor& colour);
    // Prints step k of the lesson.
    void printPage(int k);
    int lastStep() const { return static_cast<int>(lesson_.size()); }

    qint16 pageNumber_ = 0;

private:
    const Lesson& lesson_;
    ScreenId nextLeads_;
    PictureSurface* picture_;
    CommandButton* backButton_;
};
