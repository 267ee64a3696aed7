#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/AccessibleMirror.h"
#include "support/FakeServices.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace accessible_outline;

// What the page is given, with the pump of the run it was given at (0 outside runs).
struct Shown {
    Outline outline;
    QStringList news;
    int pump;
};

AccessibleMirror* listening = nullptr;

void toMirror(QAccessibleEvent* event) {
    if (listening)
        listening->notify(event);
}

void heldToMirror(QAccessibleEvent* event) {
    if (listening)
        listening->notifyHeld(event);
}

// The mirror of the program's windows in a page, fed by the program's accessibility filter as
// the page's bridge feeds it, with what it gives the page recorded.
class MirrorTest : public testing::Test {
protected:
    MirrorTest() {
        listening = &mirror;
        QAccessible::setActive(true);
        accessibility::install(&toMirror, &heldToMirror);
    }
    ~MirrorTest() override {
        accessibility::install();
        QAccessible::setActive(false);
        listening = nullptr;
    }

    // Events reach the filter only where Qt's accessibility is on: on a desktop with the
    // accessibility bus (see support/atspi-session.sh), not on the offscreen platform.
    static bool eventsFlow() { return QAccessible::isActive(); }

    static QString keyOf(QWidget* widget) {
        return accessible_outline::keyOf(*QAccessible::queryAccessibleInterface(widget));
    }

    static QPushButton* button(QWidget& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Everything announced so far, in order.
    QStringList news() const {
        QStringList all;
        for (const Shown& s : shown)
            all << s.news;
        return all;
    }

    int pump = 0;
    std::vector<Shown> shown;
    Outline given; // the page's outline: at first none
    AccessibleMirror mirror{
        [this](const Outline& before, const Outline& outline, const QStringList& news) {
            EXPECT_EQ(before, given) << "the page is told what it shows";
            given = outline;
            shown.push_back({outline, news, pump});
        }};
    FakeServices services;
    ScreenRegistry screens{services};
};

TEST_F(MirrorTest, APrintedPageIsShownWithEverythingElseThatChangedAndAnnouncedOnce) {
    if (!eventsFlow())
        GTEST_SKIP() << "no accessibility events on this platform";
    AppScreen& lesson = screens.screen(ScreenId::FirstPeriod);
    lesson.show();
    QApplication::processEvents();
    shown.clear();
    button(lesson, "nextButton")->click();
    EXPECT_TRUE(shown.empty()) << "shown once the handler has returned to the event loop";
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    const QString page =
        lesson.findChild<PictureSurface*>(QStringLiteral("picture"))->printedText();
    EXPECT_EQ(news(), QStringList{page});
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().outline, describeShown());

    // Nothing new: the page is not given the same outline again.
    const std::size_t times = shown.size();
    QAccessibleEvent moved(&lesson, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&moved);
    QAccessibleEvent focused(button(lesson, "nextButton"), QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
    QApplication::processEvents();
    EXPECT_EQ(shown.size(), times);
}

// A run's counts are shown as it goes, every so often, and announced only when it ends.
TEST_F(MirrorTest, ARunsCountsAreShownAsItGoesAndOnlyItsFinalValuesAreAnnounced) {
    if (!eventsFlow())
        GTEST_SKIP() << "no accessibility events on this platform";
    AppScreen& experiment = screens.screen(ScreenId::MonteCarlo);
    experiment.show();
    experiment.activate();
    button(experiment, "explainButton")->click();
    QApplication::processEvents();
    shown.clear();

    // Each frame of the run lasts a few milliseconds, as a display frame does: the run takes
    // several times as long as its counts may wait to be shown.
    auto* trials = experiment.findChild<Label*>(QStringLiteral("trialsLabel"));
    QElapsedTimer clock;
    QStringList counts; // as the screen showed them, one a frame
    int pumps = 0;
    services.onPump = [&](int k) {
        pump = pumps = k;
        if (pumps == 1)
            clock.start();
        counts << trials->caption();
        QTest::qSleep(4);
        QApplication::processEvents();
    };
    services.inputAnswers = {QStringLiteral("1000")};
    button(experiment, "experimentButton")->click();
    pump = 0;
    services.onPump = {};
    QApplication::processEvents();

    ASSERT_GT(pumps, 100);
    ASSERT_GT(clock.elapsed(), 4 * AccessibleMirror::heldChangesShownWithin.count());
    // The start at the first pump, the end after the last; between them the count as the
    // screen showed it then, further on each time, and not announced.
    EXPECT_EQ(shown.front().pump, 1);
    EXPECT_EQ(shown.back().pump, 0);
    const QString countKey = keyOf(trials);
    qsizetype lastSeen = -1;
    int during = 0;
    for (const Shown& s : shown) {
        if (s.pump <= 1)
            continue;
        ++during;
        const std::vector<Item>& items = s.outline.windows.front().items;
        const auto count = std::find_if(items.begin(), items.end(),
                                        [&](const Item& item) { return item.key == countKey; });
        ASSERT_NE(count, items.end());
        const qsizetype seen = counts.indexOf(count->text);
        EXPECT_GT(seen, lastSeen) << "shown at pump " << s.pump << ": "
                                  << count->text.toStdString();
        lastSeen = seen;
        EXPECT_TRUE(s.news.isEmpty()) << s.news.join(u'|').toStdString();
    }
    EXPECT_GE(during, 3);
    const QStringList final = shown.back().news;
    const QString count = trials->caption();
    EXPECT_TRUE(count.contains(QStringLiteral("1000")));
    EXPECT_TRUE(final.contains(count)) << final.join(u'|').toStdString();
    EXPECT_EQ(final.filter(QStringLiteral("π＝")).size(), 1);
    EXPECT_EQ(news().filter(QStringLiteral("打った点の総数")).size(), 1)
        << "no count announced before the end";
}

// A press from the page clicks the button later, from the event loop, and only if the mouse
// could click it then.
TEST_F(MirrorTest, APressClicksFromTheEventLoopOnlyWhatTheMouseCouldClick) {
    AppScreen& experiment = screens.screen(ScreenId::MonteCarlo);
    experiment.show();
    experiment.activate();
    QPushButton* explain = button(experiment, "explainButton");
    QPushButton* stop = button(experiment, "stopButton"); // disabled until a run
    QMessageBox box(&experiment);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setWindowModality(Qt::WindowModal); // as the program asks

    struct Case {
        const char* what;
        QAbstractButton* button;
        bool modalShown;
        bool clicked;
    };
    const Case cases[] = {
        {"an enabled button", explain, false, true},
        {"a disabled button", stop, false, false},
        {"a button behind a modal dialog", explain, true, false},
        {"a button of the modal dialog", box.button(QMessageBox::No), true, true},
    };
    for (const Case& c : cases) {
        box.setVisible(c.modalShown);
        QApplication::processEvents();
        int clicks = 0;
        const auto counting =
            QObject::connect(c.button, &QAbstractButton::clicked, [&] { ++clicks; });
        mirror.press(keyOf(c.button));
        EXPECT_EQ(clicks, 0) << c.what << ": not from inside the page's handler";
        QApplication::processEvents();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
        QObject::disconnect(counting);
    }

    // A press whose button has gone by the time the event loop comes to it is dropped.
    box.hide();
    auto* doomed = new QPushButton(QStringLiteral("x"), &experiment);
    doomed->show();
    mirror.press(keyOf(doomed));
    delete doomed;
    QApplication::processEvents();
    mirror.press(QStringLiteral("12345"));
    QApplication::processEvents();
}

TEST_F(MirrorTest, AnInputDialogIsFilledInAndAnsweredFromThePage) {
    AppScreen& experiment = screens.screen(ScreenId::MonteCarlo);
    experiment.show();
    for (const auto& [key, result] : {std::pair(Qt::Key_Return, QDialog::Accepted),
                                      std::pair(Qt::Key_Escape, QDialog::Rejected)}) {
        QInputDialog dialog(&experiment);
        dialog.setLabelText(QStringLiteral("何個の点を打ちますか？"));
        dialog.setTextValue(QStringLiteral("100"));
        dialog.setWindowModality(Qt::WindowModal); // as the program asks
        dialog.show();
        QApplication::processEvents();
        auto* field = dialog.findChild<QLineEdit*>();
        mirror.edit(keyOf(field), QStringLiteral("2500"));
        mirror.sendKey(keyOf(field), key);
        EXPECT_EQ(field->text(), QStringLiteral("100")) << "changed from the event loop";
        QApplication::processEvents();
        EXPECT_EQ(field->text(), QStringLiteral("2500"));
        EXPECT_EQ(dialog.result(), result);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Return reaches only a modal dialog: on a screen's button it presses nothing.
    int clicks = 0;
    QPushButton* explain = button(experiment, "explainButton");
    QObject::connect(explain, &QPushButton::clicked, [&] { ++clicks; });
    mirror.sendKey(keyOf(explain), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(clicks, 0);
}

// The Exit question answered by the letters its buttons underline, as on the desktop.
TEST_F(MirrorTest, AMessageBoxIsAnsweredByItsButtonsLetters) {
    AppScreen& experiment = screens.screen(ScreenId::MonteCarlo);
    experiment.show();
    struct Case {
        int key;
        QMessageBox::StandardButton answer;
    };
    for (const Case& c : {Case{Qt::Key_N, QMessageBox::No}, Case{Qt::Key_Y, QMessageBox::Yes}}) {
        QMessageBox box(&experiment);
        box.setText(QStringLiteral("終了していいですか？"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setWindowModality(Qt::WindowModal); // as the program asks
        box.show();
        QApplication::processEvents();
        // Sent to the button that has the page's focus, whichever it is.
        mirror.sendKey(keyOf(box.button(QMessageBox::Yes)), c.key);
        // The box clicks the button as the mouse would, after showing it pressed.
        (void)QTest::qWaitFor([&] { return !box.isVisible(); }, 2000);
        EXPECT_FALSE(box.isVisible()) << c.key;
        EXPECT_EQ(box.standardButton(box.clickedButton()), c.answer) << c.key;
    }
    // Letters reach only a modal dialog: a screen's button ignores them.
    int clicks = 0;
    QPushButton* explain = button(experiment, "explainButton");
    QObject::connect(explain, &QPushButton::clicked, [&] { ++clicks; });
    mirror.sendKey(keyOf(explain), Qt::Key_E);
    QTest::qWait(200);
    EXPECT_EQ(clicks, 0);
}

TEST_F(MirrorTest, AFocusFromThePageIsShownInTheWindowAsAfterTab) {
    screens.startUp();
    AppScreen& title = *screens.current();
    QApplication::setActiveWindow(&title);
    title.focusFirstUsefulButton();
    QApplication::processEvents();
    EXPECT_FALSE(title.testAttribute(Qt::WA_KeyboardFocusChange)) << "no focus shown at first";
    QPushButton* exit = button(title, "exitButton");
    mirror.focus(keyOf(exit));
    EXPECT_FALSE(exit->hasFocus());
    QApplication::processEvents();
    EXPECT_TRUE(exit->hasFocus());
    EXPECT_TRUE(title.testAttribute(Qt::WA_KeyboardFocusChange));

    // With another window active (in a page: none, the focus was outside the program), the
    // focus activates the control's window.
    QWidget other;
    other.show();
    other.activateWindow();
    (void)QTest::qWaitFor([&] { return other.isActiveWindow(); }, 2000);
    ASSERT_FALSE(title.isActiveWindow());
    QPushButton* next = button(title, "nextButton");
    mirror.focus(keyOf(next));
    (void)QTest::qWaitFor([&] { return next->hasFocus(); }, 2000);
    EXPECT_TRUE(next->hasFocus());
}

} // namespace
