#pragma once

#include "platform/Shapes.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <vector>

// A text run as it was printed, for reading a surface back without reading pixels.
struct PrintedRun {
    QString text;
    int colour = 0;      // colour number
    double fontSize = 0; // points
    bool operator==(const PrintedRun&) const = default;
};
using PrintedLine = std::vector<PrintedRun>;

// The picture box: a surface that owns an image it draws text and figures into, and paints
// that image. Coordinates are twips from the top-left of the area inside the border, or the
// user units of a scale fixed at design time. The print position and the current drawing
// position are one point.
//
// A surface that keeps its drawing (the default) shows it again after being hidden; one that
// does not is blank when its screen is shown again. A dialog over a shown screen erases
// neither.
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
    // Where the inner area begins, in the widget's logical pixels.
    QPoint innerOrigin() const { return {borderWidth_, borderWidth_}; }
    QSize innerSize() const;
    QFont currentFont() const { return font_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPainter& painter();
    void endPainting() const;
    QPointF toPixels(QPointF user) const;
    int dotSide() const; // in device pixels
    QRectF dotAt(QPointF pixels) const;
    void ensureImageRatio();
    void wipe();
    void changed();
    void textChanged();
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
    mutable std::unique_ptr<QPainter> painter_; // kept open between operations
    std::vector<PrintedLine> printed_;
    bool lineOpen_ = false;
    bool repaintPending_ = false;
    bool announcing_ = false; // a change of the text waits to be announced
    QString announced_;       // the text as screen readers last heard of it
};
