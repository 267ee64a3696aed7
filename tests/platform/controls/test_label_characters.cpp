// Labels draw their text character by character from layouts made once per character; every
// pixel must be the one QLabel draws, at every device pixel ratio.
#include "platform/controls/Label.h"
#include "platform/controls/Shapes.h"
#include "platform/design/Fonts.h"

#include <QPaintEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// QLabel as it draws a Label's text, with the Label's border painted over it the same way.
class ReferenceLabel : public QLabel {
public:
    ReferenceLabel(QWidget* parent, const Label& like, const QString& caption)
        : QLabel(caption, parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(like.alignment());
        setWordWrap(false);
        setIndent(0);
        setMargin(0);
        setAutoFillBackground(true);
        setFont(like.font());
        setPalette(like.palette());
        setContentsMargins(like.contentsMargins());
        setGeometry(like.geometry());
        border_ = like.hasBorder();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (border_ && !contentsRect().contains(event->rect())) {
            QPainter painter(this);
            paintSunkenBorder(painter, rect());
        }
    }

private:
    bool border_ = false;
};

// The widget rendered at a device pixel ratio, the part of it in `region` only.
QImage rendered(QWidget& widget, double ratio, const QRegion& region) {
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(255, 0, 255));
    widget.render(&image, QPoint(), region);
    return image;
}

const double ratios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

struct Face {
    QString family;
    double points;
    bool bold;
    bool italic;
};

const Face faces[] = {
    {fonts::defaultFamily, fonts::defaultPointSize, false, false},
    {fonts::pGothic, 12, false, false},
    {fonts::pGothic, 11.25, true, false},
    {fonts::pMincho, 11.25, true, false},
    {fonts::gothic, 10.5, false, true},
    {fonts::mincho, 15.75, false, false},
};

// Texts the labels show during runs and on the screens, and texts made to catch rounding:
// runs of narrow and wide characters, blanks at either end, characters of every width.
const QString captions[] = {
    QStringLiteral("正 3角形"),
    QStringLiteral("正 1000角形"),
    QStringLiteral("πの近似値＝3.14159265358979"),
    QStringLiteral("πの近似値＝3.14157198277948"),
    QStringLiteral("打った点の総数＝ 1 /  100"),
    QStringLiteral("円の内に入った点の個数＝ 7853"),
    QStringLiteral("π＝ 3.14159265358979"),
    QStringLiteral("直線と交わった針の本数＝ 12738"),
    QStringLiteral("［中止］をクリックすると止まります．．．"),
    QStringLiteral("円環譚 メニュー"),
    QStringLiteral("  leading and trailing blanks  "),
    QStringLiteral("AVAWAY To, Ty. f1 il| WWW iii"),
    QStringLiteral("!\"#$%&'()*+,-./0123456789:;<=>?@[\\]^_`{|}~"),
    QStringLiteral("ｱｲｳｴｵ ｶﾞｷﾞ　全角　ａｂｃ１２３"),
    QStringLiteral("×÷±≒≠≦≧∞∴♂♀°′″℃￥＄￠￡％＃＆＊＠§☆★○●◎◇◆□■△▲▽▼※〒→←↑↓〓"),
    QStringLiteral("x"),
    QString(),
};

// Random texts over the characters the program prints, to meet pairs no list foresees.
std::vector<QString> randomCaptions(int count) {
    const QString alphabet = QStringLiteral(
        " 0123456789.,/-+=()πの近似値＝正角形打った点総数円内入個直線交わ針本中止［］．"
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ　ａＡ１２？！");
    std::mt19937 random(20260311);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    std::vector<QString> texts;
    for (int k = 0; k < count; ++k) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        texts.push_back(text);
    }
    return texts;
}

class LabelCharacters : public testing::Test {
protected:
    LabelCharacters() { window.resize(700, 120); }

    // The label and QLabel, side by side in one window, each rendered at every ratio over
    // the given part of it; the first difference fails the test.
    void expectSamePixels(Label& label, const QString& caption, const QRegion& region) {
        ReferenceLabel reference(&window, label, caption);
        for (const double ratio : ratios) {
            const QImage ours = rendered(label, ratio, region);
            const QImage theirs = rendered(reference, ratio, region);
            ASSERT_EQ(ours, theirs)
                << "\"" << caption.toStdString() << "\" in " << label.font().family().toStdString()
                << " " << label.font().pointSizeF() << " pt at ratio " << ratio << ", width "
                << label.width();
        }
    }

    QWidget window;
};

// Every face, both alignments, label widths that put the centred text on whole and half
// pixels, with and without a border: the same pixels as QLabel, drawn character by character.
TEST_F(LabelCharacters, DrawsEveryPixelAsQLabelDoes) {
    std::vector<QString> texts(std::begin(captions), std::end(captions));
    for (const QString& text : randomCaptions(40))
        texts.push_back(text);
    int fromGlyphs = 0;
    std::size_t copied = 0;
    for (const Face& face : faces) {
        for (const bool centred : {false, true}) {
            for (const double width : {7500.0, 7515.0, 7530.0, 7545.0}) {
                Label label(&window, QStringLiteral("label"), QString(), {0, 0, width, 495});
                label.setFont(fonts::named(face.family, face.points, face.bold, face.italic));
                label.setCentred(centred);
                label.setBorder(width == 7515.0);
                label.setBackColor(QColor(192, 192, 192));
                label.setForeColor(QColor(0, 0, 128));
                for (const QString& text : texts) {
                    label.setCaption(text);
                    fromGlyphs += label.drawnByCharacter();
                    expectSamePixels(label, text, QRegion(label.rect()));
                    if (HasFatalFailure())
                        return;
                }
                copied += label.charactersCopied();
            }
        }
    }
    // The comparison says nothing unless the characters were drawn so: all but the texts too
    // wide for the label; and at one-to-one pixels, where their ink does not meet, copied
    // from pictures of the characters (thousands of them over these texts).
    EXPECT_GT(fromGlyphs, static_cast<int>(texts.size()) * 40);
    EXPECT_GT(copied, texts.size() * 100);
}

// A repaint of part of a label draws only the characters that reach into it; what it paints
// is still exactly QLabel's.
TEST_F(LabelCharacters, APartialRepaintPaintsThePartAsQLabelDoes) {
    Label label(&window, QStringLiteral("label"), QString(), {0, 0, 4575, 375});
    label.setFont(fonts::named(fonts::pGothic, 12));
    label.setCentred(true);
    label.setBorder(true);
    const QString caption = QStringLiteral("πの近似値＝3.14159265358979");
    label.setCaption(caption);
    ASSERT_TRUE(label.drawnByCharacter());
    for (int left = 0; left < label.width(); left += 7)
        for (const int width : {1, 3, 12, 40}) {
            const QRegion part(left, 3, width, label.height() - 5);
            expectSamePixels(label, caption, part);
            // With a pixel far off, as when a label asks for a frame.
            expectSamePixels(label, caption, part + QRegion(2, 2, 1, 1));
        }
}

// Texts Qt's layout must place itself are QLabel's to draw: right-to-left letters, marks
// that join the letter before them, tabs and text too wide for the label.
TEST_F(LabelCharacters, LeavesToQLabelWhatNeedsItsLayout) {
    Label label(&window, QStringLiteral("label"), QString(), {0, 0, 4575, 375});
    label.setFont(fonts::named(fonts::pGothic, 12));
    for (const QString& text :
         {QStringLiteral("abc \u05D0\u05D1\u05D2"), QStringLiteral("e\u0301"),
          QStringLiteral("a\tb"), QStringLiteral("πの近似値＝3.14159265358979πの近似値＝3.14")}) {
        label.setCaption(text);
        EXPECT_FALSE(label.drawnByCharacter()) << text.toStdString();
        expectSamePixels(label, text, QRegion(label.rect()));
    }
}

// A label that fills its background hides what is behind it, painted in one piece with its
// text; one that does not shows it, drawn or told apart from the label, at every place.
TEST_F(LabelCharacters, ShowsWhatIsBehindItOnlyWhereItsBackgroundIsNotFilled) {
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(255, 0, 0)));
    for (const bool filled : {true, false}) {
        Label label(&window, QStringLiteral("label"), QStringLiteral("正 3角形"),
                    {0, 0, 4575, 375});
        label.setBackColor(QColor(0, 0, 255));
        label.setAutoFillBackground(filled);
        window.show();
        const QImage shown = window.grab().toImage();
        const QColor blank = shown.pixelColor(label.geometry().bottomRight() - QPoint(2, 2));
        EXPECT_EQ(blank, filled ? QColor(0, 0, 255) : QColor(255, 0, 0)) << filled;
        window.hide();
    }
}

} // namespace
