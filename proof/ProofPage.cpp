#include "proof/ProofPage.h"

#include "proof/ProofPageLayout.h"

ProofPage::ProofPage(Shell& shell, ScreenId id, const Toolbar& toolbar) : AppScreen(shell, id) {
    addExitButton(QStringLiteral("Command1"));
    addToolbarButton(QStringLiteral("Command4"), QStringLiteral("メニュー"), 840)->onClick([this] {
        goTo(ScreenId::MainMenu);
    });
    CommandButton* back = addToolbarButton(QStringLiteral("Command3"), QStringLiteral("戻る"),
                                           toolbar.backLeft, toolbar.back.has_value());
    if (toolbar.back)
        back->onClick([this, to = *toolbar.back] { goTo(to); });
    CommandButton* next = addToolbarButton(QStringLiteral("Command2"), QStringLiteral("次へ"),
                                           toolbar.backLeft + 840, toolbar.next.has_value());
    if (toolbar.next)
        next->onClick([this, to = *toolbar.next] { goTo(to); });
    addToolbarRule(design().width);
    addPage();
}

void ProofPage::addPage() {
    const ProofPageLayout& page = proofPageLayout(id());
    const QColor white(Qt::white);
    picture1_ = addPicture(QStringLiteral("Picture1"), QRectF(QPointF(120, 480), page.picture1));
    picture1_->setBackColor(white);
    picture1_->setAutoRedraw(true);
    // Each formula at its own size from its box's corner: the pictures are made to fit their
    // boxes at the size they are meant to be read.
    for (const ProofPicture& picture : page.pictures)
        new PictureBox(picture1_, picture.name, picture.place, proofPictureResource(picture),
                       white);
    for (const ProofCaption& caption : page.captions)
        addLabel(caption.name, caption.text, caption.place, picture1_)->setBackColor(white);
    for (const LineShape& line : page.lines)
        picture1_->addShape(line);
}
