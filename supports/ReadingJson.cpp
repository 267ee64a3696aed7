#include "supports/ReadingJson.h"

#include "platform/design/ThemeColours.h"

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
            QJsonArray segments;
            for (const RubySegment& segment : sentence.text)
                segments.append(QJsonArray{segment.base, segment.reading});
            sentences.append(QJsonObject{{QStringLiteral("spoken"), sentence.spoken},
                                         {QStringLiteral("segments"), segments}});
        }
        paragraphs.append(sentences);
    }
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
