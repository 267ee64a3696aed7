#pragma once

#include <QGlyphRun>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

// Pictures of single characters as Qt draws them on a solid background, made once and copied
// after. A label that shows a changing number blends the same few glyphs onto the same
// background at every frame of a run; a copy of the finished pixels costs a small part of
// that. A picture holds only the pixels the glyphs change (their ink), so pictures of
// characters whose ink does not meet can be copied side by side with the same pixels as the
// whole line drawn by Qt.
class CharacterPictures {
public:
    struct Cell {
        QImage ink;    // the changed pixels' bounding box, on the background; null for none
        QPoint offset; // of its top-left from the device pixel the glyphs' origin falls in
        // The ink's pixels, for copies that need nothing else of the image.
        const uchar* bits = nullptr;
        qsizetype bytesPerLine = 0;
        QSize size;
    };

    // The picture of `glyphs` (the glyphs of the character `key`, which names them in this
    // font) drawn with their origin at `fraction` of a device pixel (each coordinate in
    // [0, 1)) in `pen` on `background`, in the given 32-bit opaque format; nullptr for a
    // fraction that is not a whole number of 1/1024 of a pixel (text is placed in 1/64ths).
    const Cell* cell(char16_t key, const QGlyphRun& glyphs, QPointF fraction, QRgb pen,
                     QRgb background, QImage::Format format);

private:
    struct Key {
        char16_t character;
        std::int16_t x, y; // the fraction, in 1/1024 of a pixel
        QRgb pen, background;
        QImage::Format format;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    std::unordered_map<Key, Cell, KeyHash> cells_;
};
