#pragma once

#include "supports/ReadingContent.h"

#include <QString>

// The reading view's text for a page's own view (web/enkantan-reading.js), with the colours
// and face it is shown in:
//   {"ground": "#rrggbb", "text": "#rrggbb", "reversed": false, "ud": false,
//    "paragraphs": [[{"spoken": "…", "segments": [["円周率", "えんしゅうりつ"], ["は", ""]]}]]}
namespace reading_json {

QString toJson(const ReadingContent& content);

} // namespace reading_json
