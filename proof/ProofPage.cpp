/*
 * Builds a whole page in the constructor: the toolbar first, then the picture surface, filled from
 * the layout that belongs to the page's screen id. A page differs from its neighbours by the id
 * and Toolbar it passes.
 */
#include "proof/ProofPage.h"

#include "proof/ProofPageLayout.h"

#include "platform/controls/PictureBox.h"

ProofPage::ProofPage(Shell& shell, ScreenId id, const Toolbar& toolbar) : AppScreen(shell, id) {
    addExitButton(QStringLiteral("exitButton"));
    addToolbarButton(QStringLiteral("menuButton"), QStringLiteral("メニュー"), 840)
        ->onClick([this] { goTo(ScreenId::MainMenu); });
    CommandButton* back = addToolbarButton(QStringLiteral("backButton"), QStringLiteral("戻る"),
                                           toolbar.backLeft, toolbar.back.has_value());
    // The target is copied into the handler, since `toolbar` is a reference that may be gone by
    // the time of a press.
    if (toolbar.back)
        back->onClick([this, to = *toolbar.back] { goTo(to); });
    // Next stands 840 to the right of Back: a backLeft of 8280 puts it at 9120.
    CommandButton* next = addToolbarButton(QStringLiteral("nextButton"), QStringLiteral("次へ"),
                                           toolbar.backLeft + 840, toolbar.next.has_value());
    if (toolbar.next)
        next->onClick([this, to = *toolbar.next] { goTo(to); });
    addToolbarRule(design().width);
    addPage();
}

// Sets picture_, which is null until then, so picture() may be used only once this has run.
void ProofPage::addPage() {
    const ProofPageLayout& page = proofPageLayout(id());
    const QColor white(Qt::white);
    picture_ = addPicture(QStringLiteral("picture"), QRectF(QPointF(120, 480), page.pictureSize));
    picture_->setBackColor(white);
    picture_->setAutoRedraw(true);
    // Each formula at its own size from its box's corner: the pictures are made to fit their
    // boxes at the size they are meant to be read.
    for (const ProofPicture& formula : page.pictures)
        new PictureBox(picture_, formula.name, formula.place, proofPictureResource(formula), white);
    for (const ProofCaption& caption : page.captions)
        addLabel(caption.name, caption.text, caption.place, picture_)->setBackColor(white);
    for (const LineShape& line : page.lines)
        picture_->addShape(line);
}
