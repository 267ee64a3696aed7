/*
 * Turns reading content into one compact JSON text: sentences are split into the units a line must
 * keep whole, and the colours and face of the moment are added at the end.
 */
#include "supports/ReadingJson.h"

#include "platform/design/ThemeColours.h"
#include "supports/LineBreaking.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reading_json {

QString toJson(const ReadingContent& content) {
    const theme_colours::Colours& colours = theme_colours::currentColours();
    QJsonArray paragraphs;
    for (const ReadingParagraph& paragraph : content) {
        QJsonArray sentences;
        for (const ReadingSentence& sentence : paragraph.sentences) {
            QJsonArray units;
            for (const line_breaking::Unit& unit : line_breaking::unitsOf(sentence.text)) {
                QJsonArray pieces;
                // Each piece is a pair even where its reading is empty, so the base text is always
                // at 0 and the reading at 1.
                for (const RubySegment& piece : unit)
                    pieces.append(QJsonArray{piece.base, piece.reading});
                units.append(pieces);
            }
            sentences.append(QJsonObject{{QStringLiteral("spoken"), sentence.spoken},
                                         {QStringLiteral("kana"), sentence.kana},
                                         {QStringLiteral("units"), units}});
        }
        paragraphs.append(sentences);
    }
    // Colours and face are read at the call, so a later theme change shows only in a newly made
    // text.
    const QJsonObject all{
        {QStringLiteral("ground"), QColor::fromRgb(colours.ground).name()},
        {QStringLiteral("text"), QColor::fromRgb(colours.text).name()},
        {QStringLiteral("reversed"), colours.reversed},
        {QStringLiteral("ud"), theme_colours::current().udFace},
        {QStringLiteral("paragraphs"), paragraphs},
    };
    return QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact));
}

} // namespace reading_json
