#include "platform/drawing/SurfaceImage.h"

#include "platform/design/Fonts.h"
#include "platform/design/QBColor.h"
#include "platform/design/ThemeColours.h"
#include "platform/drawing/ThinLine.h"
#include "platform/drawing/WideLine.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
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
class SurfaceImage::DirectPixels {
public:
    DirectPixels(QImage& image, DeferredClear& ink, NetChanges& changes, QRgb background)
        : bits_(reinterpret_cast<QRgb*>(image.bits())), stride_(image.bytesPerLine() / 4),
          width_(image.width()), height_(image.height()), ink_(ink), changes_(changes),
          background_(background) {}

    // Sets each pixel in turn, those outside the image left out. One loop for every figure, its
    // state in registers: a figure's pixels are found first, then set here.
    void setAll(std::span<const QPoint> pixels, QRgb rgb) {
        QRgb* const bits = bits_;
        const auto stride = static_cast<std::size_t>(stride_);
        const auto width = static_cast<unsigned>(width_), height = static_cast<unsigned>(height_);
        const bool ink = rgb != background_;
        DeferredClear::Setter inked = ink_;
        NetChanges::Recorder changes = changes_;
        PixelBounds bounds = changed;
        // The loop twice, with the ink known and not, rather than asking at each pixel.
        const auto setEach = [&](auto inkKnown) {
            for (const QPoint& p : pixels) {
                const auto x = static_cast<unsigned>(p.x()), y = static_cast<unsigned>(p.y());
                if (x >= width || y >= height)
                    continue;
                const std::size_t at = y * stride + x;
                if constexpr (decltype(inkKnown)::value)
                    inked.setKnown(at, ink);
                QRgb& pixel = bits[at];
                if (pixel == rgb)
                    continue;
                changes.changing(at, pixel);
                pixel = rgb;
                bounds.add(p.x(), p.y());
            }
        };
        if (inked.known())
            setEach(std::true_type());
        else
            setEach(std::false_type());
        changed = bounds;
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
    DeferredClear::Setter ink_;
    NetChanges::Recorder changes_;
    QRgb background_;
};

SurfaceImage::SurfaceImage(Host& host, const QFont& font) : host_(host), font_(font) {}

SurfaceImage::~SurfaceImage() {
    endPainting();
}

void SurfaceImage::setBackColor(const QColor& shown) {
    backColor_ = shown;
    discard();
}

void SurfaceImage::discard() {
    endPainting();
    setImage(QImage()); // made again, blank, when next needed
    ink_.release();
    changes_.forgetPixels(0);
    kept_.clear();
    drawn_ = QRect();
}

void SurfaceImage::setScale(double twipsPerUnitX, double twipsPerUnitY) {
    unitX_ = twipsPerUnitX;
    unitY_ = twipsPerUnitY;
}

void SurfaceImage::ensureImageRatio() {
    restoreKept();
    const double ratio = host_.pixelRatio();
    const QSize logical = host_.logicalSize().expandedTo(QSize(1, 1));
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

void SurfaceImage::makeImage(double ratio, const QSize& device) {
    QImage image(device, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeterAt96Dpi);
    image.setDotsPerMeterY(dotsPerMeterAt96Dpi);
    image.setDevicePixelRatio(ratio);
    image.fill(backColor_);
    setImage(std::move(image));
    ink_.blank(DirectPixels::pixelCount(image_));
    changes_.reset(host_.logicalSize(), DirectPixels::pixelCount(image_));
    makePens();
}

void SurfaceImage::setImage(QImage image) const {
    image_ = std::move(image);
    imageRatio_ = image_.devicePixelRatio();
}

void SurfaceImage::makePens() {
    // Lines and outlines as wide as a dot.
    const double width = dotSide() / image_.devicePixelRatio();
    for (std::size_t n = 0; n < pens_.size(); ++n)
        pens_[n] = QPen(qbColor(static_cast<int>(n)), width);
    painterColour_ = -1;
}

void SurfaceImage::putAway(bool keepDrawing) {
    if (image_.isNull())
        return;
    finishClear();
    endPainting();
    ink_.release();
    changes_.forgetPixels(0); // painted in full when shown again
    if (!keepDrawing || drawn_.isEmpty()) {
        // Nothing to show again: the image is made anew, blank, when it is next needed.
        setImage(QImage());
        drawn_ = QRect();
        return;
    }
    kept_.keep(image_);
    setImage(QImage());
}

void SurfaceImage::restoreKept() const {
    if (kept_.empty())
        return;
    if (QImage image = kept_.take(); !image.isNull()) {
        setImage(std::move(image));
        changes_.forgetPixels(DirectPixels::pixelCount(image_));
    }
}

bool SurfaceImage::followTheme(const theme_colours::Colours& before) {
    const theme_colours::Colours& now = theme_colours::currentColours();
    const QRgb oldGround = backColor_.rgb();
    const QRgb newGround = theme_colours::reshown(oldGround, before, now);
    backColor_ = QColor::fromRgb(newGround);
    restoreKept();
    if (image_.isNull())
        return false;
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
    makePens();
    changes_.forgetPixels(DirectPixels::pixelCount(image_)); // painted in full
    return true;
}

QPainter& SurfaceImage::painter() {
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

QPainter& SurfaceImage::painterWith(int colourNumber) {
    QPainter& p = painter();
    if (colourNumber != painterColour_) {
        const bool known = colourNumber >= 0 && colourNumber < static_cast<int>(pens_.size());
        p.setPen(pens_[known ? static_cast<std::size_t>(colourNumber) : 0]);
        painterColour_ = colourNumber;
    }
    return p;
}

void SurfaceImage::endPainting() const {
    painter_.reset();
}

void SurfaceImage::wipe() {
    if (image_.isNull()) {
        // Not made yet, or put away while hidden: it is made anew, blank, when next needed.
        kept_.clear();
        drawn_ = QRect();
        onlyPrinted_ = true;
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
    onlyPrinted_ = true;
}

void SurfaceImage::finishClear() const {
    if (!ink_.clearing())
        return;
    // Another copy of the image would see its memory change.
    if (!image_.isDetached())
        endPainting();
    DirectPixels direct(image_, ink_, changes_.pixels(), backColor_.rgb());
    ink_.finishClear([&](std::size_t at) { direct.restore(at); });
}

int SurfaceImage::dotSide() const {
    return std::max(1, qRound(imageRatio_));
}

QRectF SurfaceImage::dotAt(QPointF pixels) const {
    // A dot is one pixel of the design, drawn as a square of whole device pixels at the device
    // pixel under its point: at fractional ratios every dot and line keeps one width instead
    // of alternating between narrower and wider ones.
    const double ratio = image_.devicePixelRatio();
    const double side = dotSide() / ratio;
    return {std::floor(pixels.x() * ratio) / ratio, std::floor(pixels.y() * ratio) / ratio, side,
            side};
}

void SurfaceImage::changed(const QRectF& area) {
    const QRect pixels = area.toAlignedRect().intersected(QRect(QPoint(0, 0), host_.logicalSize()));
    if (pixels.isEmpty())
        return;
    drawn_ |= pixels;
    // A hidden surface is painted in full when it is shown.
    if (host_.drawingChanged())
        changes_.mark(pixels);
}

void SurfaceImage::drawnByPixel(const QRect& pixels) {
    if (pixels.isEmpty())
        return;
    drawn_ |= ImageChanges::logicalPixels(pixels, image_.devicePixelRatio())
                  .intersected(QRect(QPoint(0, 0), host_.logicalSize()));
    host_.drawingChanged();
}

void SurfaceImage::lineThrough(std::span<const QPointF> points, int colourNumber) {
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
    std::vector<QPoint>& pixels = pixelsFound_;
    pixels.clear();
    const auto found = [&pixels](int x, int y) { pixels.emplace_back(x, y); };
    if (dotSide() == 1) {
        // One device pixel wide, through the dots' corners (Qt draws such a thin line on the
        // pixels below and right of its points).
        QPointF from = devicePixelOf(position_, ratio);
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
            const QPointF to = devicePixelOf(point, ratio);
            if (fromSet && to.x() == from.x() && to.y() == from.y())
                continue;
            const bool toInReach = direct.withinReach(to);
            const QPoint toPixel = toInReach ? whole(to) : QPoint();
            if (fromInReach && toInReach) {
                forEachThinLinePixel(fromPixel, toPixel, found, fromSet);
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
                found(x, y);
        };
        QPointF from = end(position_);
        for (const QPointF& point : points) {
            const QPointF to = end(point);
            if (!wideline::forEachSpanOf(from, to, penWidth, ratio, clip, setRow))
                forQt.emplace_back(from, to);
            from = to;
        }
    }
    direct.setAll(pixels, rgb);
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

void SurfaceImage::setPixels(std::span<const QPoint> pixels, int colourNumber) {
    onlyPrinted_ = false;
    DirectPixels direct = *directPixelsAsMade();
    direct.setAll(pixels, qbColor(colourNumber).rgb());
    drawnByPixel(direct.changed.rect());
}

void SurfaceImage::addDotPixels(std::span<const QPoint> topLefts,
                                std::vector<QPoint>& pixels) const {
    const int side = dotSide();
    for (const QPoint& at : topLefts)
        for (int y = at.y(); y < at.y() + side; ++y)
            for (int x = at.x(); x < at.x() + side; ++x)
                pixels.emplace_back(x, y);
}

void SurfaceImage::pset(QPointF point, int colourNumber) {
    ensureImageRatio(); // the pixel at the ratio the dot is set at
    const QPoint at = devicePixelOf(point).toPoint();
    pixelsFound_.clear();
    addDotPixels(std::span(&at, 1), pixelsFound_);
    setPixels(pixelsFound_, colourNumber);
    position_ = point;
}

void SurfaceImage::psetAll(const PlacedPoints& placed, int colourNumber) {
    const std::span<const QPointF> points = placed.points();
    if (points.empty())
        return;
    ensureImageRatio();
    const double ratio = image_.devicePixelRatio();
    if (placed.unitX_ != unitX_ || placed.unitY_ != unitY_ || placed.ratio_ != ratio) {
        std::vector<QPoint> topLefts;
        for (const QPointF& point : points)
            topLefts.push_back(devicePixelOf(point).toPoint());
        placed.pixels_.clear();
        addDotPixels(topLefts, placed.pixels_);
        placed.unitX_ = unitX_;
        placed.unitY_ = unitY_;
        placed.ratio_ = ratio;
    }
    setPixels(placed.pixels_, colourNumber);
    position_ = points.back();
}

std::optional<SurfaceImage::DirectPixels> SurfaceImage::directPixels() {
    ensureImageRatio();
    return directPixelsAsMade();
}

std::optional<SurfaceImage::DirectPixels> SurfaceImage::directPixelsAsMade() {
    // Another copy of the image (one handed out by image()) would make the painter's memory
    // a stale copy once this one is written to.
    if (!image_.isDetached())
        endPainting();
    return DirectPixels(image_, ink_, changes_.pixels(), backColor_.rgb());
}

void SurfaceImage::circle(QPointF centre, double radius, int colourNumber) {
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

QImage SurfaceImage::image() const {
    restoreKept();
    finishClear();
    endPainting();
    return image_;
}

QColor SurfaceImage::pixelAt(QPointF point) const {
    restoreKept();
    finishClear();
    endPainting();
    const QPointF at = toPixels(point) * image_.devicePixelRatio();
    const QPoint device(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    if (!image_.valid(device))
        return backColor_;
    return image_.pixelColor(device);
}

void SurfaceImage::clear() {
    finishClear();
    if (!image_.isNull() && ink_.beginClear()) {
        // The clear waits for what is drawn next; the frame finishes it at the latest.
        drawn_ = QRect();
        host_.drawingChanged();
    } else {
        wipe();
    }
    position_ = QPointF(0, 0);
    onlyPrinted_ = true;
}

QRectF SurfaceImage::print(const QString& text, int colourNumber) {
    QPainter& p = painter();
    const QFont printed = printedFont();
    p.setFont(printed);
    p.setPen(qbColor(colourNumber));
    painterColour_ = -1;
    const QFontMetricsF metrics(printed, &image_);
    const QPointF at = toPixels(position_);
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
    const double advance = metrics.horizontalAdvance(text);
    position_.rx() += advance * twips::perPixel / unitX_;
    const QRectF place(at.x(), at.y(), advance, metrics.height());
    // Glyphs may reach a little beyond their advance and line.
    const double margin = metrics.height() / 2 + 2;
    changed(place.adjusted(-margin, -margin, margin, margin));
    return place;
}

QFont SurfaceImage::printedFont() const {
    return fonts::asPrinted(font_);
}

void SurfaceImage::newLine() {
    ensureImageRatio();
    const QFontMetricsF metrics(printedFont(), &image_);
    position_ = QPointF(0, position_.y() + metrics.height() * twips::perPixel / unitY_);
}

const QImage& SurfaceImage::current() {
    ensureImageRatio();
    finishClear();
    endPainting();
    return image_;
}

QRegion SurfaceImage::takeChanges() {
    finishClear();
    if (image_.isNull())
        return {};
    return changes_.take(image_);
}
