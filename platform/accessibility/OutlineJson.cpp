/*
 * Turns the changes and the news into one JSON string. toJson() opens the outer object and hands
 * each part to a Writer, which appends to that string and goes down from the windows to their
 * items through values() and write(). The Writer keeps no record of where it is in the structure,
 * so the text is well formed only if the calls come in order: open() and a value, then member()
 * and a value for each further field, then close(). Every string, keys and names included, passes
 * through the escaping value().
 */
#include "platform/accessibility/OutlineJson.h"

namespace accessible_outline {
namespace {

QStringView kindName(ItemKind kind) {
    switch (kind) {
    case ItemKind::Button:
        return u"button";
    case ItemKind::Text:
        return u"text";
    case ItemKind::Picture:
        return u"picture";
    case ItemKind::Field:
        return u"field";
    }
    return {};
}

QStringView kindName(WindowKind kind) {
    switch (kind) {
    case WindowKind::Screen:
        return u"screen";
    case WindowKind::Dialog:
        return u"dialog";
    case WindowKind::Alert:
        return u"alert";
    }
    return {};
}

// Written straight into one string, which is all the page is handed: a fraction of the time of
// building JSON objects and converting the document to UTF-8 on the way.
class Writer {
public:
    // Holds the caller's string by reference, so the string must outlive the writer.
    explicit Writer(QString& out) : out_(out) {}

    // The first member of an object opens it; close() ends it.
    void open(QStringView name) {
        out_ += u'{';
        key(name);
    }
    void member(QStringView name) {
        out_ += u',';
        key(name);
    }
    void close() { out_ += u'}'; }

    // A bare u"..." literal given to value() would land here and be written as true, since a
    // pointer converts to bool ahead of QStringView: text has to come as a view or a QString.
    void value(bool on) { out_ += on ? QStringView(u"true") : QStringView(u"false"); }

    // Quotes, backslashes and control characters escaped, the rest as it is.
    void value(QStringView text) {
        out_ += u'"';
        qsizetype plain = 0; // where the characters not yet written start
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c >= 0x20 && c != u'"' && c != u'\\')
                continue;
            // Copies the run before the character in one go. For a"b the quote at 1 first writes
            // a, then its escape; the run then starts at 2, and b is written after the loop.
            out_ += text.sliced(plain, i - plain);
            plain = i + 1;
            switch (c) {
            case u'"':
                out_ += QStringView(u"\\\"");
                break;
            case u'\\':
                out_ += QStringView(u"\\\\");
                break;
            case u'\n':
                out_ += QStringView(u"\\n");
                break;
            default:
                out_ += QStringView(u"\\u00");
                out_ += QChar(u"0123456789abcdef"[c >> 4]);
                out_ += QChar(u"0123456789abcdef"[c & 0xf]);
                break;
            }
        }
        out_ += text.sliced(plain);
        out_ += u'"';
    }

    void value(const QStringList& texts) {
        out_ += u'[';
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                out_ += u',';
            value(texts[i]);
        }
        out_ += u']';
    }

    template <typename T> void values(const std::vector<T>& all) {
        out_ += u'[';
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i > 0)
                out_ += u',';
            // Picks the overload for an item or a window, so a window's write() comes back through
            // here for its items. An empty vector gives [].
            write(all[i]);
        }
        out_ += u']';
    }

    void write(const Item& item) {
        open(u"kind");
        value(kindName(item.kind));
        member(u"key");
        value(item.key);
        // A picture has its words in name, so its text is left out; a label goes out as just kind,
        // key and text.
        if (item.kind != ItemKind::Picture) {
            member(u"text");
            value(item.text);
        }
        if (item.kind == ItemKind::Picture || item.kind == ItemKind::Field) {
            member(u"name");
            value(item.name);
        }
        if (item.kind == ItemKind::Field) {
            member(u"labelledBy");
            value(item.labelledBy);
        }
        if (item.kind == ItemKind::Button || item.kind == ItemKind::Field) {
            member(u"enabled");
            value(item.enabled);
        }
        close();
    }

    void write(const WindowChanges& changes) {
        const Window& window = changes.window;
        open(u"kind");
        value(kindName(window.kind));
        member(u"key");
        value(window.key);
        member(u"title");
        value(window.title);
        member(u"describedBy");
        value(window.describedBy);
        member(u"blocked");
        value(window.blocked);
        member(u"items");
        values(window.items);
        // Left out when the keys stand as they were. An empty list says something else: that the
        // window has no items now.
        if (changes.order) {
            member(u"order");
            value(*changes.order);
        }
        close();
    }

private:
    void key(QStringView name) {
        value(name);
        out_ += u':';
    }

    QString& out_;
};

} // namespace

QString toJson(const OutlineChanges& changes, const QStringList& news) {
    QString json;
    json.reserve(1024);
    Writer writer(json);
    writer.open(u"windows");
    writer.value(changes.windows);
    writer.member(u"changed");
    writer.values(changes.changed);
    writer.member(u"focus");
    writer.value(changes.focus);
    writer.member(u"news");
    writer.value(news);
    writer.close();
    return json;
}

} // namespace accessible_outline
