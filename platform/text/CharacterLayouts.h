#pragma once

#include "platform/text/CharacterPictures.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QRectF>
#include <QRegion>
#include <QStringView>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
struct PaintTarget;

// Single lines of plain text in one font, drawn character by character from Qt text layouts
// made once for each character, instead of a layout of every text anew. The program's faces
// neither kern nor join letters, so Qt lays out a line as its characters side by side; each
// character's layout, drawn where the line puts it, sets the same pixels as the line's. A
// character that might not keep to that (a mark, a right-to-left letter, a control, one from
// a face with other line metrics standing in for a missing glyph) leaves its whole line to
// Qt's own layout.
class CharacterLayouts {
public:
    struct Character;
    // A line laid out: its characters with their places from the line's start.
    struct Line {
        struct Placed {
            const Character* character;
            double x;
        };
        std::vector<Placed> characters;
        double width = 0;
    };

    explicit CharacterLayouts(const QFont& font);

    const QFont& font() const { return font_; }
    // The advance of a character, as Qt's layout of a line gives it.
    double advance(QChar c);
    // Where a character's ink may reach, from the top-left of the line it stands at the start
    // of.
    const QRectF& reach(QChar c) { return character(c).reach; }
    // The line, or false when it must go through Qt's layout as a whole.
    bool layOut(QStringView text, Line& line);
    // Draws a line laid out here with its top-left at `origin`, leaving out the characters
    // whose ink reaches nowhere into `area` (where nothing is painted anyway). `background`,
    // when valid, is the opaque colour `area` is filled with: the characters are then copied
    // from pictures of each on it (see CharacterPictures) where that sets the pixels Qt would.
    void draw(QPainter& painter, QPointF origin, const Line& line, const QRegion& area,
              const QColor& background = {}) const;
    // The characters of a line laid out here, its top-left at `origin`, copied onto what a
    // paint sets (see PaintTarget) as pictures of each in `pen` on `background` (both opaque),
    // over its parts filled with `background` beforehand; false, with nothing drawn, where
    // that would not set the same pixels as Qt.
    bool copyCells(const PaintTarget& target, QPointF origin, const Line& line, QRgb pen,
                   QRgb background) const;
    // The height of a line, and the same in whole pixels as QFontMetrics gives it.
    double height() const { return height_; }
    int wholeHeight() const { return wholeHeight_; }
    // How many characters have been copied from pictures so far (see draw).
    std::size_t charactersCopied() const { return copied_; }

    struct Character {
        std::unique_ptr<QTextLayout> layout;
        // The glyphs the layout draws, when it draws them in one run: drawn as glyphs, with
        // the neighbouring characters', without the layout's work at every draw.
        std::optional<QGlyphRun> glyphs;
        char16_t key = 0; // the character
        double advance = 0;
        QRectF ink;         // from the line's top-left
        QRectF reach;       // where the ink may reach, antialiased and hinted
        bool blank = false; // drawn with no glyph
        bool alone = false; // laid out alone exactly as within a line
    };

private:
    const Character& character(QChar c);
    // The characters of the line that reach into `area` copied onto `target` (opaque 32-bit
    // pixels, one a pixel of `origin` and `area`) as pictures of each in `pen` on
    // `background`, over `area` filled with `background` beforehand; false where that would
    // not set the pixels Qt sets, with nothing copied.
    bool copyCellsOver(QImage& target, QPointF origin, const Line& line, const QRegion& area,
                       QRgb pen, QRgb background) const;

    QFont font_;
    double ascent_;
    double height_;
    int wholeHeight_;
    std::unordered_map<char16_t, Character> characters_;
    // The glyphs of a run being gathered for drawing, kept to spare allocations.
    mutable QList<quint32> glyphIndexes_;
    mutable QList<QPointF> glyphPositions_;
    mutable CharacterPictures cells_;
    // The pictures to copy, gathered before any is copied; kept to spare allocations.
    mutable std::vector<std::pair<const CharacterPictures::Cell*, QPoint>> copies_;
    mutable std::size_t copied_ = 0;
};
