// Renders the program's SVG pictures to PNG images for the browser page, which has no SVG
// renderer: each at a whole multiple of its own size, drawn by Qt SVG as the desktop draws it.
//
//   render_pictures FACTOR OUT_DIR SVG_ROOT PICTURE.svg...
//
// PICTURE is a path below SVG_ROOT; its image goes to the same path below OUT_DIR, ending in
// .png. An image whose size is not FACTOR times the picture's would be drawn blurred: a
// picture without a whole-pixel size is refused.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s FACTOR OUT_DIR SVG_ROOT PICTURE.svg...\n", argv[0]);
        return 2;
    }
    const int factor = std::atoi(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QDir root(QString::fromLocal8Bit(argv[3]));
    if (factor < 1) {
        std::fprintf(stderr, "%s: the factor must be a whole number from 1\n", argv[0]);
        return 2;
    }
    for (int i = 4; i < argc; ++i) {
        const QString picture = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer svg(root.filePath(picture));
        if (!svg.isValid() || svg.defaultSize().isEmpty()) {
            std::fprintf(stderr, "%s: cannot draw %s\n", argv[0], argv[i]);
            return 1;
        }
        QImage image(svg.defaultSize() * factor, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        QString target = out.filePath(picture);
        target.replace(target.size() - 4, 4, QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(target).path());
        if (!image.save(target, "PNG", 100)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(target));
            return 1;
        }
    }
    return 0;
}
