/*
 * Turns a rectangle in design twips into pixel geometry, shifted by the parent's inner origin if
 * that is a PictureSurface.
 */
#include "platform/controls/Placement.h"

#include "platform/controls/PictureSurface.h"
#include "platform/design/Twips.h"

void placeInTwips(QWidget& control, const QRectF& designRect) {
    QPoint origin;
    // With another parent, or none, the cast gives null and the origin stays (0, 0).
    if (auto* surface = qobject_cast<PictureSurface*>(control.parentWidget()))
        origin = surface->innerOrigin();
    const QRect r =
        twips::rect(designRect.x(), designRect.y(), designRect.width(), designRect.height());
    control.setGeometry(r.translated(origin));
}
