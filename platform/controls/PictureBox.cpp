/*
 * Paints one SVG resource over a plain background, and reads the text file beside it once, at
 * construction, as the accessible name. Colours are stored as designed and turned into the shown
 * ones at each paint, where the picture is also scaled afresh.
 */
#include "platform/controls/PictureBox.h"

#include "platform/controls/Placement.h"
#include "platform/design/ThemeColours.h"
#include "platform/pictures/FixedPicture.h"
#include "platform/pictures/ThemedPicture.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRectF& designRect,
                       const QString& resource, const QSizeF& pictureSize, const QColor& background)
    : QWidget(parent), resource_(resource), pictureSize_(pictureSize), background_(background) {
    setObjectName(name);
    placeInTwips(*this, designRect);
    // The formula in plain words, kept beside the picture's source.
    QString textResource = resource;
    // For example, sum.svg is described by sum.txt; if that file can't be opened, no accessible
    // name is set.
    textResource.replace(QRegularExpression(QStringLiteral("\\.svg$")), QStringLiteral(".txt"));
    QFile words(textResource);
    if (words.open(QIODevice::ReadOnly))
        setAccessibleName(QString::fromUtf8(words.readAll()).trimmed());
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRectF& designRect,
                       const QString& resource, const QColor& background)
    : PictureBox(parent, name, designRect, resource, fixed_picture::defaultSize(resource),
                 background) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme_colours::shown(background_));
    QSizeF size = fixed_picture::defaultSize(resource_);
    // A picture without a usable size leaves just the background.
    if (size.isEmpty())
        return;
    // A 200 by 100 picture given 100 by 100 becomes 100 by 50, and the paper fills that area.
    size.scale(pictureSize_, Qt::KeepAspectRatio);
    painter.setClipRect(rect());
    if (paper_.isValid())
        painter.fillRect(QRectF(QPointF(0, 0), size), theme_colours::shown(paper_));
    themed_picture::render(painter, resource_, QRectF(QPointF(0, 0), size));
}

void PictureBox::setPaper(const QColor& colour) {
    paper_ = colour;
    update();
}
