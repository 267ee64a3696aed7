#pragma once

#include <QRectF>

class QWidget;

// Places a child control at a design rectangle in twips, measured from the inside of its
// container (inside the border of a surface).
void placeInTwips(QWidget& control, const QRectF& designRect);
