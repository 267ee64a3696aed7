// Renders the program's SVG pictures to PNG images for the browser page, which has no SVG
// renderer: each at a whole multiple of its own size, drawn by Qt SVG as the desktop draws it.
//
//   render_pictures FACTOR OUT_DIR SVG_ROOT PICTURE.svg...
//
// PICTURE is a path below SVG_ROOT; its image goes to the same path below OUT_DIR, ending in
// .png. An image whose size is not FACTOR times the picture's would be drawn blurred: a
// picture without a whole-pixel size is refused. An image of 256 colours or fewer (most are
// text in one or two inks, smoothed) is written with a palette of exactly its colours, and
// every image at PNG's strongest compression: the same pixels in far fewer bytes.
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// The image with a palette of its own colours, or as it is when it has more than 256.
QImage withPalette(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && colours.size() <= 256; ++x)
            colours.insert(line[x]);
    }
    if (colours.size() > 256)
        return image;
    // The palette holds the colours unpremultiplied, as the PNG file does.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> table;
    QHash<QRgb, int> index;
    QImage indexed(plain.size(), QImage::Format_Indexed8);
    for (int y = 0; y < plain.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < plain.width(); ++x) {
            auto found = index.constFind(line[x]);
            if (found == index.constEnd()) {
                found = index.insert(line[x], int(table.size()));
                table.append(line[x]);
            }
            out[x] = uchar(*found);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

} // namespace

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
        // PNG's quality 0 is its strongest compression.
        if (!withPalette(image).save(target, "PNG", 0)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(target));
            return 1;
        }
    }
    return 0;
}
