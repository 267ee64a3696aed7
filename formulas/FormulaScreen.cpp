/*
 * Builds the toolbar and picture of a formula screen from its layout row and runs the cycle of one
 * explanation and one calculation per visit. Calculate starts disabled; Next prints the
 * explanation, then enables Calculate and disables itself. Menu and Back both go through leave(),
 * which puts the two buttons back to their starting state. Subclasses join in through calculate(),
 * beforeExplanation() and emptyLabels().
 */
#include "formulas/FormulaScreen.h"

#include "formulas/FormulaExplanation.h"
#include "platform/design/Fonts.h"
#include "platform/design/QBColor.h"
#include "platform/design/Twips.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

const QString calculateCaption = QStringLiteral("計　　算");
// Colour numbers hold red in the lowest byte and blue in the third, so 0x00FF0000 is blue.
const QColor frameBlue = bgrColor(0x00FF0000);

QString formulaResource(const FormulaLayout& layout) {
    return QStringLiteral(":/assets/formulas/%1.svg").arg(QString::fromLatin1(layout.formula));
}

// Wallis' picture is taller than its box; the box grows to hold it, so no part of the
// formula is cut off. The box is white there, like the surface, so only the picture shows.
QRectF formulaBox(const FormulaLayout& layout) {
    QRectF box = layout.formulaBox;
    box.setHeight(std::max(box.height(), layout.formulaPixels.height() * twips::perPixel));
    return box;
}

} // namespace

FormulaScreen::FormulaScreen(Shell& shell, ScreenId id)
    : AppScreen(shell, id), layout_(formulaLayout(id)) {
    exitButton_ = addExitButton(QStringLiteral("exitButton"));
    menuButton_ = addToolbarButton(QStringLiteral("menuButton"), QStringLiteral("メニュー"),
                                   layout_.menuLeft);
    calculateButton_ = addToolbarButton(QStringLiteral("calculateButton"), calculateCaption,
                                        layout_.calculateLeft, false, 1695);
    backButton_ =
        addToolbarButton(QStringLiteral("backButton"), QStringLiteral("戻る"), layout_.backLeft);
    nextButton_ =
        addToolbarButton(QStringLiteral("nextButton"), QStringLiteral("次へ"), layout_.nextLeft);
    addToolbarRule(layout_.ruleEnd, QStringLiteral("toolbarRule"));

    picture_ =
        addPicture(QStringLiteral("picture"), QRectF(QPointF(120, 480), layout_.pictureSize));
    picture_->setAutoRedraw(layout_.keepsDrawing);
    if (id == ScreenId::GregoryLeibniz)
        picture_->setFontName(fonts::pGothic);
    // The system's window colour, not this screen's own background.
    const QColor boxColour = layout_.whiteFormulaBox
                                 ? QColor(Qt::white)
                                 : QGuiApplication::palette().color(QPalette::Window);
    formulaPicture_ =
        new PictureBox(picture_, QStringLiteral("formulaPicture"), formulaBox(layout_),
                       formulaResource(layout_), layout_.formulaPixels, boxColour);
    formulaPicture_->setPaper(Qt::white); // the formulas are black on white
    picture_->addShape(RectShape{QStringLiteral("formulaFrame"), layout_.frame, frameBlue, 2});

    menuButton_->onClick([this] { goToMenu(); });
    // calculate() is pure virtual here; the lambda calls it only on a click, once the subclass is
    // fully constructed.
    calculateButton_->onClick([this] { calculate(); });
    backButton_->onClick([this] { back(); });
    nextButton_->onClick([this] { next(); });
}

void FormulaScreen::next() {
    beforeExplanation();
    playCue(*this, SoundCue::Button);
    printStep(*picture_, formulaExplanation(id()));
    // Whatever colours the explanation used, printing after it starts again from colour 0.
    picture_->setForeColor(0);
    calculateButton_->setEnabled(true);
    nextButton_->setEnabled(false);
}

void FormulaScreen::goToMenu() {
    leave(ScreenId::MainMenu, leavingResets(id()).menu);
}

void FormulaScreen::back() {
    leave(ScreenId::FormulaMenu, leavingResets(id()).back);
}

// The picture is cleared while the screen is still the current one. The button and label changes
// wait until the shell has hidden it, so the student doesn't see them. On a screen that doesn't
// override emptyLabels() the last call does nothing.
void FormulaScreen::leave(ScreenId target, const LeavingReset& reset) {
    playCue(*this, SoundCue::Button);
    if (reset.clearsPicture)
        picture_->cls();
    shell().switchScreen(*this, target);
    nextButton_->setEnabled(true);
    calculateButton_->setEnabled(false);
    emptyLabels(reset);
}
