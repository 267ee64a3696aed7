#include "platform/text/CharacterPictures.h"

#include "platform/drawing/FastRounding.h"

#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

// The most pictures kept for one font: a few characters in a few colours at a few fractions
// are what labels show; past this the pictures are made again as they are needed.
constexpr std::size_t mostCells = 4096;

// The bounding box of the pixels not of the background, or an empty one.
QRect inkOf(const QImage& image, QRgb background) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == background)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

std::size_t CharacterPictures::KeyHash::operator()(const Key& k) const {
    std::size_t h = k.character;
    h = h * 1000003u ^ static_cast<std::uint16_t>(k.x);
    h = h * 1000003u ^ static_cast<std::uint16_t>(k.y);
    h = h * 1000003u ^ k.pen;
    h = h * 1000003u ^ k.background;
    return h * 1000003u ^ static_cast<std::size_t>(k.format);
}

const CharacterPictures::Cell* CharacterPictures::cell(char16_t key, const QGlyphRun& glyphs,
                                                       QPointF fraction, QRgb pen, QRgb background,
                                                       QImage::Format format) {
    const double x = fraction.x() * 1024, y = fraction.y() * 1024;
    if (x != fast_rounding::floor(x) || y != fast_rounding::floor(y) || x < 0 || x >= 1024 ||
        y < 0 || y >= 1024)
        return nullptr;
    const Key wanted{
        key, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), pen, background, format};
    const auto known = cells_.find(wanted);
    if (known != cells_.end())
        return &known->second;
    if (cells_.size() >= mostCells)
        cells_.clear();

    // Drawn by Qt as it draws the line, at the same fraction of a pixel, with room all round
    // for ink past the glyphs' boxes.
    QRectF bounds;
    const QRawFont font = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    for (qsizetype k = 0; k < indexes.size(); ++k)
        bounds |= font.boundingRect(indexes[k]).translated(positions[k]);
    const int pad = 4;
    const QPoint corner(static_cast<int>(std::floor(bounds.left())) - pad,
                        static_cast<int>(std::floor(bounds.top())) - pad);
    const QSize size(static_cast<int>(std::ceil(bounds.right())) + pad + 1 - corner.x(),
                     static_cast<int>(std::ceil(bounds.bottom())) + pad + 1 - corner.y());
    QImage picture(size, format);
    picture.fill(background);
    {
        QPainter painter(&picture);
        painter.setPen(QColor::fromRgb(pen));
        painter.drawGlyphRun(fraction - QPointF(corner), glyphs);
    }
    Cell made;
    const QRect ink = inkOf(picture, background);
    if (!ink.isEmpty()) {
        made.ink = picture.copy(ink);
        made.offset = ink.topLeft() + corner;
        made.bits = made.ink.constBits();
        made.bytesPerLine = made.ink.bytesPerLine();
        made.size = made.ink.size();
    }
    return &cells_.emplace(wanted, std::move(made)).first->second;
}
