#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/NativeGeometryInterface.h"
#include "platform/controls/PictureBox.h"
#include "support/FakeServices.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString text; // the new text of a text update
};

std::vector<Heard>* heard = nullptr;

void record(QAccessibleEvent* event) {
    if (!heard)
        return;
    QString text;
    if (event->type() == QAccessible::TextUpdated)
        text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    heard->push_back({event->object(), event->type(), text});
}

// Screens as a screen reader sees them, with the events that reach it recorded.
class AccessibilityTest : public testing::Test {
protected:
    AccessibilityTest() {
        heard = &events;
        QAccessible::setActive(true);
        accessibility::install(&record);
    }
    ~AccessibilityTest() override {
        accessibility::install();
        QAccessible::setActive(false);
        heard = nullptr;
    }

    // The bridge to screen readers is only active where one can listen: on a desktop with
    // the accessibility bus (see support/atspi-session.sh), not on the offscreen platform.
    static bool bridgeActive() { return QAccessible::isActive(); }

    int count(QObject* object, QAccessible::Event type) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Heard& h) {
            return h.object == object && h.type == type;
        }));
    }

    std::vector<Heard> events;
    FakeServices services;
    ScreenRegistry screens{services};
};

QPushButton* button(QWidget& screen, const char* name) {
    return screen.findChild<QPushButton*>(QString::fromLatin1(name));
}

TEST_F(AccessibilityTest, ScreensAreWindowsNamedByTheirCaptions) {
    screens.startUp();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(screens.current());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), screens.current()->windowTitle());
    EXPECT_TRUE(window->text(QAccessible::Name).startsWith(QStringLiteral("円環譚")));
}

TEST_F(AccessibilityTest, APagePrintedOnASurfaceIsReadLineByLineAndAnnouncedOnce) {
    AppScreen& lesson = screens.screen(ScreenId::FirstPeriod);
    lesson.show();
    auto* surface = lesson.findChild<PictureSurface*>(QStringLiteral("picture"));
    ASSERT_TRUE(surface);
    button(lesson, "nextButton")->click(); // Next: page 1
    QApplication::processEvents();

    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(surface);
    ASSERT_TRUE(page && page->textInterface());
    const QString text = page->textInterface()->text(0, page->textInterface()->characterCount());
    const QStringList lines = text.split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QString()); // every lesson starts with a blank line
    EXPECT_TRUE(lines[1].contains(QStringLiteral("バビロニア"))) << lines[1].toStdString();
    EXPECT_EQ(text, surface->printedText());
    if (!bridgeActive())
        GTEST_SKIP() << "no accessibility bridge to announce to";
    ASSERT_EQ(count(surface, QAccessible::TextUpdated), 1);
    EXPECT_EQ(std::find_if(events.begin(), events.end(),
                           [](const Heard& h) { return h.type == QAccessible::TextUpdated; })
                  ->text,
              text);
}

TEST_F(AccessibilityTest, FormulaPicturesSayTheirFormulaInWords) {
    AppScreen& machin = screens.screen(ScreenId::Machin);
    auto* picture = machin.findChild<QWidget*>(QStringLiteral("formulaPicture"));
    ASSERT_TRUE(picture);
    QAccessibleInterface* graphic = QAccessible::queryAccessibleInterface(picture);
    EXPECT_EQ(graphic->role(), QAccessible::Graphic);
    EXPECT_EQ(graphic->text(QAccessible::Name),
              QStringLiteral("π/4 = 4 arctan(1/5) − arctan(1/239)"));
    AppScreen& proof = screens.screen(ScreenId::ProofThirdPage);
    for (QWidget* box : proof.findChildren<PictureBox*>())
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).isEmpty())
            << box->objectName().toStdString();
}

TEST_F(AccessibilityTest, ExperimentDrawingsSayWhatTheyShow) {
    AppScreen& polygons = screens.screen(ScreenId::InscribedPolygon);
    polygons.show();
    polygons.findChild<QPushButton*>(QStringLiteral("explainButton"))->click(); // Explanation
    for (int k = 0; k < 5; ++k)
        polygons.findChild<QPushButton*>(QStringLiteral("manualButton"))->click(); // Manual
    auto* drawing = polygons.findChild<PictureSurface*>(QStringLiteral("picture"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(drawing)->text(QAccessible::Description),
              QStringLiteral("正 7角形"));
    for (ScreenId id : {ScreenId::MonteCarlo, ScreenId::BuffonNeedle}) {
        auto* figure = screens.screen(id).findChild<PictureSurface*>(QStringLiteral("picture"));
        ASSERT_TRUE(figure);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(figure)
                         ->text(QAccessible::Description)
                         .isEmpty());
    }
}

TEST_F(AccessibilityTest, LabelsChangedDuringARunAreAnnouncedOnceAtItsEnd) {
    if (!bridgeActive())
        GTEST_SKIP() << "no accessibility bridge to announce to";
    AppScreen& screen = screens.screen(ScreenId::MatsunagaPiSquared);
    screen.show();
    auto* label = screen.findChild<QLabel*>(QStringLiteral("progressLabel"));
    ASSERT_TRUE(label);
    label->setText(QStringLiteral("before"));
    EXPECT_EQ(count(label, QAccessible::NameChanged), 1);

    events.clear();
    screen.setMousePointer(13);
    for (int k = 1; k <= 100; ++k)
        label->setText(QStringLiteral(" %1 /  100").arg(k));
    EXPECT_EQ(count(label, QAccessible::NameChanged), 0);
    screen.setMousePointer(0);
    EXPECT_EQ(count(label, QAccessible::NameChanged), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
              QStringLiteral(" 100 /  100"));
}

// The same screens read for their places, which ctest reads again at several display scales.
using ScaledAccessibility = AccessibilityTest;

// The element a screen reader finds at a point: the deepest child under it.
QAccessibleInterface* elementAt(QAccessibleInterface* window, QPoint point) {
    QAccessibleInterface* found = nullptr;
    for (auto* child = window->childAt(point.x(), point.y()); child;
         child = child->childAt(point.x(), point.y()))
        found = child;
    return found;
}

// The window's place is its logical one grown by the scale, and each button's place in it is
// its logical place in it grown by the scale (a button may stick out of its window by design);
// each button is the element found at its centre and has the window's interface above it.
void expectFoundWhereTheyAre(QWidget& window) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window);
    ASSERT_TRUE(shown);
    const double scale = window.windowHandle()->devicePixelRatio();
    const QRect box = shown->rect();
    EXPECT_NEAR(box.width(), window.width() * scale, 1);
    EXPECT_NEAR(box.height(), window.height() * scale, 1);
    EXPECT_NEAR(box.x(), window.mapToGlobal(QPoint(0, 0)).x() * scale, 1);
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.empty());
    for (QPushButton* button : buttons) {
        if (!button->isVisible())
            continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(button);
        const QRect place = control->rect();
        const QPoint offset = button->mapTo(&window, QPoint(0, 0));
        EXPECT_NEAR(place.x() - box.x(), offset.x() * scale, 1) << button->text().toStdString();
        EXPECT_NEAR(place.y() - box.y(), offset.y() * scale, 1) << button->text().toStdString();
        EXPECT_NEAR(place.width(), button->width() * scale, 1) << button->text().toStdString();
        EXPECT_EQ(elementAt(shown, place.center()), control) << button->text().toStdString();
        QAccessibleInterface* above = control->parent();
        while (above && above->object() != &window)
            above = above->parent();
        EXPECT_EQ(above, shown) << button->text().toStdString();
    }
}

TEST_F(ScaledAccessibility, ScreensAndTheirButtonsAreFoundWhereTheyAreShown) {
    screens.startUp();
    QApplication::processEvents();
    expectFoundWhereTheyAre(*screens.current());
}

TEST_F(ScaledAccessibility, DialogButtonsAreFoundWhereTheyAreShown) {
    QMessageBox box;
    box.setText(QStringLiteral("終了していいですか？"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.show();
    QApplication::processEvents();
    expectFoundWhereTheyAre(box);
}

// Qt's cache holds two interfaces of a widget, Qt's own and the one it hands out, and lets
// both go with the widget.
TEST_F(ScaledAccessibility, BothInterfacesOfAWidgetGoWithIt) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("x"), &window);
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(shown);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button), shown);
    // Qt's own interface of a button is its action interface too.
    auto* own = dynamic_cast<QAccessibleInterface*>(shown->actionInterface());
    ASSERT_TRUE(own);
    ASSERT_NE(own, shown);
    const QAccessible::Id shownId = QAccessible::uniqueId(shown);
    const QAccessible::Id ownId = QAccessible::uniqueId(own);
    EXPECT_NE(shownId, ownId);
    EXPECT_EQ(shown->text(QAccessible::Name), QStringLiteral("x"));
    EXPECT_EQ(shown->role(), QAccessible::Button);
    delete button;
    EXPECT_EQ(QAccessible::accessibleInterface(shownId), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(ownId), nullptr);
}

// When the application ends, the cache deletes what it holds in no set order.
TEST(NativeGeometryInterface, IsInvalidOnceTheOtherHasGone) {
    QPushButton button(QStringLiteral("x"));
    auto* logical = new QAccessibleWidget(&button, QAccessible::Button);
    const QAccessible::Id logicalId = QAccessible::registerAccessibleInterface(logical);
    NativeGeometryInterface shown(&button, logical);
    EXPECT_TRUE(shown.isValid());
    QAccessible::deleteAccessibleInterface(logicalId);
    EXPECT_FALSE(shown.isValid());
}

} // namespace
