#include "platform/text/CharacterLayouts.h"

#include "platform/drawing/FastRounding.h"
#include "platform/drawing/PaintTarget.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Whether a character is laid out the same alone and among others in a left-to-right line:
// not a mark that joins the character before it, not a letter of a right-to-left script or
// a mark of direction, not a control, tab or line break, not half of a surrogate pair.
bool standsAlone(QChar c) {
    if (c.isMark() || c.isSurrogate() || c.category() == QChar::Other_Control ||
        c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
        c.category() == QChar::Separator_Paragraph)
        return false;
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDF:
    case QChar::DirPDI:
        return false;
    default:
        return true;
    }
}

// Ink reaches past the box the font reports for it by antialiasing and hinting; two pixels
// either side cover that at every scale.
constexpr double inkSlack = 2.0;

} // namespace

CharacterLayouts::CharacterLayouts(const QFont& font) : font_(font) {
    const QFontMetricsF metrics(font_);
    ascent_ = metrics.ascent();
    height_ = metrics.height();
    wholeHeight_ = QFontMetrics(font_).height();
}

const CharacterLayouts::Character& CharacterLayouts::character(QChar c) {
    const auto known = characters_.find(c.unicode());
    if (known != characters_.end())
        return known->second;
    Character made;
    made.key = c.unicode();
    made.layout = std::make_unique<QTextLayout>(QString(c), font_);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces); // a blank is as wide alone
    made.layout->setTextOption(option);
    made.layout->setCacheEnabled(true);
    made.layout->beginLayout();
    const QTextLine line = made.layout->createLine();
    made.layout->endLayout();
    made.advance = line.horizontalAdvance();
    // A face standing in for a missing glyph may have another ascent or height, which would
    // move the whole line.
    made.alone = standsAlone(c) && line.ascent() == ascent_ && line.height() == height_;
    made.ink = QFontMetricsF(font_).boundingRect(c).translated(0, ascent_);
    made.reach = made.ink.adjusted(-inkSlack, -inkSlack, inkSlack, inkSlack);
    QList<QGlyphRun> runs = made.layout->glyphRuns();
    if (runs.size() == 1)
        made.glyphs = std::move(runs.front());
    else if (runs.isEmpty())
        made.glyphs = QGlyphRun(); // a blank: nothing to draw
    made.blank = made.glyphs && made.glyphs->glyphIndexes().isEmpty();
    return characters_.emplace(c.unicode(), std::move(made)).first->second;
}

double CharacterLayouts::advance(QChar c) {
    return character(c).advance;
}

bool CharacterLayouts::layOut(QStringView text, Line& line) {
    line.characters.clear();
    line.width = 0;
    for (const QChar c : text) {
        const Character& known = character(c);
        if (!known.alone)
            return false;
        line.characters.push_back({&known, line.width});
        line.width += known.advance;
    }
    return true;
}

namespace {

// The whole pixels a rectangle touches, as QRectF::toAlignedRect gives them.
QRect alignedRect(const QRectF& r) {
    const auto left = static_cast<int>(fast_rounding::floor(r.left()));
    const auto top = static_cast<int>(fast_rounding::floor(r.top()));
    return {left, top, static_cast<int>(fast_rounding::ceil(r.right())) - left,
            static_cast<int>(fast_rounding::ceil(r.bottom())) - top};
}

// Copies what of a character's picture, its top-left at `at`, lies in `area` onto pixels.
void copyParts(uchar* bits, qsizetype stride, const QRect& bounds,
               const CharacterPictures::Cell& cell, QPoint at, const QRect& area) {
    const QRect copied = QRect(at, cell.size).intersected(area).intersected(bounds);
    if (copied.isEmpty())
        return;
    const auto rowBytes = static_cast<std::size_t>(copied.width()) * 4;
    const QPoint from = copied.topLeft() - at;
    for (int row = 0; row < copied.height(); ++row)
        std::memcpy(bits + (copied.top() + row) * stride + copied.left() * 4,
                    cell.bits + (from.y() + row) * cell.bytesPerLine + from.x() * 4, rowBytes);
}

void copyParts(uchar* bits, qsizetype stride, const QRect& bounds,
               const CharacterPictures::Cell& cell, QPoint at, const QRegion& area) {
    for (const QRect& part : area)
        copyParts(bits, stride, bounds, cell, at, part);
}

// Whether a character's ink may reach into `area` when it is placed at `at`.
bool reaches(const CharacterLayouts::Character& character, QPointF at, const QRegion& area) {
    return area.intersects(alignedRect(character.reach.translated(at)));
}

} // namespace

bool CharacterLayouts::copyCells(const PaintTarget& target, QPointF origin, const Line& line,
                                 QRgb pen, QRgb background) const {
    // Pictures of characters hold device pixels at one a logical pixel, placed at whole pixels.
    const QPoint offset = target.origin.toPoint();
    if (target.ratio != 1.0 || QPointF(offset) != target.origin)
        return false;
    return copyCellsOver(*target.image, origin + QPointF(offset), line, target.clip, pen,
                         background);
}

bool CharacterLayouts::copyCellsOver(QImage& target, QPointF origin, const Line& line,
                                     const QRegion& area, QRgb pen, QRgb background) const {
    // Each character whose ink may reach into the area, as Qt would draw them; the pictures
    // may stand side by side only where no two characters' ink meets.
    copies_.clear();
    int inkedUpTo = std::numeric_limits<int>::min();
    for (const Line::Placed& placed : line.characters) {
        const Character& character = *placed.character;
        const QPointF at(origin.x() + placed.x, origin.y());
        if (!reaches(character, at, area))
            continue;
        if (!character.glyphs)
            return false;
        if (character.blank)
            continue;
        const QPoint whole(static_cast<int>(fast_rounding::floor(at.x())),
                           static_cast<int>(fast_rounding::floor(at.y())));
        const CharacterPictures::Cell* cell =
            cells_.cell(character.key, *character.glyphs, at - QPointF(whole), pen, background,
                        target.format());
        if (!cell)
            return false;
        if (!cell->bits)
            continue;
        const QPoint inkAt = whole + cell->offset;
        if (inkAt.x() <= inkedUpTo)
            return false;
        inkedUpTo = inkAt.x() + cell->size.width() - 1;
        copies_.emplace_back(cell, inkAt);
    }
    if (copies_.empty())
        return true;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const QRect bounds(QPoint(0, 0), target.size());
    for (const auto& [cell, at] : copies_)
        copyParts(bits, stride, bounds, *cell, at, area);
    copied_ += copies_.size();
    return true;
}

void CharacterLayouts::draw(QPainter& painter, QPointF origin, const Line& line,
                            const QRegion& area, const QColor& background) const {
    if (background.isValid() && background.alpha() == 255) {
        const QBrush& pen = painter.pen().brush();
        const std::optional<PaintTarget> target = paintTargetOf(painter, area);
        if (target && pen.style() == Qt::SolidPattern && pen.color().alpha() == 255 &&
            copyCells(*target, origin, line, pen.color().rgb(), background.rgb()))
            return;
    }
    // The glyphs of neighbouring characters in one face go to the painter together, where
    // device pixels are logical ones: scaled, Qt places glyphs drawn so otherwise than a
    // layout's.
    const QTransform& device = painter.deviceTransform();
    const bool asGlyphs = device.type() <= QTransform::TxTranslate &&
                          device.dx() == std::round(device.dx()) &&
                          device.dy() == std::round(device.dy());
    QGlyphRun run;
    const auto drawRun = [&] {
        if (!glyphIndexes_.empty()) {
            run.setGlyphIndexes(glyphIndexes_);
            run.setPositions(glyphPositions_);
            painter.drawGlyphRun(origin, run);
        }
        glyphIndexes_.clear();
        glyphPositions_.clear();
    };
    for (const Line::Placed& placed : line.characters) {
        const Character& character = *placed.character;
        const QPointF at(origin.x() + placed.x, origin.y());
        if (!reaches(character, at, area))
            continue;
        if (!asGlyphs || !character.glyphs) {
            drawRun();
            character.layout->draw(&painter, at);
            continue;
        }
        const QGlyphRun& glyphs = *character.glyphs;
        if (glyphs.glyphIndexes().isEmpty())
            continue;
        if (!glyphIndexes_.empty() && glyphs.rawFont() != run.rawFont())
            drawRun();
        if (glyphIndexes_.empty())
            run.setRawFont(glyphs.rawFont());
        const QList<quint32> indexes = glyphs.glyphIndexes();
        const QList<QPointF> positions = glyphs.positions();
        for (qsizetype k = 0; k < indexes.size(); ++k) {
            glyphIndexes_.push_back(indexes[k]);
            glyphPositions_.push_back(positions[k] + QPointF(placed.x, 0));
        }
    }
    drawRun();
}
