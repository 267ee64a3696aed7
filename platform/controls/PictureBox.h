#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

// A borderless box holding a fixed picture (an SVG from the resources), drawn from the box's
// top-left corner at `pictureSize` logical pixels, aspect ratio kept, cut at the box's edges.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, const QRectF& designRect,
               const QString& resource, const QSizeF& pictureSize, const QColor& background);
    // The picture at its own size (the SVG's default size), never stretched to the box.
    PictureBox(QWidget* parent, const QString& name, const QRectF& designRect,
               const QString& resource, const QColor& background);

    QString resource() const { return resource_; }
    QSizeF pictureSize() const { return pictureSize_; }
    // The colour under the picture itself, for pictures meant as black on white; the box's
    // background then shows only beside and below it. Unset, the picture is transparent.
    void setPaper(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSizeF pictureSize_;
    QColor background_;
    QColor paper_;
};
