#include "app/SoundCue.h"
#include "platform/Fonts.h"
#include "platform/QtServices.h"
#include "platform/Screen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::install();
    QtServices services;
    Screen title(services, {QStringLiteral("Form1"), QStringLiteral("円環譚"), 5880, 4080, 3285,
                            2325, std::nullopt});
    title.show();
    playCue(title, SoundCue::Music);
    return QApplication::exec();
}
