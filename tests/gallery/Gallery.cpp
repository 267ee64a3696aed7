#include "gallery/Gallery.h"

#include "platform/accessibility/AccessibleOutline.h"
#include "platform/controls/PictureSurface.h"
#include "platform/screens/Screen.h"
#include "support/SurfaceText.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>

namespace {

const QColor unpaintedColour(255, 0, 255);

} // namespace

Gallery::Gallery(const QDir& out) : out_(out) {
    fresh();
}

ScreenRegistry& Gallery::fresh() {
    registry_.reset();
    services_ = std::make_unique<FakeServices>();
    registry_ = std::make_unique<ScreenRegistry>(*services_);
    return *registry_;
}

void Gallery::shoot(QWidget& screen, const QString& name) {
    if (!screen.isVisible())
        screen.show();
    QApplication::processEvents();
    // Rendered over a colour no screen uses, so that pixels nothing paints stand out.
    const qreal ratio = screen.devicePixelRatioF();
    QImage image((QSizeF(screen.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(unpaintedColour);
    screen.render(&image);
    int unpainted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            unpainted += image.pixelColor(x, y) == unpaintedColour;
    if (unpainted > 0)
        std::printf("  %s: %d pixels left unpainted (magenta)\n", qPrintable(name), unpainted);
    image.save(out_.filePath(name + QStringLiteral(".png")));

    writeShownTexts(name);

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

void Gallery::writeShownTexts(const QString& name) {
    QJsonArray texts;
    const auto add = [&texts](const QString& text) {
        if (!text.isEmpty())
            texts.append(text);
    };
    for (const accessible_outline::Window& window : accessible_outline::describeShown().windows) {
        add(window.title);
        for (const accessible_outline::Item& item : window.items) {
            add(item.text);
            add(item.name);
        }
    }
    for (const FakeServices::Dialog& dialog : services_->dialogs()) {
        add(dialog.text);
        add(dialog.title);
        add(dialog.defaultText);
    }
    QFile file(out_.filePath(name + QStringLiteral(".shown.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(texts).toJson());
}
