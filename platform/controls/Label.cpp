#include "platform/controls/Label.h"

#include "platform/controls/Placement.h"
#include "platform/controls/Shapes.h"
#include "platform/design/ThemeColours.h"
#include "platform/drawing/OpaqueImageCopy.h"
#include "platform/drawing/PaintTarget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Label::Label(QWidget* parent, const QString& name, const QString& caption, const QRectF& designRect)
    : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setIndent(0);
    setMargin(0);
    setAutoFillBackground(true);
    fillOwnBackground();
    placeInTwips(*this, designRect);
    // The label keeps the size it was placed at: a new text then asks its container for no
    // new layout, which QLabel would post at every change.
    setFixedSize(size());
    // The changes are handed to Qt when the window is about to paint.
    if (parent)
        window()->installEventFilter(this);
}

void Label::setCaption(const QString& caption) {
    if (caption == text())
        return;
    if (!isVisible()) {
        setText(caption);
        return;
    }
    // QLabel would repaint all of itself; what changed is worked out once, before the frame.
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(caption);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    if (!changed_) {
        changed_ = true;
        // Asks for the next frame with a pixel that is repainted then anyway.
        update(lineChange().firstChangedPixel(painted_, caption));
    }
}

bool Label::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && watched == window() && changed_)
        repaintChanges();
    return QLabel::eventFilter(watched, event);
}

void Label::repaintChanges() {
    const QRect area = takeChangedArea();
    if (!area.isEmpty())
        update(area);
}

QRect Label::takeChangedArea() {
    changed_ = false;
    const bool byCharacter = lineOrigin().has_value();
    const QRect area =
        lineChange().changedArea(painted_, text(), byCharacter && paintedByCharacter_);
    painted_ = text();
    paintedByCharacter_ = byCharacter;
    return area;
}

LineChange Label::lineChange() {
    return LineChange(characters(), contentsRect(),
                      (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft);
}

CharacterLayouts& Label::characters() {
    // The font as it is drawn on this label's screen: the label's font at the screen's
    // resolution. Asked several times a frame, it is compared by the font it came from (a
    // shared copy compares at once) instead of being made anew.
    const int dpi = logicalDpiY();
    if (!characters_ || charactersDpi_ != dpi || charactersFrom_ != font()) {
        charactersFrom_ = font();
        charactersDpi_ = dpi;
        characters_.emplace(QFont(charactersFrom_, this));
        ++charactersMade_;
    }
    return *characters_;
}

bool Label::styleDrawsPlainText() {
    // The style's name is a new string at every call; the answer is kept for the style.
    const QStyle* current = style();
    if (current != checkedStyle_) {
        checkedStyle_ = current;
        const QString name = current->name();
        plainTextStyle_ = name == QLatin1String("fusion") || name == QLatin1String("windows");
    }
    return plainTextStyle_;
}

std::optional<QPointF> Label::lineOrigin() {
    // What QLabel draws for one line of plain, left-to-right text through the styles whose
    // text is Qt's text, with no frame of its own, margin or indent; anything else is QLabel's.
    // (A text read right to left has characters that are never laid out alone.)
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    const QString& caption = text();
    if (textFormat() != Qt::PlainText || wordWrap() || frameShape() != QFrame::NoFrame ||
        margin() != 0 || indent() > 0 || !isEnabled() || buddy() ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) ||
        (alignment() & Qt::AlignVertical_Mask) != Qt::AlignTop ||
        (horizontal != Qt::AlignLeft && horizontal != Qt::AlignHCenter) || !styleDrawsPlainText())
        return std::nullopt;
    CharacterLayouts& known = characters();
    // A frame asks for the line twice, for what changed and for the paint: laid out once.
    if (laidOutFor_ != charactersMade_ || laidOut_ != caption) {
        laidOutFor_ = charactersMade_;
        laidOut_ = caption;
        laidOutWhole_ = known.layOut(caption, line_);
    }
    if (!laidOutWhole_)
        return std::nullopt;
    const QRectF area = contentsRect();
    const double left =
        area.left() + (horizontal == Qt::AlignHCenter ? (area.width() - line_.width) / 2 : 0.0);
    // Qt cuts a line that does not fit to the label; such lines are QLabel's.
    if (!area.contains(QRectF(left, area.top(), line_.width, known.height())))
        return std::nullopt;
    return QPointF(left, area.top());
}

void Label::setForeColor(const QColor& colour) {
    theme_colours::setDesignColour(*this, QPalette::WindowText, colour);
}

void Label::setBackColor(const QColor& colour) {
    theme_colours::setDesignColour(*this, QPalette::Window, colour);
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

void Label::fillOwnBackground() {
    // Qt would fill the background with a painter of its own before each paint; the label's
    // one painter fills it instead, where it is filled with a colour that hides everything
    // behind it (decided again when shown: a screen may have the label show what is behind).
    setAttribute(Qt::WA_OpaquePaintEvent,
                 autoFillBackground() && palette().brush(backgroundRole()).isOpaque());
}

void Label::showEvent(QShowEvent* event) {
    fillOwnBackground();
    QLabel::showEvent(event);
}

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        fillOwnBackground();
    if (event->type() == QEvent::StyleChange)
        checkedStyle_ = nullptr; // a new style may come where the old one was
    if (event->type() == QEvent::FontChange)
        characters_.reset(); // the same font may be drawn with another face now
    QLabel::changeEvent(event);
}

void Label::paintEvent(QPaintEvent* event) {
    // Only a paint of all the text shows the new text; after a part of it (a window system's
    // expose, a picture of a corner) the change is still to be repainted at the next frame.
    const QRect contents = contentsRect();
    const QRegion& painted = event->region();
    const bool whole = painted.rectCount() == 1 ? painted.boundingRect().contains(contents)
                                                : (QRegion(contents) - painted).isEmpty();
    const std::optional<QPointF> origin = lineOrigin();
    if (whole) {
        painted_ = text();
        paintedByCharacter_ = origin.has_value();
        changed_ = false;
    }
    const QBrush& fill = palette().brush(backgroundRole());
    const auto fillBackground = [&](QPainter& painter) {
        if (testAttribute(Qt::WA_OpaquePaintEvent))
            for (const QRect& part : event->region())
                painter.fillRect(part, fill);
    };
    const bool borderPainted = border_ && !contents.contains(event->rect());
    if (origin) {
        QStyleOption option;
        option.initFrom(this);
        const QBrush& pen = option.palette.brush(foregroundRole());
        const bool filled = autoFillBackground() && fill.style() == Qt::SolidPattern;
        // A text on its own opaque colour, painted into the image Qt paints the window into,
        // is copied there character by character without opening a painter at every frame.
        if (filled && !borderPainted && testAttribute(Qt::WA_OpaquePaintEvent) &&
            fill.color().alpha() == 255 && pen.style() == Qt::SolidPattern &&
            pen.color().alpha() == 255) {
            QPoint offset;
            const std::optional<PaintTarget> target = paintTargetOf(redirected(&offset), offset);
            if (target && target->ratio == 1.0) {
                fillOpaque(*target, fill.color().rgb());
                if (characters_->copyCells(*target, *origin, line_, pen.color().rgb(),
                                           fill.color().rgb()))
                    return;
            }
        }
        QPainter painter(this);
        fillBackground(painter);
        painter.setPen(QPen(pen, painter.pen().widthF()));
        characters_->draw(painter, *origin, line_, event->region(),
                          filled ? fill.color() : QColor());
    } else {
        {
            QPainter painter(this);
            fillBackground(painter);
        }
        QLabel::paintEvent(event);
    }
    if (borderPainted) {
        QPainter painter(this);
        paintSunkenBorder(painter, rect());
    }
}
