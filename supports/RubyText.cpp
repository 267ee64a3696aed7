#include "supports/RubyText.h"

// Until the readings tables are written, a text is shown and spoken as it stands.
RubyText withReadings(const QString& text) {
    return {RubySegment{text, {}}};
}

QString spokenText(const QString& text) {
    return text;
}
