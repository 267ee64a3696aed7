#pragma once

#include "framework/ScreenId.h"
#include "platform/controls/Shapes.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

// What one page of the proof holds on its white picture surface, in twips from the inside of its
// border: the formula pictures, the captions and the drawn lines.
struct ProofPicture {
    QString name;    // the box, "derivativeNotation" …
    QString picture; // the SVG in :/assets/proof/, without its extension
    QRectF place;
};

struct ProofCaption {
    QString name; // "byPartsCaption" …
    QString text;
    QRectF place;
};

struct ProofPageLayout {
    QSizeF pictureSize; // the picture surface stands at 120, 480 on every page
    std::vector<ProofPicture> pictures;
    std::vector<ProofCaption> captions;
    std::vector<LineShape> lines;
};

// The layout of ProofFirstPage, ProofSecondPage or ProofThirdPage.
const ProofPageLayout& proofPageLayout(ScreenId id);

// Where a proof picture is compiled in.
QString proofPictureResource(const ProofPicture& picture);
