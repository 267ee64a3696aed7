// Renders every screen in the states that matter to PNG files (with the offscreen platform),
// for looking at them outside the program. Not part of the program. ENKAN_THEME,
// ENKAN_COLOURS and ENKAN_FONT choose the supports by the names of the teacher's link
// (white-on-black, universal, ud, …).
#include "gallery/Gallery.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/design/Fonts.h"
#include "platform/design/ThemeColours.h"

#include <QApplication>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, GalleryScenes>& scenes() {
    static std::map<std::string, GalleryScenes> all;
    return all;
}

} // namespace

bool registerGalleryScenes(const char* name, GalleryScenes shoot) {
    scenes()[name] = std::move(shoot);
    return true;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    accessibility::install();
    const auto chosen = [](const char* variable) {
        return QString::fromLocal8Bit(qgetenv(variable));
    };
    SupportChoice supports;
    supports.theme = support_names::themeNamed(chosen("ENKAN_THEME"));
    supports.universalColours = support_names::universalColoursNamed(chosen("ENKAN_COLOURS"));
    supports.udFace = support_names::udFaceNamed(chosen("ENKAN_FONT"));
    fonts::install(supports.over({}).udFace);
    theme_colours::use(supports.over({}));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    Gallery gallery{QDir(out)};
    for (auto& [name, shoot] : scenes()) {
        if (!only.isEmpty() && only != QString::fromStdString(name))
            continue;
        std::printf("%s\n", name.c_str());
        gallery.fresh();
        shoot(gallery);
    }
    return 0;
}
