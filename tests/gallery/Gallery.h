#pragma once

#include "app/ScreenRegistry.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Renders screens to PNG files, each with a text file of what its surfaces printed: one line
// per printed line, each run as (colour number) "text", runs joined with " + "; and a JSON
// list of every text shown then (<name>.shown.json): the windows' titles, captions, labels,
// printed lines and pictures' words, as screen readers get them, and the dialogs' texts so far.
class Gallery {
public:
    explicit Gallery(const QDir& out);

    // A fresh program: new fake services (dialogs answered from their script) and no screen
    // created yet. Scenes start with it.
    ScreenRegistry& fresh();
    ScreenRegistry& registry() { return *registry_; }
    FakeServices& services() { return *services_; }

    // Shows the screen (or another window: the reading view) if needed and writes <name>.png
    // and <name>.txt.
    void shoot(QWidget& screen, const QString& name);

private:
    void writeShownTexts(const QString& name);

    QDir out_;
    std::unique_ptr<FakeServices> services_;
    std::unique_ptr<ScreenRegistry> registry_;
};

// The scenes of one part of the program; each file registers its own.
using GalleryScenes = std::function<void(Gallery&)>;
bool registerGalleryScenes(const char* name, GalleryScenes scenes);
