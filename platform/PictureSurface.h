#pragma once

#include "platform/DirtyTiles.h"
#include "platform/InkedPixels.h"
#include "platform/Shapes.h"
#include "platform/Twips.h"
#include "platform/WholePixels.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace theme_colours {
struct Colours;
}

// A text run as it was printed, for reading a surface back without reading pixels.
struct PrintedRun {
    QString text;
    int colour = 0;      // colour number
    double fontSize = 0; // points
    bool operator==(const PrintedRun&) const = default;
};
using PrintedLine = std::vector<PrintedRun>;

// Points of a figure drawn again and again as dots, such as a circle of points shown at every
// step of a run: where they fall on a surface is worked out once, and again only when the
// surface's scale or pixel ratio changes.
class PlacedPoints {
public:
    explicit PlacedPoints(std::vector<QPointF> points) : points_(std::move(points)) {}
    std::span<const QPointF> points() const { return points_; }

private:
    friend class PictureSurface;
    std::vector<QPointF> points_;
    // Where they fell last: the device pixel at the top-left of each one's dot.
    mutable double unitX_ = 0, unitY_ = 0, ratio_ = 0;
    mutable std::vector<QPoint> pixels_;
};

// The picture box: a surface that owns an image it draws text and figures into, and paints
// that image. Coordinates are twips from the top-left of the area inside the border, or the
// user units of a scale fixed at design time. The print position and the current drawing
// position are one point.
//
// A surface that keeps its drawing (the default) shows it again after being hidden; one that
// does not is blank when its screen is shown again. A dialog over a shown screen erases
// neither.
//
// Drawing is cheap and may happen thousands of times between two frames of the display: each
// operation draws into the image at once and notes the part of the surface it changed; that
// part is repainted when the window next paints, together with everything else changed in
// the meantime. The image holds device pixels, which the paint copies one to one; dots and
// lines one device pixel wide are set pixel by pixel, and a clear waits for what is drawn
// after it (see InkedPixels): a figure cleared and drawn again is repainted only where it
// changed, at every scale.
class PictureSurface : public QWidget {
    Q_OBJECT
public:
    PictureSurface(QWidget* parent, const QString& name, const QRectF& designRect);
    ~PictureSurface() override;

    // Design-time properties.
    void setBackColor(const QColor& colour);
    QColor backColor() const { return backColor_; }
    void setAutoRedraw(bool keep) { autoRedraw_ = keep; }
    bool autoRedraw() const { return autoRedraw_; }
    void setBorder(bool sunken);
    // One unit is this many twips along each axis, from (0, 0) at the top-left inside the
    // border; y grows downwards.
    void setScale(double twipsPerUnitX, double twipsPerUnitY);
    void setFontName(const QString& family);
    void addShape(LineShape line);
    void addShape(RectShape rect);
    const ShapeLayer& shapes() const { return shapes_; }

    // Run-time operations.
    void cls();
    void setFontSize(double points);
    double fontSize() const { return font_.pointSizeF(); }
    void setForeColor(int colourNumber) { foreColor_ = colourNumber; }
    int foreColor() const { return foreColor_; }
    // Prints text at the print position, which stays on the line just behind it.
    void print(const QString& text);
    // Prints text (if any), then moves to the left edge of the next line.
    void printLine(const QString& text = {});
    void line(QPointF from, QPointF to, int colourNumber);
    void lineTo(QPointF to, int colourNumber);
    void pset(QPointF point, int colourNumber);
    // Each point set in turn, as pset does, in one operation.
    void psetAll(const PlacedPoints& points, int colourNumber);
    // Lines from the current position through each point in turn, as lineTo does.
    void lineThrough(std::span<const QPointF> points, int colourNumber);
    void circle(QPointF centre, double radius, int colourNumber);
    QPointF currentPosition() const { return position_; }

    // What has been printed since the surface was last cleared, line by line; the last line
    // may still be open. A blank line is an empty list.
    const std::vector<PrintedLine>& printedLines() const { return printed_; }
    // The same as plain text, one printed line to a text line; what screen readers read.
    QString printedText() const;
    // The drawing as it stands (device pixels; its ratio is the screen's).
    QImage image() const;
    QColor pixelAt(QPointF point) const;
    // Whether a point is at least `reach` device pixels from the edges of the pixel it falls
    // in, along both axes: every point within `reach` of it falls in the same pixel. A figure
    // that finds its points by a cheaper sum than their formula, to within less than `reach`,
    // may use the cheaper point where this holds.
    bool clearOfPixelEdges(QPointF point, double reach) const {
        const QPointF at = toPixels(point) * image_.devicePixelRatio();
        const auto clear = [reach](double v) {
            const double within = v - whole_pixels::floor(v);
            return within >= reach && within <= 1.0 - reach;
        };
        return clear(at.x()) && clear(at.y());
    }
    // Where the inner area begins, in the widget's logical pixels.
    QPoint innerOrigin() const { return {borderWidth_, borderWidth_}; }
    QSize innerSize() const;
    // The font text is printed in now (its size may differ from fontSize(): see
    // fonts::asPrinted).
    QFont currentFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    class DirectPixels;
    // Direct access to the image's device pixels.
    std::optional<DirectPixels> directPixels();
    QPainter& painter();
    // The painter with the pen of a colour number.
    QPainter& painterWith(int colourNumber);
    void endPainting() const;
    // Inlined into the loops of the figures, as the pixels' own arithmetic is.
    QPointF toPixels(QPointF user) const {
        return {twips::toPixelsF(user.x() * unitX_), twips::toPixelsF(user.y() * unitY_)};
    }
    // The device pixel a point falls in.
    QPointF devicePixelOf(QPointF user) const {
        const QPointF at = toPixels(user) * image_.devicePixelRatio();
        return {whole_pixels::floor(at.x()), whole_pixels::floor(at.y())};
    }
    // Sets `count` dots, the k-th with its top-left device pixel at pixelOf(k).
    template <typename PixelOf> void setDots(std::size_t count, PixelOf pixelOf, int colourNumber);
    // A dot of the drawing: one pixel of the design, a square of whole device pixels.
    int dotSide() const; // in device pixels
    QRectF dotAt(QPointF pixels) const;
    // The screen's pixel ratio, looked up at each frame, paint, show and move to another
    // screen: asking the window system for it costs more than a drawing operation (in a page,
    // a call into the browser), and a drawing makes thousands between two frames.
    double screenRatio();
    void ensureImageRatio();
    // A new image of the surface's size at this ratio, blank.
    void makeImage(double ratio, const QSize& device);
    // Drops the drawing and its image, to be made again, blank, at the next paint.
    void discardImage();
    void wipe();
    // Ends a clear that waits for the drawing after it: what it left is background again.
    void finishClear() const;
    // The logical pixels of the inner area around `device` pixels of the image: where Qt
    // repaints them.
    QRect logicalPixels(const QRect& device) const;
    // Notes that the drawing changed inside `area` (logical pixels of the inner area).
    void changed(const QRectF& area);
    // Notes that drawing pixel by pixel (which noted its pixels) changed device pixels
    // inside `pixels`.
    void drawnByPixel(const QRect& pixels);
    // Asks Qt for the window's next frame, once between two frames.
    void askForFrame();
    // Hands what changed since the last paint to Qt, to be painted with the window's next
    // frame.
    void flushChanges();
    // While the surface is hidden: its image kept compressed, or dropped when there is
    // nothing to show again; made whole again when next needed.
    void releaseWhenHidden();
    void keepCompactly();
    void restoreKept() const;
    // What is drawn, in the colours of the theme now in use instead of `before`'s.
    void followTheme(const theme_colours::Colours& before);
    void textChanged();
    void printAgain();
    void announceText();

    QColor backColor_ = Qt::white;
    bool autoRedraw_ = true;
    int borderWidth_;
    double unitX_ = 1.0; // twips per unit
    double unitY_ = 1.0;
    QFont font_;
    int foreColor_ = 0;
    QPointF position_;
    ShapeLayer shapes_;
    mutable QImage image_;
    struct Compressed {
        QByteArray data;
        QSize size;
        double ratio = 1.0;
    };
    mutable Compressed kept_; // the image while the surface is hidden, if it is kept
    bool releasePending_ = false;
    mutable std::unique_ptr<QPainter> painter_; // kept open between operations
    int painterColour_ = -1;                    // the colour number of the painter's pen
    std::array<QPen, 16> pens_;                 // one pen for each colour number
    std::vector<PrintedLine> printed_;
    bool lineOpen_ = false;
    bool onlyPrinted_ = true;   // nothing but text since the last clear: it can be printed again
    bool reprintAsked_ = false; // in another face, once the change of face is over
    QRect drawn_;               // what was drawn on since the last clear (logical, inner area)
    mutable InkedPixels ink_;
    mutable DirtyTiles unpainted_;  // what changed since last handed to Qt (inner area)
    mutable NetChanges netChanges_; // pixels drawn one by one since then
    bool updateAsked_ = false;
    double ratio_ = 1.0;
    bool ratioKnown_ = false;
    bool announcing_ = false; // a change of the text waits to be announced
    QString announced_;       // the text as screen readers last heard of it
};
