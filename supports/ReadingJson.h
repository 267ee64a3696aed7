#pragma once

#include "supports/ReadingContent.h"

#include <QString>

// The reading view's text for a page's own view (web/enkantan-reading.js), with the colours
// and face it is shown in. Each sentence comes as the units a line holds whole
// (line_breaking::unitsOf), each unit as its pieces, a word with its reading or text without
// one; the page lets a line break only between units, so its lines break as the desktop's do:
//   {"ground": "#rrggbb", "text": "#rrggbb", "reversed": false, "ud": false,
//    "paragraphs": [[{"spoken": "…",
//                     "units": [[["円周率", "えんしゅうりつ"]], [["は", ""], ["、", ""]],
//                               [["正", "せい"], ["ｎ", ""], ["角形", "かっけい"]]]}]]}
namespace reading_json {

QString toJson(const ReadingContent& content);

} // namespace reading_json
