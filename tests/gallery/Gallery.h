#pragma once

#include "app/ScreenRegistry.h"
#include "platform/sound/Voice.h"
#include "support/FakeServices.h"
#include "supports/ReadingView.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// Renders screens to PNG files, each with a text file of what its surfaces printed: one line
// per printed line, each run as (colour number) "text", runs joined with " + "; a JSON
// list of every text shown then (<name>.shown.json): the windows' titles, captions, labels,
// printed lines and pictures' words, as screen readers get them, and the dialogs' texts so far;
// and the paragraphs the reading view shows then (<name>.reading.json). For the scenes that
// readingViewSizes names, the reading view beside the screen too, with furigana, as
// reading_<name>.png (reading_<name>_size<k>.png for each of several sizes).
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

    // The reading view beside the screens, hidden until a scene shows it; its voice keeps
    // each sentence it is given, so that ▶ leaves the first one marked.
    ReadingView& readingView();
    // The reading view as it stands now, grown to show its whole text.
    void shootReadingView(const QString& name);

private:
    void render(QWidget& window, const QString& name);
    void writeShownTexts(const QString& name);
    void writeReadingText(const QString& name);

    QDir out_;
    std::unique_ptr<FakeServices> services_;
    std::unique_ptr<ScreenRegistry> registry_;
    std::unique_ptr<Voice> voice_;
    std::unique_ptr<ReadingView> view_;
};

// The size steps (indices of ReadingPage::sizes) the reading view is shot at beside the scene
// `name`, none for most scenes.
std::vector<int> readingViewSizes(const QString& name);

// The scenes of one part of the program; each file registers its own.
using GalleryScenes = std::function<void(Gallery&)>;
bool registerGalleryScenes(const char* name, GalleryScenes scenes);
