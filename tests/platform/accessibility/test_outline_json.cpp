/*
 * Checks the JSON that toJson() writes for a set of changes and the news, by reading it back with
 * Qt's parser. The first test settles which fields each kind of item has, how fields and kinds are
 * spelt, and when a field is left out. The second puts difficult texts into keys, titles, the
 * focus, the order and the news and expects them back unchanged. Bad escaping shows up as a parse
 * error or as a value that differs.
 */
#include "platform/accessibility/OutlineJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace accessible_outline;

// The fields not given here, such as labelledBy and enabled, keep the defaults of Item.
Item item(ItemKind kind, const QString& key, const QString& text, const QString& name = {}) {
    Item made;
    made.kind = kind;
    made.key = key;
    made.text = text;
    made.name = name;
    return made;
}

QJsonObject parsed(const QString& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // A parse error does not end the test; the object returned is then empty, and the message
    // shows the JSON that failed.
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " in " << json.toStdString();
    return document.object();
}

// Sorted, so that the lists expected can be written alphabetically. A value that is not an object
// gives an empty list.
QStringList keysOf(const QJsonValue& object) {
    QStringList keys = object.toObject().keys();
    keys.sort();
    return keys;
}

TEST(OutlineJsonTest, EachKindOfItemHasOnlyTheFieldsTheScriptReads) {
    Item field = item(ItemKind::Field, "21", "100", "点の個数");
    field.labelledBy = "20";
    field.enabled = false;
    // The window's fields are given in the order kind, key, title, describedBy, blocked, items.
    WindowChanges screen{{WindowKind::Screen, "1", "モンテカルロ法", "", true, {}}, std::nullopt};
    screen.window.items = {item(ItemKind::Button, "10", "実験"), item(ItemKind::Text, "12", ""),
                           item(ItemKind::Picture, "13-picture", "", "円に打った点")};
    WindowChanges dialog{{WindowKind::Dialog, "2", "打つ点の個数の設定", "", false, {field}},
                         QStringList{"20", "21"}};
    const QJsonObject json =
        parsed(toJson({{"1", "2"}, {screen, dialog}, "21"}, {"打った点の総数＝ 100"}));

    EXPECT_EQ(keysOf(json), QStringList({"changed", "focus", "news", "windows"}));
    EXPECT_EQ(json["windows"].toArray(), QJsonArray({"1", "2"}));
    EXPECT_EQ(json["focus"].toString(), "21");
    EXPECT_EQ(json["news"].toArray(), QJsonArray({"打った点の総数＝ 100"}));
    const QJsonArray changed = json["changed"].toArray();
    ASSERT_EQ(changed.size(), 2);
    const QJsonObject shownScreen = changed[0].toObject();
    // An empty describedBy is still written, while an order of nullopt leaves the whole field out.
    EXPECT_EQ(keysOf(shownScreen),
              QStringList({"blocked", "describedBy", "items", "key", "kind", "title"}))
        << "no order when the items stay in theirs";
    EXPECT_EQ(shownScreen["kind"].toString(), "screen");
    EXPECT_EQ(shownScreen["title"].toString(), "モンテカルロ法");
    EXPECT_TRUE(shownScreen["blocked"].toBool());
    const QJsonArray items = shownScreen["items"].toArray();
    ASSERT_EQ(items.size(), 3);
    // Whole objects are compared, so a field too many fails just as a missing one does. A button
    // tells whether it is enabled even when it is, and its empty name is left out.
    EXPECT_EQ(
        items[0].toObject(),
        QJsonObject({{"kind", "button"}, {"key", "10"}, {"text", "実験"}, {"enabled", true}}));
    // An empty text is written as such, since the item is there while it says nothing.
    EXPECT_EQ(items[1].toObject(), QJsonObject({{"kind", "text"}, {"key", "12"}, {"text", ""}}));
    // A picture has its words under name and no text field at all.
    EXPECT_EQ(items[2].toObject(),
              QJsonObject({{"kind", "picture"}, {"key", "13-picture"}, {"name", "円に打った点"}}));

    const QJsonObject shownDialog = changed[1].toObject();
    EXPECT_EQ(shownDialog["kind"].toString(), "dialog");
    EXPECT_FALSE(shownDialog["blocked"].toBool());
    EXPECT_EQ(shownDialog["order"].toArray(), QJsonArray({"20", "21"}));
    EXPECT_EQ(shownDialog["items"].toArray(), QJsonArray({QJsonObject({{"kind", "field"},
                                                                       {"key", "21"},
                                                                       {"text", "100"},
                                                                       {"name", "点の個数"},
                                                                       {"labelledBy", "20"},
                                                                       {"enabled", false}})}));
}

TEST(OutlineJsonTest, AnyTextComesBackAsItWas) {
    // Each text is hard in its own way: quotes and backslashes, line breaks, control characters
    // that JSON allows only in escaped form, full-width characters, one that takes two UTF-16
    // units, and the line separator U+2028. The NUL is added as a QChar because a literal
    // converted from a C string would end there, and the words after it show whether the text gets
    // cut short.
    const QString cases[] = {
        "",
        "\"quoted\" and \\backslashed\\",
        "lines\nof a page\n",
        QString("tab\tcarriage\rbell\a nul") + QChar(0) + "end\x1f",
        "π＝ 3.1416　（１万個）",
        QString::fromUtf8("\xF0\x9D\x9C\x8B beyond the first plane"), // a surrogate pair
        QString::fromUtf8("line\xE2\x80\xA8separator"),
    };
    for (const QString& text : cases) {
        // Names the text in the message of any check that fails in this round.
        SCOPED_TRACE(text.toStdString());
        WindowChanges screen{{WindowKind::Screen, "1", text, text, false, {}}, QStringList{text}};
        screen.window.items = {item(ItemKind::Text, text, text)};
        // The news holds the same text twice, and both have to arrive: repeated news is not
        // merged.
        const QJsonObject json = parsed(toJson({{text}, {screen}, text}, {text, text}));
        EXPECT_EQ(json["windows"].toArray(), QJsonArray({text}));
        EXPECT_EQ(json["focus"].toString(), text);
        EXPECT_EQ(json["news"].toArray(), QJsonArray({text, text}));
        const QJsonObject window = json["changed"].toArray()[0].toObject();
        EXPECT_EQ(window["title"].toString(), text);
        EXPECT_EQ(window["describedBy"].toString(), text);
        EXPECT_EQ(window["order"].toArray(), QJsonArray({text}));
        EXPECT_EQ(window["items"].toArray()[0].toObject(),
                  QJsonObject({{"kind", "text"}, {"key", text}, {"text", text}}));
    }
}

} // namespace
