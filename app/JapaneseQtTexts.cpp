#include "app/JapaneseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

JapaneseQtTexts::JapaneseQtTexts() {
    // Qt's own, or the copy a browser page carries in its resources.
    loaded_ = (translator_.load(QStringLiteral("qtbase_ja"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
               translator_.load(QStringLiteral("qtbase_ja"), QStringLiteral(":/translations"))) &&
              QCoreApplication::installTranslator(&translator_);
}

JapaneseQtTexts::~JapaneseQtTexts() {
    if (loaded_)
        QCoreApplication::removeTranslator(&translator_);
}
