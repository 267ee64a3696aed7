/*
 * Checks on live experiment screens that labels have room for their longest captions and that
 * drawing surfaces use the expected unit scale. Both tests walk a table of cases and find the
 * child widgets by object name. The label test compares styling first, then measures text with the
 * label's own font; the surface test plots one dot and searches the rendered image for it. Each
 * table case hides its screen or clears its surface before the next begins.
 */
#include "experiments/ExperimentFixture.h"
#include "framework/ScreenCatalogue.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureSurface.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace {

struct LabelDesign {
    ScreenId screen;
    // Qt object name for findChild; "hintLabel" occurs on three screens, so the lookup must start
    // from this row's screen.
    const char* name;
    bool border;
    QColor text;
    QString longest; // the longest caption it shows
};

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// Adds nothing to its base; the separate type gives these tests their own suite name.
class ExperimentLayout : public ExperimentTest {};

// Borders, colours and the 12-point ＭＳ Ｐゴシック (drawn with Ume P Gothic), and the longest
// caption of each label fits inside it.
TEST_F(ExperimentLayout, ResultLabels) {
    const QString hint = QStringLiteral("［中止］をクリックすると止まります．．．");
    const LabelDesign labels[] = {
        {ScreenId::InscribedPolygon, "sidesLabel", true, black, QStringLiteral("正 32767角形")},
        {ScreenId::InscribedPolygon, "estimateLabel", true, black,
         QStringLiteral("πの近似値＝ 3.14159265358979")},
        {ScreenId::InscribedPolygon, "hintLabel", false, blue, hint},
        {ScreenId::MonteCarlo, "trialsLabel", true, black,
         QStringLiteral("打った点の総数＝ 10000 /  10000")},
        {ScreenId::MonteCarlo, "hitsLabel", true, black,
         QStringLiteral("円の内に入った点の個数＝ 10000")},
        {ScreenId::MonteCarlo, "estimateLabel", true, red, QStringLiteral("π＝4.00000000000000")},
        {ScreenId::MonteCarlo, "hintLabel", false, blue, hint},
        {ScreenId::BuffonNeedle, "trialsLabel", true, black,
         QStringLiteral("落とした針の総数＝ 20000 /  20000")},
        {ScreenId::BuffonNeedle, "hitsLabel", true, black,
         QStringLiteral("直線と交わった針の本数＝ 20000")},
        {ScreenId::BuffonNeedle, "estimateLabel", true, red,
         QStringLiteral("π＝20000.00000000000000")},
        {ScreenId::BuffonNeedle, "hintLabel", false, blue, hint},
    };
    for (const LabelDesign& d : labels) {
        AppScreen& s = screens.screen(d.screen);
        // Qt polishes a widget when it is first shown, so style and geometry are read only after
        // this.
        s.show();
        auto* label = s.findChild<Label*>(QString::fromLatin1(d.name));
        // A null label ends the whole test here, before the trace and the checks dereference it.
        ASSERT_TRUE(label);
        SCOPED_TRACE((s.name() + u' ' + label->objectName()).toStdString());
        EXPECT_EQ(label->hasBorder(), d.border);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), d.text);
        // QFontInfo reports the font really in use, so a silent substitution fails here instead of
        // skewing the measurements below.
        EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Ume P Gothic"));
        EXPECT_EQ(label->font().pointSizeF(), 12);
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        const QFontMetrics metrics(label->font());
        // contentsRect excludes the widget's contents margins, so this is the room left for text.
        EXPECT_LE(metrics.horizontalAdvance(d.longest), label->contentsRect().width());
        EXPECT_LE(metrics.height(), label->contentsRect().height());
        s.hide();
    }
    const QColor lightGrey(192, 192, 192);
    // The loop's trace has gone out of scope, so the name is streamed into the failure message.
    for (const char* name : {"sidesLabel", "estimateLabel", "hintLabel"})
        EXPECT_EQ(screens.screen(ScreenId::InscribedPolygon)
                      .findChild<Label*>(QString::fromLatin1(name))
                      ->palette()
                      .color(QPalette::Window),
                  lightGrey)
            << name;
}

// Each surface's scale spans its drawing area: InscribedPolygonScreen about 640 units each way, the
// others 3000 × 3000.
TEST_F(ExperimentLayout, SurfacesSpanTheirUnits) {
    struct Span {
        ScreenId screen;
        QPointF farCorner; // in units
    };
    for (const Span& s :
         {Span{ScreenId::InscribedPolygon, {639, 639}}, Span{ScreenId::MonteCarlo, {2990, 2990}},
          Span{ScreenId::BuffonNeedle, {2990, 2990}}}) {
        auto* surface = screens.screen(s.screen).findChild<PictureSurface*>("picture");
        const QSize inner = surface->innerSize();
        // The far corner lies inside the drawing area, but within a pixel or two of its edge.
        surface->pset(s.farCorner, 12);
        const QImage drawn = surface->image();
        bool found = false;
        // Scans the last three columns and rows. If 300 pixels span 3000 units from zero, 2990
        // falls at pixel 299, the last one; a noticeably different scale puts the dot outside this
        // block.
        for (int x = inner.width() - 3; x < inner.width(); ++x)
            for (int y = inner.height() - 3; y < inner.height(); ++y)
                found = found || drawn.pixelColor(x, y) == QColor(255, 0, 0);
        EXPECT_TRUE(found) << screenDesign(s.screen).name.toStdString();
        surface->cls();
    }
}

} // namespace
