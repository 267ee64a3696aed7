#pragma once

#include <QString>

#include <functional>

// The reading view of a browser page (web/enkantan-reading.js): the page's own, beside, under
// or over its canvas, which shows the text it is handed and reads it aloud through the
// browser's speech synthesis. The desktop has no page: its view is a window of the program.
// Implemented once for the desktop (desktop/ beside this header) and once for a page (web/).
namespace reading_in_page {

// Whether the place the program runs in has such a view.
bool exists();
// Calls `opened` with true when the page's view opens and false when it closes: it needs the
// text only while it is open; and `reading` with the sentence it reads aloud (its index in the
// text handed to it), -1 when none.
void connect(std::function<void(bool)> opened, std::function<void(int)> reading);
// What the teacher's link asks of it: furigana or not, and whether it opens at once.
void followLink(bool furigana, bool open);
// Hands it the text to show, as reading_json makes it.
void show(const QString& json);

} // namespace reading_in_page
