#include "app/JapaneseQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

JapaneseQtTexts::JapaneseQtTexts() {
    loaded_ = translator_.load(QStringLiteral("qtbase_ja"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
              QCoreApplication::installTranslator(&translator_);
}

JapaneseQtTexts::~JapaneseQtTexts() {
    if (loaded_)
        QCoreApplication::removeTranslator(&translator_);
}
