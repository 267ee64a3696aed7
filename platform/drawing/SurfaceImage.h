#pragma once

#include "platform/design/Twips.h"
#include "platform/drawing/DeferredClear.h"
#include "platform/drawing/FastRounding.h"
#include "platform/drawing/KeptImage.h"
#include "platform/frames/ImageChanges.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace theme_colours {
struct Colours;
}

// Points of a figure drawn again and again as dots, such as a circle of points shown at every
// step of a run: where they fall on a surface is worked out once, and again only when the
// surface's scale or pixel ratio changes.
class PlacedPoints {
public:
    explicit PlacedPoints(std::vector<QPointF> points) : points_(std::move(points)) {}
    std::span<const QPointF> points() const { return points_; }

private:
    friend class SurfaceImage;
    std::vector<QPointF> points_;
    // Where they fell last: the device pixels of each one's dot, dot by dot.
    mutable double unitX_ = 0, unitY_ = 0, ratio_ = 0;
    mutable std::vector<QPoint> pixels_;
};

// The image a picture surface draws into, with its drawing operations: text, lines, dots and
// circles in the colour numbers, at a user scale of twips, from one print and drawing
// position. The image holds device pixels at the pixel ratio of the screen that shows it;
// dots and lines one device pixel wide are set pixel by pixel as Qt would set them, and a
// clear waits for what is drawn after it (see DeferredClear). It keeps what changed since it
// was last shown (tiles of logical pixels, and the device pixels set one by one), to be shown
// at the next frame, and can be put away compressed while nothing shows it.
class SurfaceImage {
public:
    // What the image asks of the surface that shows it.
    class Host {
    public:
        // The size of the area the image covers, in logical pixels.
        virtual QSize logicalSize() const = 0;
        // The pixel ratio of the screen it is shown on.
        virtual double pixelRatio() = 0;
        // The drawing changed; whether the change is to be shown at the next frame (false
        // while nothing shows it).
        virtual bool drawingChanged() = 0;

    protected:
        virtual ~Host() = default;
    };

    explicit SurfaceImage(Host& host, const QFont& font);
    ~SurfaceImage();
    SurfaceImage(const SurfaceImage&) = delete;
    SurfaceImage& operator=(const SurfaceImage&) = delete;

    // The colour of the ground, as shown; the drawing is made again, blank.
    void setBackColor(const QColor& shown);
    QColor backColor() const { return backColor_; }
    // One unit is this many twips along each axis, from (0, 0) at the top-left; y grows
    // downwards.
    void setScale(double twipsPerUnitX, double twipsPerUnitY);
    void setFontName(const QString& family) { font_.setFamily(family); }
    void setFont(const QFont& font) { font_ = font; }
    // The font text is printed in now (its size may differ from the font's: see
    // fonts::asPrinted).
    QFont printedFont() const;
    void setFontSize(double points) { font_.setPointSizeF(points); }
    const QFont& font() const { return font_; }

    // Drops the drawing and its image, to be made again, blank, when next needed.
    void discard();
    // Clears the drawing; the position goes back to the top-left.
    void clear();
    // Fills what was drawn on with the ground at once (not waiting for what is drawn next).
    void wipe();
    // Draws text at the position in a colour number, which then stays on the line just
    // behind it. Where the text stands, in logical pixels.
    QRectF print(const QString& text, int colourNumber);
    // The position moves to the left edge of the next line.
    void newLine();
    void lineThrough(std::span<const QPointF> points, int colourNumber);
    void pset(QPointF point, int colourNumber);
    void psetAll(const PlacedPoints& points, int colourNumber);
    void circle(QPointF centre, double radius, int colourNumber);
    void moveTo(QPointF point) { position_ = point; }
    QPointF position() const { return position_; }

    // The drawing in the colours of the theme now in use instead of `before`'s; whether there
    // was a drawing to recolour.
    bool followTheme(const theme_colours::Colours& before);
    // While nothing shows it: the image kept compressed when `keepDrawing` and anything was
    // drawn, else dropped; made whole again when next needed.
    void putAway(bool keepDrawing);
    bool made() const { return !image_.isNull(); }
    // Nothing but text was drawn since the last clear: it can be printed again.
    bool onlyPrinted() const { return onlyPrinted_; }

    // The image as it stands, at the screen's pixel ratio, every clear finished: to be painted
    // or read.
    const QImage& current();
    // The same, without making it at the screen's ratio (as it was last made).
    QImage image() const;
    QColor pixelAt(QPointF point) const;
    // What changed since this was last asked, in logical pixels, and nothing changed any more.
    QRegion takeChanges();

    // See PictureSurface::clearOfPixelEdges.
    bool clearOfPixelEdges(QPointF point, double reach) const {
        const QPointF at = toPixels(point) * imageRatio_;
        const auto clear = [reach](double v) {
            const double within = v - fast_rounding::floor(v);
            return within >= reach && within <= 1.0 - reach;
        };
        return clear(at.x()) && clear(at.y());
    }

private:
    class DirectPixels;
    // Direct access to the image's device pixels, at the screen's ratio.
    std::optional<DirectPixels> directPixels();
    // The same, the image made at the screen's ratio just before.
    std::optional<DirectPixels> directPixelsAsMade();
    QPainter& painter();
    // The painter with the pen of a colour number.
    QPainter& painterWith(int colourNumber);
    void endPainting() const;
    // Inlined into the loops of the figures, as the pixels' own arithmetic is.
    QPointF toPixels(QPointF user) const {
        return {twips::toPixelsF(user.x() * unitX_), twips::toPixelsF(user.y() * unitY_)};
    }
    // The device pixel a point falls in, at the image's ratio.
    QPointF devicePixelOf(QPointF user) const { return devicePixelOf(user, imageRatio_); }
    QPointF devicePixelOf(QPointF user, double ratio) const {
        const QPointF at = toPixels(user) * ratio;
        return {fast_rounding::floor(at.x()), fast_rounding::floor(at.y())};
    }
    // Sets each device pixel in turn, the image made at the screen's ratio just before.
    void setPixels(std::span<const QPoint> pixels, int colourNumber);
    // The device pixels of the dots with these top-left pixels, dot by dot.
    void addDotPixels(std::span<const QPoint> topLefts, std::vector<QPoint>& pixels) const;
    // A dot of the drawing: one pixel of the design, a square of whole device pixels.
    int dotSide() const; // in device pixels
    QRectF dotAt(QPointF pixels) const;
    void ensureImageRatio();
    // The image is this one from now on.
    void setImage(QImage image) const;
    // A new image of the surface's size at this ratio, blank.
    void makeImage(double ratio, const QSize& device);
    // Pens as wide as a dot, one for each colour number.
    void makePens();
    // Ends a clear that waits for the drawing after it: what it left is background again.
    void finishClear() const;
    void restoreKept() const;
    // Notes that the drawing changed inside `area` (logical pixels).
    void changed(const QRectF& area);
    // Notes that drawing pixel by pixel (which noted its pixels) changed device pixels
    // inside `pixels`.
    void drawnByPixel(const QRect& pixels);

    Host& host_;
    QColor backColor_ = Qt::white;
    double unitX_ = 1.0; // twips per unit
    double unitY_ = 1.0;
    QFont font_;
    QPointF position_;
    mutable QImage image_;
    mutable double imageRatio_ = 1.0; // the image's pixel ratio, at hand in the figures' loops
    mutable KeptImage kept_;          // the image while nothing shows it, if it is kept
    mutable std::unique_ptr<QPainter> painter_; // kept open between operations
    int painterColour_ = -1;                    // the colour number of the painter's pen
    std::array<QPen, 16> pens_;                 // one pen for each colour number
    QRect drawn_;                               // what was drawn on since the last clear (logical)
    bool onlyPrinted_ = true;                   // nothing but text since the last clear
    mutable DeferredClear ink_;
    mutable ImageChanges changes_;    // what changed since it was last shown
    std::vector<QPoint> pixelsFound_; // the pixels of a figure, to be set; kept for its memory
};
