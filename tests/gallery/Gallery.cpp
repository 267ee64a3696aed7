#include "gallery/Gallery.h"

#include "platform/PictureSurface.h"
#include "platform/Screen.h"
#include "support/SurfaceText.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

Gallery::Gallery(const QDir& out) : out_(out) {
    fresh();
}

ScreenRegistry& Gallery::fresh() {
    registry_.reset();
    services_ = std::make_unique<FakeServices>();
    registry_ = std::make_unique<ScreenRegistry>(*services_);
    return *registry_;
}

void Gallery::shoot(Screen& screen, const QString& name) {
    if (!screen.isVisible())
        screen.show();
    QApplication::processEvents();
    screen.grab().save(out_.filePath(name + QStringLiteral(".png")));

    QFile file(out_.filePath(name + QStringLiteral(".txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream text(&file);
    text << screen.windowTitle() << "\n";
    for (const PictureSurface* surface : screen.findChildren<PictureSurface*>()) {
        text << "\n[" << surface->objectName() << "]\n";
        for (const QString& line : surfaceText(*surface))
            text << line << "\n";
    }
}
