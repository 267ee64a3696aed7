#pragma once

#include "platform/controls/PrintedText.h"
#include "platform/controls/Shapes.h"
#include "platform/drawing/SurfaceImage.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <span>
#include <vector>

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
// after it (see DeferredClear): a figure cleared and drawn again is repainted only where it
// changed, at every scale. The image and its drawing are a SurfaceImage; the text printed is
// recorded in a PrintedText; this widget holds them, with the design-time properties, and
// shows them.
class PictureSurface : public QWidget, private SurfaceImage::Host {
    Q_OBJECT
public:
    PictureSurface(QWidget* parent, const QString& name, const QRectF& designRect);
    ~PictureSurface() override;

    // Design-time properties.
    void setBackColor(const QColor& colour);
    QColor backColor() const { return image_.backColor(); }
    void setAutoRedraw(bool keep) { autoRedraw_ = keep; }
    bool autoRedraw() const { return autoRedraw_; }
    void setBorder(bool sunken);
    // One unit is this many twips along each axis, from (0, 0) at the top-left inside the
    // border; y grows downwards.
    void setScale(double twipsPerUnitX, double twipsPerUnitY) {
        image_.setScale(twipsPerUnitX, twipsPerUnitY);
    }
    void setFontName(const QString& family) { image_.setFontName(family); }
    void addShape(LineShape line);
    void addShape(RectShape rect);
    const ShapeLayer& shapes() const { return shapes_; }

    // Run-time operations.
    void cls();
    void setFontSize(double points) { image_.setFontSize(points); }
    double fontSize() const { return image_.font().pointSizeF(); }
    void setForeColor(int colourNumber) { foreColor_ = colourNumber; }
    int foreColor() const { return foreColor_; }
    // Prints text at the print position, which stays on the line just behind it.
    void print(const QString& text);
    // Prints text (if any), then moves to the left edge of the next line.
    void printLine(const QString& text = {});
    void line(QPointF from, QPointF to, int colourNumber) {
        image_.moveTo(from);
        lineTo(to, colourNumber);
    }
    void lineTo(QPointF to, int colourNumber) { lineThrough(std::span(&to, 1), colourNumber); }
    void pset(QPointF point, int colourNumber) { image_.pset(point, colourNumber); }
    // Each point set in turn, as pset does, in one operation.
    void psetAll(const PlacedPoints& points, int colourNumber) {
        image_.psetAll(points, colourNumber);
    }
    // Lines from the current position through each point in turn, as lineTo does.
    void lineThrough(std::span<const QPointF> points, int colourNumber) {
        image_.lineThrough(points, colourNumber);
    }
    void circle(QPointF centre, double radius, int colourNumber) {
        image_.circle(centre, radius, colourNumber);
    }
    QPointF currentPosition() const { return image_.position(); }

    // What has been printed since the surface was last cleared, line by line; the last line
    // may still be open. A blank line is an empty list.
    const std::vector<PrintedLine>& printedLines() const { return printed_.lines(); }
    // The same as plain text, one printed line to a text line; what screen readers read.
    QString printedText() const { return printed_.text(); }
    // Where printed line `line` stands on the surface (logical pixels of the widget); empty for
    // a blank line.
    QRect printedLineRect(std::size_t line) const {
        return printed_.lineRect(line).toAlignedRect();
    }
    // The drawing as it stands (device pixels; its ratio is the screen's).
    QImage image() const { return image_.image(); }
    QColor pixelAt(QPointF point) const { return image_.pixelAt(point); }
    // Whether a point is at least `reach` device pixels from the edges of the pixel it falls
    // in, along both axes: every point within `reach` of it falls in the same pixel. A figure
    // that finds its points by a cheaper sum than their formula, to within less than `reach`,
    // may use the cheaper point where this holds.
    bool clearOfPixelEdges(QPointF point, double reach) const {
        return image_.clearOfPixelEdges(point, reach);
    }
    // Where the inner area begins, in the widget's logical pixels.
    QPoint innerOrigin() const { return {borderWidth_, borderWidth_}; }
    QSize innerSize() const;
    // The font text is printed in now (its size may differ from fontSize(): see
    // fonts::asPrinted).
    QFont currentFont() const { return image_.printedFont(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What the image asks of the surface.
    QSize logicalSize() const override { return innerSize(); }
    double pixelRatio() override;
    bool drawingChanged() override;
    // Asks Qt for the window's next frame, once between two frames.
    void askForFrame();
    // Hands what changed since the last paint to Qt, to be painted with the window's next
    // frame.
    void flushChanges();
    // While the surface is hidden: its image kept compressed, or dropped when there is
    // nothing to show again; made whole again when next needed.
    void releaseWhenHidden();
    void keepCompactly();
    void textChanged();
    // The page of text printed since the last clear, printed again in the face in use now.
    void printAgain();
    void announceText();

    bool autoRedraw_ = true;
    int borderWidth_;
    int foreColor_ = 0;
    ShapeLayer shapes_;
    SurfaceImage image_;
    PrintedText printed_;
    bool releasePending_ = false;
    bool reprintAsked_ = false; // in another face, once the change of face is over
    bool updateAsked_ = false;
    double ratio_ = 1.0;
    bool ratioKnown_ = false;
    bool announcing_ = false; // a change of the text waits to be announced
    QString announced_;       // the text as screen readers last heard of it
};
