/*
 * Takes pictures of screens into an output folder and writes the texts they show beside them. For
 * each screen, shoot saves the picture, its text files and the paragraphs to be read aloud, then
 * does the same for the reading view at each size listed for that name. The texts are gathered
 * from what is on show at that moment, so a screen has to be visible when they are written. The
 * services and the registry are replaced together by fresh, while the reading view is built once
 * and kept.
 */
#include "gallery/Gallery.h"

#include "platform/accessibility/AccessibleOutline.h"
#include "platform/controls/PictureSurface.h"
#include "platform/screens/Screen.h"
#include "support/SurfaceText.h"
#include "supports/ReadingContent.h"
#include "supports/ReadingPage.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollArea>
#include <QTextStream>

#include <cstdio>

namespace {

const QColor unpaintedColour(255, 0, 255);

// Takes each sentence and keeps it, so that the view shows the one it was given as being read.
class HeldVoice final : public Voice {
public:
    bool speaksJapanese() const override { return true; }
    bool readsKanaOnly() const override { return false; }
    // The callback is dropped without being called, so nothing reports the sentence as finished.
    void say(const QString&, double, std::function<void()>) override {}
    void pause() override {}
    void resume() override {}
    void stop() override {}
};

// The reading view as it stands over the screens on a display of 1366 × 768 at scale 1.25.
constexpr int viewWidth = 440;
constexpr int viewHeight = 600;
// The tallest picture of the view grown to its whole text.
constexpr int tallestView = 1800;

} // namespace

Gallery::Gallery(const QDir& out) : out_(out) {
    fresh();
}

// The old registry goes first, since it was built on the services about to be replaced. The new
// services start with an empty dialog log, and the returned reference holds until the next call.
ScreenRegistry& Gallery::fresh() {
    registry_.reset();
    services_ = std::make_unique<FakeServices>();
    registry_ = std::make_unique<ScreenRegistry>(*services_);
    return *registry_;
}

void Gallery::shoot(QWidget& screen, const QString& name) {
    render(screen, name);
    writeReadingText(name);
    // A name with no sizes gets no picture of the reading view.
    const std::vector<int> sizes = readingViewSizes(name);
    if (sizes.empty())
        return;
    ReadingView& view = readingView();
    view.show();
    view.follow();
    view.setFurigana(true);
    for (const int size : sizes) {
        view.page().setSize(size);
        // Sizes count from 0 but file names from 1: sizes 0 and 2 of a screen named x give
        // reading_x_size1 and reading_x_size3, while a single size gives plain reading_x.
        shootReadingView(QStringLiteral("reading_") + name +
                         (sizes.size() > 1 ? QStringLiteral("_size%1").arg(size + 1) : QString()));
    }
    // Hidden again so that the view is not on show when the next screen is taken.
    view.hide();
}

ReadingView& Gallery::readingView() {
    if (!view_) {
        // The view gets a bare pointer to the voice, so the voice is made first and must live as
        // long as the view.
        voice_ = std::make_unique<HeldVoice>();
        view_ = std::make_unique<ReadingView>(voice_.get());
    }
    return *view_;
}

void Gallery::shootReadingView(const QString& name) {
    ReadingView& view = readingView();
    // Back to the standard size first, because the shot before may have left the view taller. The
    // events are then processed so that the viewport is measured after the layout has settled.
    view.resize(viewWidth, viewHeight);
    QApplication::processEvents();
    const QScrollArea* scroll = view.findChild<QScrollArea*>();
    const QWidget* viewport = scroll->viewport();
    const int whole = view.page().heightForWidth(viewport->width());
    // Keeps the height taken up around the viewport and puts the whole page in place of the
    // visible part. If the viewport has 480 of the 600 pixels, a page of 1000 gives 120 + 1000 =
    // 1120; a page of 300 would give 420 and is held at 600, and one of 2500 is cut off at 1800.
    view.resize(viewWidth,
                std::clamp(viewHeight - viewport->height() + whole, viewHeight, tallestView));
    render(view, name);
    writeReadingText(name);
}

void Gallery::render(QWidget& screen, const QString& name) {
    if (!screen.isVisible())
        screen.show();
    QApplication::processEvents();
    // Rendered over a colour no screen uses, so that pixels nothing paints stand out.
    const qreal ratio = screen.devicePixelRatioF();
    // The image is sized in device pixels: 440 × 600 at a ratio of 1.25 becomes 550 × 750. The
    // loops below count in these pixels too.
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
    // The search takes in nested children, so surfaces deep inside the screen are listed as well,
    // each under its object name.
    for (const PictureSurface* surface : screen.findChildren<PictureSurface*>()) {
        text << "\n[" << surface->objectName() << "]\n";
        for (const QString& line : surfaceText(*surface))
            text << line << "\n";
    }
}

void Gallery::writeReadingText(const QString& name) {
    QJsonArray paragraphs;
    for (const ShownParagraph& paragraph :
         reading_content::paragraphsOf(accessible_outline::describeShown()))
        paragraphs.append(paragraph.text);
    QFile file(out_.filePath(name + QStringLiteral(".reading.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(paragraphs).toJson());
}

void Gallery::writeShownTexts(const QString& name) {
    QJsonArray texts;
    // Empty texts are left out but repeats are kept, so an item whose text and name are the same
    // appears twice.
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
    // Dialogs are answered by the fake services and come from their log, which holds those asked
    // since the last call of fresh.
    for (const FakeServices::Dialog& dialog : services_->dialogs()) {
        add(dialog.text);
        add(dialog.title);
        add(dialog.defaultText);
    }
    QFile file(out_.filePath(name + QStringLiteral(".shown.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(texts).toJson());
}
