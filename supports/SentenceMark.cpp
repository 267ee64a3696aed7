#include "supports/SentenceMark.h"

#include "platform/accessibility/AccessibleOutline.h"
#include "platform/controls/PictureSurface.h"
#include "platform/design/ThemeColours.h"
#include "supports/ReadingMarker.h"

#include <QAccessibleInterface>
#include <QPainter>
#include <QWidget>

namespace {

// The frame itself: a widget of the marker's colour, cut to the frame's shape.
class Frame final : public QWidget {
public:
    explicit Frame(QWidget& window) : QWidget(&window) {
        setObjectName(QStringLiteral("sentenceMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), screenMarker(theme_colours::currentColours()));
    }
};

// The region `inner` grown by `by` pixels on every side.
QRegion grown(const QRegion& inner, int by) {
    QRegion outer;
    for (const QRect& r : inner)
        outer += r.adjusted(-by, -by, by, by);
    return outer;
}

} // namespace

SentenceMark::~SentenceMark() {
    delete frame_.data();
}

QRegion SentenceMark::placesOf(const std::vector<ShownLine>& lines, QWidget** window) {
    QRegion places;
    *window = nullptr;
    for (const ShownLine& line : lines) {
        QAccessibleInterface* item = accessible_outline::interfaceFor(line.key);
        auto* widget = item ? qobject_cast<QWidget*>(item->object()) : nullptr;
        if (!widget || !widget->isVisible())
            continue;
        if (!*window)
            *window = widget->window();
        if (widget->window() != *window)
            continue;
        const auto* surface = qobject_cast<const PictureSurface*>(widget);
        const QRect rect = surface && line.line >= 0
                               ? surface->printedLineRect(std::size_t(line.line))
                               : widget->rect();
        if (!rect.isEmpty())
            places += QRect(widget->mapTo(*window, rect.topLeft()), rect.size());
    }
    return places;
}

void SentenceMark::show(const std::vector<ShownLine>& lines) {
    QWidget* window = nullptr;
    framed_ = placesOf(lines, &window);
    // Where the frame stood is painted again a pixel wider all round: at a fractional pixel
    // ratio (a page's) what Qt paints again of a moved or hidden child may leave out the device
    // pixels its edges only partly covered.
    if (frame_ && frame_->isVisible())
        frame_->parentWidget()->update(frame_->geometry().adjusted(-1, -1, 1, 1));
    if (framed_.isEmpty()) {
        if (frame_)
            frame_->hide();
        return;
    }
    if (frame_ && frame_->parentWidget() != window)
        delete frame_.data();
    if (!frame_)
        frame_ = new Frame(*window);
    const QRegion inside = grown(framed_, gap);
    const QRegion ring = grown(framed_, gap + thickness) - inside;
    const QRect bounds = ring.boundingRect();
    frame_->setGeometry(bounds);
    frame_->setMask(ring.translated(-bounds.topLeft()));
    frame_->raise();
    frame_->show();
    frame_->update();
}

QWidget* SentenceMark::window() const {
    return frame_ && frame_->isVisible() ? frame_->parentWidget() : nullptr;
}
