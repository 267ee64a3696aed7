#include "platform/controls/PictureSurface.h"

#include "platform/controls/Placement.h"
#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"
#include "platform/drawing/OpaqueImageCopy.h"
#include "platform/drawing/PaintTarget.h"

#include <QAccessible>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

PictureSurface::PictureSurface(QWidget* parent, const QString& name, const QRectF& designRect)
    : QWidget(parent), borderWidth_(sunkenBorderWidth), image_(*this, fonts::defaultFont()) {
    setObjectName(name);
    placeInTwips(*this, designRect);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.setBackColor(theme_colours::shown(Qt::white));
    theme_colours::onChange(*this, [this](const theme_colours::Colours& before) {
        if (image_.followTheme(before))
            update();
    });
    // What changed is handed to Qt when the window is about to paint.
    if (parent)
        window()->installEventFilter(this);
}

PictureSurface::~PictureSurface() = default;

void PictureSurface::setBackColor(const QColor& colour) {
    image_.setBackColor(theme_colours::shown(colour));
    update();
}

void PictureSurface::setBorder(bool sunken) {
    borderWidth_ = sunken ? sunkenBorderWidth : 0;
    image_.discard();
    update();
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

double PictureSurface::pixelRatio() {
    // The screen's pixel ratio, looked up at each frame, paint, show and move to another
    // screen: asking the window system for it costs more than a drawing operation (in a page,
    // a call into the browser), and a drawing makes thousands between two frames.
    if (!ratioKnown_) {
        ratio_ = devicePixelRatioF();
        ratioKnown_ = true;
    }
    return ratio_;
}

bool PictureSurface::drawingChanged() {
    // A hidden surface is painted in full when it is shown.
    if (!isVisible()) {
        releaseWhenHidden();
        return false;
    }
    askForFrame();
    return true;
}

void PictureSurface::releaseWhenHidden() {
    if (releasePending_ || isVisible())
        return;
    releasePending_ = true;
    QTimer::singleShot(0, this, &PictureSurface::keepCompactly);
}

void PictureSurface::keepCompactly() {
    releasePending_ = false;
    if (isVisible())
        return;
    image_.putAway(autoRedraw_);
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
    updateAsked_ = false;
    const QRegion region = image_.takeChanges();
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
        image_.setFont(fonts::refreshed(image_.font()));
        if (image_.onlyPrinted() && !printed_.lines().empty() && !reprintAsked_) {
            reprintAsked_ = true;
            QTimer::singleShot(0, this, &PictureSurface::printAgain);
        }
    }
    return QWidget::event(event);
}

void PictureSurface::cls() {
    image_.clear();
    // A surface that had printed nothing reads the same after the clear.
    if (printed_.clear())
        textChanged();
}

void PictureSurface::print(const QString& text) {
    if (!printed_.print(text, foreColor_, image_.font().pointSizeF()))
        return;
    textChanged();
    printed_.place(image_.print(text, foreColor_).translated(innerOrigin()));
}

void PictureSurface::printLine(const QString& text) {
    print(text);
    textChanged(); // a blank line counts too
    printed_.endLine();
    image_.newLine();
}

void PictureSurface::paintEvent(QPaintEvent* event) {
    // The window's image is painted at the ratio Qt found for it: taken from there, it is not
    // asked of the window system once more (in a page, of the browser). Painted elsewhere (a
    // picture of the window), the surface asks its screen.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    QBackingStore* store = window()->backingStore();
    ratioKnown_ = store && device && device == store->paintDevice();
    if (ratioKnown_)
        ratio_ = device->devicePixelRatioF();
    const QImage& drawing = image_.current();
    // Qt clips the painting to what is to be painted again: usually a part of the drawing,
    // never the border unless the border itself is to be painted. The image's device pixels
    // are copied one to one, at every scale; with nothing else to paint, straight into the
    // image Qt paints the window into, without opening a painter at every frame.
    const QRect inner(innerOrigin(), innerSize());
    const bool borderPainted = borderWidth_ > 0 && !inner.contains(event->rect());
    if (!borderPainted && shapes_.empty())
        if (const std::optional<PaintTarget> target = paintTargetOf(device, offset))
            if (copyOpaqueImageParts(*target, innerOrigin(), drawing))
                return;
    QPainter p(this);
    if (!copyOpaqueImageParts(p, innerOrigin(), drawing, event->region()))
        p.drawImage(innerOrigin(), drawing);
    shapes_.paint(p, innerOrigin());
    if (borderPainted)
        paintSunkenBorder(p, rect());
}

void PictureSurface::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!autoRedraw_) {
        // Nothing is kept of the drawing: the next show finds the surface blank.
        image_.wipe();
        printed_.clear();
    }
    // While hidden, the drawing is kept in a compact form, or not at all if it need not be.
    releaseWhenHidden();
}

// The lines as they were printed, each run in its colour and size, from the top-left corner:
// what a page of text shows, drawn in the face in use now. A drawing is left as it is.
void PictureSurface::printAgain() {
    reprintAsked_ = false;
    if (!image_.onlyPrinted() || printed_.lines().empty())
        return;
    const std::vector<PrintedLine> lines = printed_.lines();
    const bool lastOpen = printed_.lineOpen();
    const int colour = foreColor_;
    const double size = image_.font().pointSizeF();
    cls();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty())
            print(QString()); // a blank line
        for (const PrintedRun& run : lines[n]) {
            foreColor_ = run.colour;
            image_.setFontSize(run.fontSize);
            print(run.text);
        }
        if (n + 1 < lines.size() || !lastOpen)
            printLine();
    }
    foreColor_ = colour;
    image_.setFontSize(size);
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
