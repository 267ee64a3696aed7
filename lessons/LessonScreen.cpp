/*
 * Builds the toolbar and page surface the lessons share, and walks through a lesson's table of
 * steps. Next counts pageNumber_ up and prints the step it reaches, while each lesson's back()
 * moves the same counter by its own rule. Menu, and Next past the last step, put it back to 0, so
 * Next then starts again at step 1.
 */
#include "lessons/LessonScreen.h"

#include "platform/design/Fonts.h"

// The lesson is kept by reference, so the table must outlive the screen.
LessonScreen::LessonScreen(Shell& shell, ScreenId id, const Lesson& lesson, const Design& design)
    : AppScreen(shell, id), lesson_(lesson), nextLeads_(design.nextLeads) {
    addExitButton(QStringLiteral("exitButton"));
    addToolbarButton(QStringLiteral("menuButton"), QStringLiteral("メニュー"), 840)
        ->onClick([this] { goToMenu(); });
    backButton_ =
        addToolbarButton(QStringLiteral("backButton"), QStringLiteral("戻る"), design.backLeft);
    backButton_->onClick([this] { back(); });
    addToolbarButton(QStringLiteral("nextButton"), QStringLiteral("次へ"), design.backLeft + 840)
        ->onClick([this] { next(); });

    picture_ = addPicture(QStringLiteral("picture"), design.surface);
    picture_->setBackColor(Qt::white);
    picture_->setBorder(true);
    picture_->setAutoRedraw(false);
}

Label* LessonScreen::addHeading(const QString& name, const QString& caption, const QRectF& rect,
                                const QColor& colour) {
    Label* label = addLabel(name, caption, rect);
    label->setFont(fonts::named(fonts::pGothic, 11.25, true));
    label->setForeColor(colour);
    return label;
}

void LessonScreen::printPage(int k) {
    // Steps count from 1: k = 1 reads index 0, and k = 0 would make at() throw.
    printStep(*picture_, lesson_.at(static_cast<std::size_t>(k - 1)));
}

void LessonScreen::next() {
    ++pageNumber_;
    if (pageNumber_ > lastStep()) {
        pageNumber_ = 0;
        goTo(nextLeads_);
        return;
    }
    printPage(pageNumber_);
}

void LessonScreen::goToMenu() {
    playCue(*this, SoundCue::Button);
    pageNumber_ = 0;
    shell().switchScreen(*this, ScreenId::MainMenu);
}
