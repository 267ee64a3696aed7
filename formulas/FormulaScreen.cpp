#include "formulas/FormulaScreen.h"

#include "formulas/FormulaExplanation.h"
#include "platform/Fonts.h"
#include "platform/QBColor.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

const QString calculateCaption = QStringLiteral("計　　算");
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
    const auto name = [](const char* n) { return QString::fromLatin1(n); };
    exit_ = addExitButton(QStringLiteral("Command1"));
    menu_ =
        addToolbarButton(name(layout_.menu.name), QStringLiteral("メニュー"), layout_.menu.left);
    calculate_ = addToolbarButton(name(layout_.calculate.name), calculateCaption,
                                  layout_.calculate.left, false, 1695);
    back_ = addToolbarButton(name(layout_.back.name), QStringLiteral("戻る"), layout_.back.left);
    next_ = addToolbarButton(name(layout_.next.name), QStringLiteral("次へ"), layout_.next.left);
    addToolbarRule(layout_.ruleEnd);

    picture1_ =
        addPicture(QStringLiteral("Picture1"), QRectF(QPointF(120, 480), layout_.pictureSize));
    picture1_->setAutoRedraw(layout_.keepsDrawing);
    if (id == ScreenId::GregoryLeibniz)
        picture1_->setFontName(fonts::pGothic);
    // The system's window colour, not this screen's own background.
    const QColor boxColour = layout_.whiteFormulaBox
                                 ? QColor(Qt::white)
                                 : QGuiApplication::palette().color(QPalette::Window);
    picture2_ = new PictureBox(picture1_, QStringLiteral("Picture2"), formulaBox(layout_),
                               formulaResource(layout_), layout_.formulaPixels, boxColour);
    picture2_->setPaper(Qt::white); // the formulas are black on white
    picture1_->addShape(RectShape{QStringLiteral("Shape1"), layout_.frame, frameBlue, 2});

    menu_->onClick([this] { menuClick(); });
    calculate_->onClick([this] { calculateClick(); });
    back_->onClick([this] { backClick(); });
    next_->onClick([this] { nextClick(); });
}

void FormulaScreen::nextClick() {
    beforeExplanation();
    playCue(*this, SoundCue::Button);
    printStep(*picture1_, formulaExplanation(id()));
    picture1_->setForeColor(0);
    calculate_->setEnabled(true);
    next_->setEnabled(false);
}

void FormulaScreen::menuClick() {
    leave(ScreenId::MainMenu, leavingResets(id()).menu);
}

void FormulaScreen::backClick() {
    leave(ScreenId::FormulaMenu, leavingResets(id()).back);
}

void FormulaScreen::leave(ScreenId target, const LeavingReset& reset) {
    playCue(*this, SoundCue::Button);
    if (reset.clearsPicture)
        picture1_->cls();
    shell().switchScreen(*this, target);
    next_->setEnabled(true);
    calculate_->setEnabled(false);
    emptyLabels(reset);
}
