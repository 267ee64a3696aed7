// The formula, proof and icon pictures: each is compiled in, loads in Qt SVG, fits the place
// the screens draw it in and really draws its whole content there; each TeX source has its
// picture and its accessible name beside it.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Picture {
    const char* name;
    const char* folder;
    int width; // the size the picture is drawn in, in logical pixels
    int height;
};

// Twips of the proof boxes, 15 to a pixel.
constexpr int px(int twips) {
    return twips / 15;
}

const std::vector<Picture> kPictures = {
    {"machin", "formulas", 319, 38},
    {"matsunaga-pi-squared", "formulas", 494, 40},
    {"matsunaga-pi", "formulas", 534, 40},
    {"vega", "formulas", 503, 38},
    {"gauss", "formulas", 517, 38},
    {"stormer", "formulas", 475, 38},
    {"rutherford", "formulas", 447, 38},
    {"wallis", "formulas", 254, 38},
    {"gregory-leibniz", "formulas", 294, 38},
    {"euler", "formulas", 343, 38},
    {"page1-derivative-notation", "proof", px(6015), px(255)},
    {"page1-polynomial", "proof", px(7575), px(615)},
    {"page1-high-derivatives-vanish", "proof", px(8175), px(255)},
    {"page1-by-parts-first-step", "proof", px(7815), px(615)},
    {"page1-by-parts-second-step", "proof", px(5895), px(735)},
    {"page1-by-parts-to-the-end", "proof", px(8655), px(615)},
    {"page1-equation-1", "proof", px(6855), px(735)},
    {"page2-derivatives-at-0", "proof", px(1335), px(255)},
    {"page2-derivatives-at-0-cases", "proof", px(6255), px(855)},
    {"page2-derivatives-at-1", "proof", px(1335), px(255)},
    {"page2-derivatives-at-1-cases", "proof", px(6135), px(735)},
    {"page2-equation-3-left", "proof", px(4695), px(615)},
    {"page2-equation-3-right", "proof", px(7695), px(615)},
    {"page2-integer-polynomial", "proof", px(3615), px(255)},
    {"page2-integrand-bounds", "proof", px(7335), px(255)},
    {"page3-assumption", "proof", px(4095), px(615)},
    {"page3-clearing-denominators", "proof", px(7455), px(495)},
    {"page3-at-least-1", "proof", px(8775), px(495)},
    {"page3-integral-bound", "proof", px(8655), px(615)},
    {"page3-equation-4", "proof", px(3855), px(615)},
    {"page3-contradiction", "proof", px(9015), px(615)},
    {"page3-not-a-fraction", "proof", px(3255), px(615)},
};

// Shows the picture's name in test output instead of its bytes.
void PrintTo(const Picture& p, std::ostream* os) {
    *os << p.name;
}

QString resourcePath(const Picture& p) {
    return QStringLiteral(":/assets/%1/%2.svg").arg(p.folder, p.name);
}

struct Ink {
    int dark = 0;
    QRect bounds;
};

// Draws the picture at `size` on white and finds its dark pixels.
Ink renderInk(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.dark;
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

class PictureTest : public testing::TestWithParam<Picture> {};

TEST_P(PictureTest, FitsItsPlaceAndDrawsAllOfItself) {
    const Picture& p = GetParam();
    QSvgRenderer renderer(resourcePath(p));
    ASSERT_TRUE(renderer.isValid()) << qPrintable(resourcePath(p));

    const QSize size = renderer.defaultSize();
    EXPECT_LE(size.width(), p.width);
    EXPECT_LE(size.height(), p.height);
    // The formula screens scale their picture to its size: it must fill it, not float in it.
    if (QLatin1String(p.folder) == QLatin1String("formulas")) {
        EXPECT_TRUE(size.width() == p.width || size.height() == p.height)
            << size.width() << " x " << size.height();
    }

    // At the screen's size and at twice it for high-DPI displays. Qt stops drawing at an
    // element it cannot handle, so ink that spans the picture shows it all was drawn.
    for (int scale : {1, 2}) {
        const Ink ink = renderInk(renderer, size * scale);
        EXPECT_GT(ink.dark, 0) << "scale " << scale;
        EXPECT_GE(ink.bounds.width(), 0.9 * size.width() * scale) << "scale " << scale;
        EXPECT_GE(ink.bounds.height(), 0.8 * size.height() * scale) << "scale " << scale;
    }
}

// What Qt SVG (SVG Tiny 1.2) does not draw, or draws with a font that may not be there.
void expectOnlyWhatQtSvgDraws(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    const QString svg = QString::fromUtf8(file.readAll());
    EXPECT_EQ(svg.count(QStringLiteral("<svg")), 1) << "nested <svg>";
    for (const char* unsupported :
         {"<text", "<foreignObject", "<use", "<style", "style=", "currentColor", "ex\""}) {
        EXPECT_FALSE(svg.contains(QLatin1String(unsupported))) << unsupported;
    }
}

TEST_P(PictureTest, HoldsOnlyWhatQtSvgDraws) {
    expectOnlyWhatQtSvgDraws(resourcePath(GetParam()));
}

// The window icon is drawn small in title bars and task bars and large in switchers.
TEST(WindowIconPicture, DrawsAtEverySize) {
    const QString path = QStringLiteral(":/assets/icon/enkantan.svg");
    expectOnlyWhatQtSvgDraws(path);
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());
    for (int side : {16, 32, 256}) {
        const Ink ink = renderInk(renderer, QSize(side, side));
        EXPECT_GT(ink.dark, side) << side;
        EXPECT_GE(ink.bounds.width(), 0.9 * side) << side;
    }
}

// Test names from the picture names ("gregory-leibniz" becomes "gregory_leibniz").
std::string testName(const testing::TestParamInfo<Picture>& param) {
    std::string name = param.param.name;
    for (char& c : name) {
        if (c == '-') {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest, testing::ValuesIn(kPictures), testName);

// The TeX sources are the pictures' masters: each has its rendered picture and its
// accessible name beside it, and there is no source the screens do not show.
TEST(PictureSources, EachHasItsPictureAndAccessibleName) {
    for (const char* folder : {"formulas", "proof"}) {
        SCOPED_TRACE(folder);
        QSet<QString> expected;
        for (const Picture& p : kPictures) {
            if (QLatin1String(p.folder) == QLatin1String(folder)) {
                expected.insert(QString::fromLatin1(p.name));
            }
        }
        const QDir dir(QStringLiteral(ENKAN_SOURCE_DIR "/assets/") + QLatin1String(folder));
        QSet<QString> sources;
        for (const QString& tex : dir.entryList({QStringLiteral("*.tex")}, QDir::Files)) {
            const QString name = tex.chopped(4);
            sources.insert(name);
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/assets/%1/%2.svg").arg(folder, name)))
                << qPrintable(name);
            QFile text(dir.filePath(name + QStringLiteral(".txt")));
            ASSERT_TRUE(text.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(name);
            const QStringList lines =
                QString::fromUtf8(text.readAll()).split(u'\n', Qt::SkipEmptyParts);
            EXPECT_EQ(lines.size(), 1) << qPrintable(name);
            EXPECT_FALSE(lines.value(0).trimmed().isEmpty()) << qPrintable(name);
        }
        EXPECT_EQ(sources, expected);
    }
}

} // namespace
