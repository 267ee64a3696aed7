#include "platform/PictureSurface.h"

#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ImageParts.h"
#include "platform/QBColor.h"
#include "platform/Screen.h"
#include "platform/ThemeColours.h"
#include "platform/ThinLine.h"
#include "platform/Twips.h"
#include "platform/WideLine.h"

#include <QAccessible>
#include <QBackingStore>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

// Images are measured at 96 DPI whatever the screen: the layouts are designed in pixels of
// 15 twips, and high-DPI displays get more device pixels per logical pixel instead.
constexpr int dotsPerMeterAt96Dpi = 3780;

// The smallest rectangle around the pixels an operation changed.
class PixelBounds {
public:
    void add(int x, int y) {
        left_ = std::min(left_, x);
        top_ = std::min(top_, y);
        right_ = std::max(right_, x);
        bottom_ = std::max(bottom_, y);
    }
    void add(const QRect& r) {
        if (r.isEmpty())
            return;
        add(r.left(), r.top());
        add(r.right(), r.bottom());
    }
    QRect rect() const {
        return right_ < left_ ? QRect() : QRect(QPoint(left_, top_), QPoint(right_, bottom_));
    }

private:
    int left_ = std::numeric_limits<int>::max(), top_ = std::numeric_limits<int>::max();
    int right_ = std::numeric_limits<int>::min(), bottom_ = std::numeric_limits<int>::min();
};

} // namespace

// Writes pixels of the image (device pixels) straight into its memory.
// A pixel that already has the colour is left alone and does not count as changed: a figure
// drawn again over itself changes nothing. Every pixel set is noted among the inked pixels,
// and every one changed among the changes to be painted.
class PictureSurface::DirectPixels {
public:
    DirectPixels(QImage& image, InkedPixels& ink, NetChanges& changes, QRgb background)
        : bits_(reinterpret_cast<QRgb*>(image.bits())), stride_(image.bytesPerLine() / 4),
          width_(image.width()), height_(image.height()), ink_(ink), changes_(changes),
          background_(background) {}

    // Inlined into the loops of the figures, which set a few thousand pixels a frame.
    Q_ALWAYS_INLINE void set(int x, int y, QRgb rgb) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return;
        const std::ptrdiff_t at = std::ptrdiff_t{y} * stride_ + x;
        ink_.set(static_cast<std::size_t>(at), rgb != background_);
        QRgb& pixel = bits_[at];
        if (pixel == rgb)
            return;
        changes_.changing(static_cast<std::size_t>(at), pixel);
        pixel = rgb;
        changed.add(x, y);
    }
    // The pixels of a thin line between two whole pixels (see ThinLine.h), but for its start
    // when `startSet` (a line going on from the one before).
    Q_ALWAYS_INLINE void thinLine(QPoint from, QPoint to, QRgb rgb, bool startSet) {
        forEachThinLinePixel(
            from, to, [&](int x, int y) { set(x, y, rgb); }, startSet);
    }
    // A pixel that a clear gives back to the background.
    void restore(std::size_t at) {
        QRgb& pixel = bits_[at];
        if (pixel == background_)
            return;
        changes_.changing(at, pixel);
        pixel = background_;
    }
    // Qt cuts a line at one pixel outside the image before drawing it; a line with both ends
    // within that reach is drawn here pixel for pixel as Qt would.
    bool withinReach(QPointF pixel) const {
        return pixel.x() >= -1 && pixel.y() >= -1 && pixel.x() <= reachRight_ &&
               pixel.y() <= reachBottom_;
    }
    static std::size_t pixelCount(const QImage& image) {
        return static_cast<std::size_t>(image.bytesPerLine() / 4) *
               static_cast<std::size_t>(image.height());
    }

    PixelBounds changed;

private:
    QRgb* bits_;
    int stride_;
    int width_, height_;
    double reachRight_ = width_ + 1.0, reachBottom_ = height_ + 1.0;
    InkedPixels::Setter ink_;
    NetChanges::Recorder changes_;
    QRgb background_;
};

PictureSurface::PictureSurface(QWidget* parent, const QString& name, const QRectF& designRect)
    : QWidget(parent), borderWidth_(sunkenBorderWidth), font_(fonts::defaultFont()) {
    setObjectName(name);
    placeInTwips(*this, designRect);
    setAttribute(Qt::WA_OpaquePaintEvent);
    backColor_ = theme_colours::shown(backColor_);
    theme_colours::onChange(*this,
                            [this](const theme_colours::Colours& before) { followTheme(before); });
    // What changed is handed to Qt when the window is about to paint.
    if (parent)
        window()->installEventFilter(this);
}

PictureSurface::~PictureSurface() {
    endPainting();
}

void PictureSurface::setBackColor(const QColor& colour) {
    backColor_ = theme_colours::shown(colour);
    discardImage();
}

void PictureSurface::setBorder(bool sunken) {
    borderWidth_ = sunken ? sunkenBorderWidth : 0;
    discardImage();
}

void PictureSurface::discardImage() {
    endPainting();
    image_ = QImage(); // made again, blank, when next needed
    ink_.release();
    netChanges_.reset(0);
    kept_ = {};
    drawn_ = QRect();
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

double PictureSurface::screenRatio() {
    if (!ratioKnown_) {
        ratio_ = devicePixelRatioF();
        ratioKnown_ = true;
    }
    return ratio_;
}

void PictureSurface::ensureImageRatio() {
    restoreKept();
    const double ratio = screenRatio();
    const QSize logical = innerSize().expandedTo(QSize(1, 1));
    // Whole device pixels, rounded up: at a fractional ratio the inner area ends inside a
    // device pixel, and the image must cover it (the border is painted over the excess).
    const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && image_.size() == device)
        return;
    finishClear();
    endPainting();
    const QImage old = std::move(image_);
    makeImage(ratio, device);
    if (!old.isNull()) {
        // The screen's pixel ratio changed: keep what was drawn, rescaled.
        QPainter p(&image_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(logical)), old);
        drawn_ = QRect(QPoint(0, 0), logical);
        ink_.release(); // not drawn pixel by pixel
    }
}

void PictureSurface::makeImage(double ratio, const QSize& device) {
    image_ = QImage(device, QImage::Format_RGB32);
    image_.setDotsPerMeterX(dotsPerMeterAt96Dpi);
    image_.setDotsPerMeterY(dotsPerMeterAt96Dpi);
    image_.setDevicePixelRatio(ratio);
    image_.fill(backColor_);
    ink_.blank(DirectPixels::pixelCount(image_));
    unpainted_.resize(innerSize());
    netChanges_.reset(DirectPixels::pixelCount(image_));
    // Lines and outlines as wide as a dot.
    const double width = dotSide() / image_.devicePixelRatio();
    for (std::size_t n = 0; n < pens_.size(); ++n)
        pens_[n] = QPen(qbColor(static_cast<int>(n)), width);
    painterColour_ = -1;
}

void PictureSurface::keepCompactly() {
    releasePending_ = false;
    if (isVisible() || image_.isNull())
        return;
    finishClear();
    endPainting();
    ink_.release();
    netChanges_.reset(0); // painted in full when shown again
    if (!autoRedraw_ || drawn_.isEmpty()) {
        // Nothing to show again: the image is made anew, blank, when it is next needed.
        image_ = QImage();
        drawn_ = QRect();
        return;
    }
    // A drawing is mostly one colour: compressed, it takes a small part of its image.
    kept_.data = qCompress(image_.constBits(), static_cast<qsizetype>(image_.sizeInBytes()), 1);
    kept_.size = image_.size();
    kept_.ratio = image_.devicePixelRatio();
    image_ = QImage();
}

void PictureSurface::restoreKept() const {
    if (kept_.data.isEmpty())
        return;
    QImage image(kept_.size, QImage::Format_RGB32);
    const QByteArray bytes = qUncompress(kept_.data);
    if (!image.isNull() && bytes.size() == image.sizeInBytes()) {
        std::memcpy(image.bits(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        image.setDotsPerMeterX(dotsPerMeterAt96Dpi);
        image.setDotsPerMeterY(dotsPerMeterAt96Dpi);
        image.setDevicePixelRatio(kept_.ratio);
        image_ = std::move(image);
        netChanges_.reset(DirectPixels::pixelCount(image_));
    }
    kept_ = {};
}

void PictureSurface::followTheme(const theme_colours::Colours& before) {
    const theme_colours::Colours& now = theme_colours::currentColours();
    const QRgb oldGround = backColor_.rgb();
    const QRgb newGround = theme_colours::reshown(oldGround, before, now);
    backColor_ = QColor::fromRgb(newGround);
    restoreKept();
    if (image_.isNull())
        return;
    finishClear();
    endPainting();
    std::unordered_map<QRgb, QRgb> known; // a drawing has few colours
    for (int y = 0; y < image_.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            auto [at, fresh] = known.try_emplace(row[x]);
            if (fresh)
                at->second = theme_colours::recoloured(row[x], oldGround, newGround, before, now);
            row[x] = at->second;
        }
    }
    const double width = dotSide() / image_.devicePixelRatio();
    for (std::size_t n = 0; n < pens_.size(); ++n)
        pens_[n] = QPen(qbColor(static_cast<int>(n)), width);
    painterColour_ = -1;
    netChanges_.reset(DirectPixels::pixelCount(image_)); // painted in full
    update();
}

void PictureSurface::releaseWhenHidden() {
    if (releasePending_ || isVisible())
        return;
    releasePending_ = true;
    QTimer::singleShot(0, this, &PictureSurface::keepCompactly);
}

QPainter& PictureSurface::painter() {
    // Qt draws over the drawing as it stands, and what it draws is not known pixel by pixel.
    finishClear();
    ink_.inkUnknown();
    if (!painter_) {
        ensureImageRatio();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painterColour_ = -1;
    }
    return *painter_;
}

QPainter& PictureSurface::painterWith(int colourNumber) {
    QPainter& p = painter();
    if (colourNumber != painterColour_) {
        const bool known = colourNumber >= 0 && colourNumber < static_cast<int>(pens_.size());
        p.setPen(pens_[known ? static_cast<std::size_t>(colourNumber) : 0]);
        painterColour_ = colourNumber;
    }
    return p;
}

void PictureSurface::endPainting() const {
    painter_.reset();
}

void PictureSurface::wipe() {
    if (image_.isNull()) {
        // Not made yet, or put away while hidden: it is made anew, blank, when next needed.
        kept_ = {};
        drawn_ = QRect();
        return;
    }
    finishClear();
    // Only what was drawn on needs the background again.
    if (!drawn_.isEmpty()) {
        QPainter& p = painter();
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(drawn_, backColor_);
        p.restore();
        painterColour_ = -1;
        changed(drawn_);
    }
    drawn_ = QRect();
    // Blank again: the ink from now on is known pixel by pixel where Qt leaves the pixels
    // to the surface.
    ink_.blank(DirectPixels::pixelCount(image_));
}

void PictureSurface::finishClear() const {
    if (!ink_.clearing())
        return;
    // Another copy of the image would see its memory change.
    if (!image_.isDetached())
        endPainting();
    DirectPixels direct(image_, ink_, netChanges_, backColor_.rgb());
    ink_.finishClear([&](std::size_t at) { direct.restore(at); });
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

QRect PictureSurface::logicalPixels(const QRect& device) const {
    const double ratio = image_.devicePixelRatio();
    if (ratio == 1.0)
        return device;
    const auto left = static_cast<int>(std::floor(device.left() / ratio));
    const auto top = static_cast<int>(std::floor(device.top() / ratio));
    const auto right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const auto bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

void PictureSurface::changed(const QRectF& area) {
    const QRect pixels = area.toAlignedRect().intersected(QRect(QPoint(0, 0), innerSize()));
    if (pixels.isEmpty())
        return;
    drawn_ |= pixels;
    // A hidden surface is painted in full when it is shown.
    if (!isVisible()) {
        releaseWhenHidden();
        return;
    }
    unpainted_.mark(pixels);
    askForFrame();
}

void PictureSurface::drawnByPixel(const QRect& pixels) {
    if (pixels.isEmpty())
        return;
    drawn_ |= logicalPixels(pixels).intersected(QRect(QPoint(0, 0), innerSize()));
    if (!isVisible()) {
        releaseWhenHidden();
        return;
    }
    askForFrame();
}

void PictureSurface::askForFrame() {
    // The first change after a paint asks for the window's next frame, at which everything
    // changed meanwhile is handed to Qt (see eventFilter) where it differs from what was
    // painted; no part of the drawing is marked for it.
    if (updateAsked_)
        return;
    updateAsked_ = true;
    if (window() != this)
        QCoreApplication::postEvent(window(), new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    else
        update(innerOrigin().x(), innerOrigin().y(), 1, 1);
}

void PictureSurface::flushChanges() {
    finishClear();
    updateAsked_ = false;
    if (image_.isNull())
        return;
    // The logical pixels around each device pixel that changed, which Qt repaints with it.
    const auto* bits = reinterpret_cast<const QRgb*>(image_.constBits());
    const std::ptrdiff_t stride = image_.bytesPerLine() / 4;
    netChanges_.settle(bits, [&](std::size_t at, QRgb) {
        const auto offset = static_cast<std::ptrdiff_t>(at);
        unpainted_.mark(logicalPixels(
            QRect(static_cast<int>(offset % stride), static_cast<int>(offset / stride), 1, 1)));
    });
    const QRegion region = unpainted_.take();
    if (region.isEmpty())
        return;
    update(region.translated(innerOrigin()));
}

bool PictureSurface::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && watched == window()) {
        ratioKnown_ = false; // looked up again once a frame
        flushChanges();
    }
    return QWidget::eventFilter(watched, event);
}

bool PictureSurface::event(QEvent* event) {
    // On another screen, or shown again, the ratio may be another.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        ratioKnown_ = false;
    // Another face: what is printed from now on is printed in it, and a page of text is printed
    // again in it, once (a change of face tells each control more than once).
    if (event->type() == QEvent::FontChange) {
        font_ = fonts::refreshed(font_);
        if (onlyPrinted_ && !printed_.empty() && !reprintAsked_) {
            reprintAsked_ = true;
            QTimer::singleShot(0, this, &PictureSurface::printAgain);
        }
    }
    return QWidget::event(event);
}

void PictureSurface::cls() {
    finishClear();
    if (!image_.isNull() && ink_.beginClear()) {
        // The clear waits for what is drawn next; the frame finishes it at the latest.
        drawn_ = QRect();
        if (isVisible())
            askForFrame();
        else
            releaseWhenHidden();
    } else {
        wipe();
    }
    position_ = QPointF(0, 0);
    onlyPrinted_ = true;
    // A surface that had printed nothing reads the same after the clear.
    if (!printed_.empty()) {
        printed_.clear();
        textChanged();
    }
    lineOpen_ = false;
}

QFont PictureSurface::currentFont() const {
    return fonts::asPrinted(font_);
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
    const QFont printed = currentFont();
    p.setFont(printed);
    p.setPen(qbColor(foreColor_));
    painterColour_ = -1;
    const QFontMetricsF metrics(printed, &image_);
    const QPointF at = toPixels(position_);
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    const double advance = metrics.horizontalAdvance(text);
    position_.rx() += advance * twips::perPixel / unitX_;
    // Glyphs may reach a little beyond their advance and line.
    const double margin = metrics.height() / 2 + 2;
    changed(QRectF(at.x(), at.y(), advance, metrics.height())
                .adjusted(-margin, -margin, margin, margin));
}

void PictureSurface::printLine(const QString& text) {
    print(text);
    textChanged(); // a blank line counts too
    lineOpen_ = false;
    ensureImageRatio();
    const QFontMetricsF metrics(currentFont(), &image_);
    position_ = QPointF(0, position_.y() + metrics.height() * twips::perPixel / unitY_);
}

void PictureSurface::line(QPointF from, QPointF to, int colourNumber) {
    position_ = from;
    lineTo(to, colourNumber);
}

void PictureSurface::lineTo(QPointF to, int colourNumber) {
    lineThrough(std::span(&to, 1), colourNumber);
}

void PictureSurface::lineThrough(std::span<const QPointF> points, int colourNumber) {
    onlyPrinted_ = false;
    if (points.empty())
        return;
    const QRgb rgb = qbColor(colourNumber).rgb();
    // Lines as wide as a dot are set pixel by pixel as Qt would draw them; Qt draws those
    // that reach out of the image.
    DirectPixels direct = *directPixels();
    std::vector<QLineF> forQt; // lines Qt draws itself
    PixelBounds changedPixels;
    const double ratio = image_.devicePixelRatio();
    if (dotSide() == 1) {
        // One device pixel wide, through the dots' corners (Qt draws such a thin line on the
        // pixels below and right of its points).
        QPointF from = devicePixelOf(position_);
        bool fromInReach = direct.withinReach(from);
        // Whole pixels, exact, where within reach.
        const auto whole = [](QPointF pixel) {
            return QPoint(static_cast<int>(pixel.x()), static_cast<int>(pixel.y()));
        };
        QPoint fromPixel = fromInReach ? whole(from) : QPoint();
        // Whether the pixel `from` was set by the line before (a line sets both its ends): a
        // line from there sets only its other pixels, and one that stays in that pixel, as
        // most sides of a polygon of many sides do, sets nothing new. The pixels set are the
        // same, each set once.
        bool fromSet = false;
        for (const QPointF& point : points) {
            const QPointF to = devicePixelOf(point);
            if (fromSet && to.x() == from.x() && to.y() == from.y())
                continue;
            const bool toInReach = direct.withinReach(to);
            const QPoint toPixel = toInReach ? whole(to) : QPoint();
            if (fromInReach && toInReach) {
                direct.thinLine(fromPixel, toPixel, rgb, fromSet);
                fromSet = true;
            } else {
                forQt.emplace_back(from / ratio, to / ratio);
                fromSet = false;
            }
            from = to;
            fromInReach = toInReach;
            fromPixel = toPixel;
        }
    } else {
        // Wider, through the dots' middles, as a pen as wide as a dot draws it.
        const double penWidth = dotSide() / ratio;
        const QRect clip = image_.rect();
        const auto end = [this](QPointF user) { return dotAt(toPixels(user)).center(); };
        const auto setRow = [&](int y, int left, int right) {
            for (int x = left; x <= right; ++x)
                direct.set(x, y, rgb);
        };
        QPointF from = end(position_);
        for (const QPointF& point : points) {
            const QPointF to = end(point);
            if (!wideline::forEachSpanOf(from, to, penWidth, ratio, clip, setRow))
                forQt.emplace_back(from, to);
            from = to;
        }
    }
    drawnByPixel(direct.changed.rect());
    if (!forQt.empty()) {
        painterWith(colourNumber).drawLines(forQt.data(), static_cast<int>(forQt.size()));
        for (const QLineF& line : forQt)
            changedPixels.add(
                QRectF(line.p1(), line.p2()).normalized().adjusted(-2, -2, 3, 3).toAlignedRect());
    }
    position_ = points.back();
    changed(changedPixels.rect());
}

template <typename PixelOf>
void PictureSurface::setDots(std::size_t count, PixelOf pixelOf, int colourNumber) {
    onlyPrinted_ = false;
    DirectPixels direct = *directPixels();
    const QRgb rgb = qbColor(colourNumber).rgb();
    const int side = dotSide();
    if (side == 1) {
        for (std::size_t k = 0; k < count; ++k) {
            const QPoint at = pixelOf(k);
            direct.set(at.x(), at.y(), rgb);
        }
    } else {
        for (std::size_t k = 0; k < count; ++k) {
            const QPoint at = pixelOf(k);
            for (int y = at.y(); y < at.y() + side; ++y)
                for (int x = at.x(); x < at.x() + side; ++x)
                    direct.set(x, y, rgb);
        }
    }
    drawnByPixel(direct.changed.rect());
}

void PictureSurface::pset(QPointF point, int colourNumber) {
    setDots(
        1, [&](std::size_t) { return devicePixelOf(point).toPoint(); }, colourNumber);
    position_ = point;
}

void PictureSurface::psetAll(const PlacedPoints& placed, int colourNumber) {
    const std::span<const QPointF> points = placed.points();
    if (points.empty())
        return;
    ensureImageRatio();
    const double ratio = image_.devicePixelRatio();
    if (placed.unitX_ != unitX_ || placed.unitY_ != unitY_ || placed.ratio_ != ratio) {
        placed.pixels_.clear();
        for (const QPointF& point : points)
            placed.pixels_.push_back(devicePixelOf(point).toPoint());
        placed.unitX_ = unitX_;
        placed.unitY_ = unitY_;
        placed.ratio_ = ratio;
    }
    setDots(
        points.size(), [&](std::size_t k) { return placed.pixels_[k]; }, colourNumber);
    position_ = points.back();
}

std::optional<PictureSurface::DirectPixels> PictureSurface::directPixels() {
    ensureImageRatio();
    // Another copy of the image (one handed out by image()) would make the painter's memory
    // a stale copy once this one is written to.
    if (!image_.isDetached())
        endPainting();
    return DirectPixels(image_, ink_, netChanges_, backColor_.rgb());
}

void PictureSurface::circle(QPointF centre, double radius, int colourNumber) {
    onlyPrinted_ = false;
    const QPointF at = toPixels(centre);
    const double r = twips::toPixelsF(radius * unitX_);
    if (r < 1.0) {
        // Smaller than a pixel: the outline shows as a dot.
        pset(centre, colourNumber);
        return;
    }
    QPainter& p = painterWith(colourNumber);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, r, r);
    position_ = centre;
    changed(QRectF(at.x() - r - 2, at.y() - r - 2, 2 * r + 4, 2 * r + 4));
}

QImage PictureSurface::image() const {
    restoreKept();
    finishClear();
    endPainting();
    return image_;
}

QColor PictureSurface::pixelAt(QPointF point) const {
    restoreKept();
    finishClear();
    endPainting();
    const QPointF at = toPixels(point) * image_.devicePixelRatio();
    const QPoint device(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    if (!image_.valid(device))
        return backColor_;
    return image_.pixelColor(device);
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The window's frame is painted at the ratio Qt found for it: taken from there, it is not
    // asked of the window system once more (in a page, of the browser). Painted elsewhere (a
    // picture of the window), the surface asks its screen.
    const QPaintEngine* engine = p.paintEngine();
    QBackingStore* store = window()->backingStore();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    ratioKnown_ = store && device && device == store->paintDevice();
    if (ratioKnown_)
        ratio_ = device->devicePixelRatioF();
    ensureImageRatio();
    finishClear();
    endPainting();
    // Qt clips the painting to what is to be painted again: usually a part of the drawing,
    // never the border unless the border itself is to be painted. The image's device pixels
    // are copied one to one, at every scale.
    if (!copyOpaqueImageParts(p, innerOrigin(), image_, event->region()))
        p.drawImage(innerOrigin(), image_);
    shapes_.paint(p, innerOrigin());
    const QRect inner(innerOrigin(), innerSize());
    if (borderWidth_ > 0 && !inner.contains(event->rect()))
        paintSunkenBorder(p, rect());
}

void PictureSurface::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!autoRedraw_) {
        // Nothing is kept of the drawing: the next show finds the surface blank.
        wipe();
        printed_.clear();
        lineOpen_ = false;
        onlyPrinted_ = true;
    }
    // While hidden, the drawing is kept in a compact form, or not at all if it need not be.
    releaseWhenHidden();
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

// The lines as they were printed, each run in its colour and size, from the top-left corner:
// what a page of text shows, drawn in the face in use now. A drawing is left as it is.
void PictureSurface::printAgain() {
    reprintAsked_ = false;
    if (!onlyPrinted_ || printed_.empty())
        return;
    const std::vector<PrintedLine> lines = printed_;
    const bool lastOpen = lineOpen_;
    const int colour = foreColor_;
    const double size = font_.pointSizeF();
    cls();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty())
            print(QString()); // a blank line
        for (const PrintedRun& run : lines[n]) {
            foreColor_ = run.colour;
            font_.setPointSizeF(run.fontSize);
            print(run.text);
        }
        if (n + 1 < lines.size() || !lastOpen)
            printLine();
    }
    foreColor_ = colour;
    font_.setPointSizeF(size);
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
