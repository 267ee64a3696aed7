#include "platform/PictureSurface.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/QBColor.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QTimer>

#include <cmath>

namespace {

// Images are measured at 96 DPI whatever the screen: the layouts are designed in pixels of
// 15 twips, and high-DPI displays get more device pixels per logical pixel instead.
constexpr int dotsPerMeterAt96Dpi = 3780;

} // namespace

PictureSurface::PictureSurface(QWidget* parent, const QString& name, const QRectF& designRect)
    : QWidget(parent), borderWidth_(sunkenBorderWidth), font_(fonts::defaultFont()) {
    setObjectName(name);
    placeInTwips(*this, designRect);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureSurface::~PictureSurface() {
    endPainting();
}

void PictureSurface::setBackColor(const QColor& colour) {
    backColor_ = colour;
    wipe();
}

void PictureSurface::setBorder(bool sunken) {
    borderWidth_ = sunken ? sunkenBorderWidth : 0;
    endPainting();
    image_ = QImage();
    update();
}

void PictureSurface::setScale(double twipsPerUnitX, double twipsPerUnitY) {
    unitX_ = twipsPerUnitX;
    unitY_ = twipsPerUnitY;
}

void PictureSurface::setFontName(const QString& family) {
    font_.setFamily(family);
}

void PictureSurface::addShape(LineShape line) {
    shapes_.add(std::move(line));
    update();
}

void PictureSurface::addShape(RectShape rect) {
    shapes_.add(std::move(rect));
    update();
}

QSize PictureSurface::innerSize() const {
    return size() - QSize(2 * borderWidth_, 2 * borderWidth_);
}

void PictureSurface::ensureImageRatio() {
    const double ratio = devicePixelRatioF();
    const QSize logical = innerSize().expandedTo(QSize(1, 1));
    // Whole device pixels, rounded up: at a fractional ratio the inner area ends inside a
    // device pixel, and the image must cover it (the border is painted over the excess).
    const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.size() == device)
        return;
    endPainting();
    QImage fresh(device, QImage::Format_RGB32);
    fresh.setDotsPerMeterX(dotsPerMeterAt96Dpi);
    fresh.setDotsPerMeterY(dotsPerMeterAt96Dpi);
    fresh.setDevicePixelRatio(ratio);
    fresh.fill(backColor_);
    if (!image_.isNull()) {
        // The screen's pixel ratio changed: keep what was drawn, rescaled.
        QPainter p(&fresh);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(logical)), image_);
    }
    image_ = std::move(fresh);
}

QPainter& PictureSurface::painter() {
    if (!painter_) {
        ensureImageRatio();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void PictureSurface::endPainting() const {
    painter_.reset();
}

void PictureSurface::wipe() {
    endPainting();
    if (!image_.isNull())
        image_.fill(backColor_);
    update();
}

QPointF PictureSurface::toPixels(QPointF user) const {
    return {twips::toPixelsF(user.x() * unitX_), twips::toPixelsF(user.y() * unitY_)};
}

int PictureSurface::dotSide() const {
    return std::max(1, qRound(image_.devicePixelRatio()));
}

QRectF PictureSurface::dotAt(QPointF pixels) const {
    // A dot is one pixel of the design, drawn as a square of whole device pixels at the device
    // pixel under its point: at fractional ratios every dot and line keeps one width instead
    // of alternating between narrower and wider ones.
    const double ratio = image_.devicePixelRatio();
    const double side = dotSide() / ratio;
    return {std::floor(pixels.x() * ratio) / ratio, std::floor(pixels.y() * ratio) / ratio, side,
            side};
}

void PictureSurface::changed() {
    // Runs draw thousands of points and lines between two paints: one request is enough,
    // and a hidden surface is painted in full when it is shown.
    if (repaintPending_ || !isVisible())
        return;
    repaintPending_ = true;
    update();
}

void PictureSurface::cls() {
    wipe();
    position_ = QPointF(0, 0);
    printed_.clear();
    lineOpen_ = false;
    textChanged();
}

void PictureSurface::setFontSize(double points) {
    font_.setPointSizeF(points);
}

void PictureSurface::print(const QString& text) {
    if (!lineOpen_)
        printed_.emplace_back();
    lineOpen_ = true;
    if (text.isEmpty())
        return;
    printed_.back().push_back({text, foreColor_, font_.pointSizeF()});
    textChanged();

    QPainter& p = painter();
    p.setFont(font_);
    p.setPen(qbColor(foreColor_));
    const QFontMetricsF metrics(font_, &image_);
    const QPointF at = toPixels(position_);
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    position_.rx() += metrics.horizontalAdvance(text) * twips::perPixel / unitX_;
    changed();
}

void PictureSurface::printLine(const QString& text) {
    print(text);
    textChanged(); // a blank line counts too
    lineOpen_ = false;
    ensureImageRatio();
    const QFontMetricsF metrics(font_, &image_);
    position_ = QPointF(0, position_.y() + metrics.height() * twips::perPixel / unitY_);
}

void PictureSurface::line(QPointF from, QPointF to, int colourNumber) {
    position_ = from;
    lineTo(to, colourNumber);
}

void PictureSurface::lineTo(QPointF to, int colourNumber) {
    QPainter& p = painter();
    // As wide as a dot, from the first dot to the last: a line one device pixel wide through
    // the dots' corners (Qt draws such a thin line on the pixels below and right of its
    // points), a wider one through their middles.
    const QRectF a = dotAt(toPixels(position_));
    const QRectF b = dotAt(toPixels(to));
    p.setPen(QPen(qbColor(colourNumber), a.width(), Qt::SolidLine, Qt::SquareCap));
    if (dotSide() == 1)
        p.drawLine(a.topLeft(), b.topLeft());
    else
        p.drawLine(a.center(), b.center());
    position_ = to;
    changed();
}

void PictureSurface::pset(QPointF point, int colourNumber) {
    QPainter& p = painter();
    p.fillRect(dotAt(toPixels(point)), qbColor(colourNumber));
    position_ = point;
    changed();
}

void PictureSurface::circle(QPointF centre, double radius, int colourNumber) {
    const QPointF at = toPixels(centre);
    const double r = twips::toPixelsF(radius * unitX_);
    QPainter& p = painter();
    const QRectF dot = dotAt(at);
    if (r < 1.0) {
        // Smaller than a pixel: the outline shows as a dot.
        p.fillRect(dot, qbColor(colourNumber));
    } else {
        p.setPen(QPen(qbColor(colourNumber), dot.width()));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, r, r);
    }
    position_ = centre;
    changed();
}

QImage PictureSurface::image() const {
    endPainting();
    return image_;
}

QColor PictureSurface::pixelAt(QPointF point) const {
    endPainting();
    const QPointF at = toPixels(point) * image_.devicePixelRatio();
    const QPoint device(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    if (!image_.valid(device))
        return backColor_;
    return image_.pixelColor(device);
}

void PictureSurface::paintEvent(QPaintEvent*) {
    repaintPending_ = false;
    ensureImageRatio();
    endPainting();
    QPainter p(this);
    p.drawImage(innerOrigin(), image_);
    shapes_.paint(p, innerOrigin());
    if (borderWidth_ > 0)
        paintSunkenBorder(p, rect());
}

void PictureSurface::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (autoRedraw_)
        return;
    // Nothing is kept of the drawing: the next show finds the surface blank.
    wipe();
    printed_.clear();
    lineOpen_ = false;
}

QString PictureSurface::printedText() const {
    QStringList lines;
    for (const PrintedLine& line : printed_) {
        QString text;
        for (const PrintedRun& run : line)
            text += run.text;
        lines << text;
    }
    return lines.join(u'\n');
}

void PictureSurface::textChanged() {
    // One announcement for everything a handler prints, made once control returns to the
    // event loop, rather than one per run.
    if (announcing_)
        return;
    announcing_ = true;
    QTimer::singleShot(0, this, &PictureSurface::announceText);
}

void PictureSurface::announceText() {
    announcing_ = false;
    const QString text = printedText();
    if (text == announced_)
        return;
    QAccessibleTextUpdateEvent event(this, 0, announced_, text);
    announced_ = text;
    QAccessible::updateAccessibility(&event);
}
