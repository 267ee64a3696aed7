#include "platform/Controls.h"

#include "platform/FixedPicture.h"
#include "platform/PictureSurface.h"
#include "platform/Shapes.h"
#include "platform/ThemeColours.h"
#include "platform/ThemedPicture.h"
#include "platform/Twips.h"

#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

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
    // The label keeps the size it was placed at: a new text then asks its container for no
    // new layout, which QLabel would post at every change.
    setFixedSize(size());
    // The changes are handed to Qt when the window is about to paint.
    if (parent)
        window()->installEventFilter(this);
}

namespace {

// How many characters two texts have the same from their beginning.
qsizetype samePrefix(const QString& a, const QString& b) {
    qsizetype same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    return same;
}

} // namespace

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
        // Asks for the next frame with a pixel that is repainted then anyway: where the new
        // text first differs from the painted one. A pixel elsewhere would be painted and
        // sent to the display as a piece of its own at every frame.
        const QRect area = contentsRect();
        CharacterLayouts& known = characters();
        const double x = textStart(advance(known, caption, 0, caption.size())) +
                         advance(known, caption, 0, samePrefix(caption, painted_));
        update(QRect(std::clamp(static_cast<int>(x), area.left(), area.right()), area.top(), 1, 1));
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
    const QString& now = text();
    const QRect area = contentsRect();
    const qsizetype first = samePrefix(now, painted_);
    qsizetype lastNow = now.size(), lastPainted = painted_.size();
    while (lastNow > first && lastPainted > first &&
           now[lastNow - 1] == painted_[lastPainted - 1]) {
        --lastNow;
        --lastPainted;
    }
    CharacterLayouts& known = characters();
    // The width of the text now, and where its changed part begins and ends, in one pass.
    double widthNow = 0, toFirst = 0, toLast = 0;
    for (qsizetype i = 0; i <= now.size(); ++i) {
        if (i == first)
            toFirst = widthNow;
        if (i == lastNow)
            toLast = widthNow;
        if (i < now.size())
            widthNow += known.advance(now[i]);
    }
    const double widthPainted = advance(known, painted_, 0, painted_.size());
    painted_ = now;
    // Centred text moves as a whole when its width changes; left-aligned text keeps its
    // beginning, and an unchanged width keeps every unchanged character in place.
    if (!leftAligned() && widthNow != widthPainted)
        return area;
    if (first >= lastNow && first >= lastPainted)
        return {};
    const double left = textStart(widthNow) + toFirst;
    const double right = leftAligned() ? std::max(textStart(widthNow) + widthNow,
                                                  textStart(widthPainted) + widthPainted)
                                       : textStart(widthNow) + toLast;
    // Glyphs reach a little past their advance; a few pixels either side cover that, and
    // the rounding of where the text starts.
    const double margin = known.wholeHeight() / 4.0 + 2;
    return QRectF(left - margin, area.top(), right - left + 2 * margin, area.height())
               .toAlignedRect() &
           area;
}

bool Label::leftAligned() const {
    return (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}

double Label::textStart(double width) const {
    const QRect area = contentsRect();
    return area.left() + (leftAligned() ? 0.0 : (area.width() - width) / 2);
}

double Label::advance(CharacterLayouts& known, const QString& text, qsizetype from, qsizetype to) {
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += known.advance(text[i]);
    return sum;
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
    if (!known.layOut(caption, line_))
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

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange)
        checkedStyle_ = nullptr; // a new style may come where the old one was
    if (event->type() == QEvent::FontChange)
        characters_.reset(); // the same font may be drawn with another face now
    QLabel::changeEvent(event);
}

void Label::paintEvent(QPaintEvent* event) {
    // Only a paint of all the text shows the new text; after a part of it (a window system's
    // expose, a picture of a corner) the change is still to be repainted at the next frame.
    if ((QRegion(contentsRect()) - event->region()).isEmpty()) {
        painted_ = text();
        changed_ = false;
    }
    if (const std::optional<QPointF> origin = lineOrigin()) {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        // The area was filled with the background before this paint.
        const QBrush& fill = palette().brush(backgroundRole());
        const bool filled = autoFillBackground() && fill.style() == Qt::SolidPattern;
        characters_->draw(painter, *origin, line_, event->region(),
                          filled ? fill.color() : QColor());
    } else {
        QLabel::paintEvent(event);
    }
    if (border_ && !contentsRect().contains(event->rect())) {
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
    : PictureBox(parent, name, designRect, resource, fixed_picture::defaultSize(resource),
                 background) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme_colours::shown(background_));
    QSizeF size = fixed_picture::defaultSize(resource_);
    if (size.isEmpty())
        return;
    size.scale(pictureSize_, Qt::KeepAspectRatio);
    painter.setClipRect(rect());
    if (paper_.isValid())
        painter.fillRect(QRectF(QPointF(0, 0), size), theme_colours::shown(paper_));
    themed_picture::render(painter, resource_, QRectF(QPointF(0, 0), size));
}

void PictureBox::setPaper(const QColor& colour) {
    paper_ = colour;
    update();
}
