#include "platform/Controls.h"

#include "platform/PictureSurface.h"
#include "platform/Shapes.h"
#include "platform/Twips.h"

#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

void placeInTwips(QWidget& control, const QRectF& designRect) {
    QPoint origin;
    if (auto* surface = qobject_cast<PictureSurface*>(control.parentWidget()))
        origin = surface->innerOrigin();
    const QRect r =
        twips::rect(designRect.x(), designRect.y(), designRect.width(), designRect.height());
    control.setGeometry(r.translated(origin));
}

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption,
                             const QRectF& designRect, bool enabled)
    : QPushButton(caption, parent) {
    setObjectName(name);
    placeInTwips(*this, designRect);
    setEnabled(enabled);
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::onClick(std::function<void()> handler) {
    connect(this, &QPushButton::clicked, this, [h = std::move(handler)] { h(); });
}

Label::Label(QWidget* parent, const QString& name, const QString& caption, const QRectF& designRect)
    : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setIndent(0);
    setMargin(0);
    setAutoFillBackground(true);
    placeInTwips(*this, designRect);
}

void Label::setForeColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void Label::setBackColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void Label::setCentred(bool centred) {
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
}

void Label::setBorder(bool border) {
    border_ = border;
    const int m = border ? sunkenBorderWidth : 0;
    setContentsMargins(m, m, m, m);
    update();
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (border_) {
        QPainter painter(this);
        paintSunkenBorder(painter, rect());
    }
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRectF& designRect,
                       const QString& resource, const QSizeF& pictureSize, const QColor& background)
    : QWidget(parent), resource_(resource), pictureSize_(pictureSize), background_(background) {
    setObjectName(name);
    placeInTwips(*this, designRect);
    // The formula in plain words, kept beside the picture's source.
    QString textResource = resource;
    textResource.replace(QRegularExpression(QStringLiteral("\\.svg$")), QStringLiteral(".txt"));
    QFile words(textResource);
    if (words.open(QIODevice::ReadOnly))
        setAccessibleName(QString::fromUtf8(words.readAll()).trimmed());
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRectF& designRect,
                       const QString& resource, const QColor& background)
    : PictureBox(parent, name, designRect, resource, QSvgRenderer(resource).defaultSize(),
                 background) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    QSvgRenderer renderer(resource_);
    if (!renderer.isValid())
        return;
    QSizeF size = renderer.defaultSize();
    size.scale(pictureSize_, Qt::KeepAspectRatio);
    painter.setClipRect(rect());
    if (paper_.isValid())
        painter.fillRect(QRectF(QPointF(0, 0), size), paper_);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
}

void PictureBox::setPaper(const QColor& colour) {
    paper_ = colour;
    update();
}
