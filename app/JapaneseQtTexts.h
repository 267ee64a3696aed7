#pragma once

#include <QTranslator>

// Qt's own texts — the buttons of the Exit question and of the input dialogs, the menu of a
// text field — in Japanese whatever the desktop's language, from Qt's translations as Debian
// installs them (qt6-translations-l10n): はい(&Y) / いいえ(&N), OK / キャンセル. Installed
// for as long as it lives; without the translations Qt keeps its English texts.
class JapaneseQtTexts {
public:
    JapaneseQtTexts();
    ~JapaneseQtTexts();
    JapaneseQtTexts(const JapaneseQtTexts&) = delete;
    JapaneseQtTexts& operator=(const JapaneseQtTexts&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};
