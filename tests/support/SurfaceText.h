#pragma once

#include <QStringList>

class PictureSurface;

// What a surface printed since it was last cleared, one entry per line: each run as
// (colour number) "text", runs joined with " + ", "blank" for a blank line.
QStringList surfaceText(const PictureSurface& surface);
