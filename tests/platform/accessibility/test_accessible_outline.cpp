/*
 * Shows real screens and dialogs, has them described as outlines, and compares the windows and
 * items found with the widgets themselves. The tests of one window go through outlineOf(), while
 * those about blocking and focus use describeShown(), which covers the windows on show together.
 * Each item carries a key; the tests use keys to follow an item from one reading to the next, to
 * link a field to its prompt, and to get back to the widget through interfaceFor(). Every test
 * gets new services and screens from the fixture.
 */
#include "app/ScreenRegistry.h"
#include "framework/AppScreen.h"
#include "platform/accessibility/AccessibleOutline.h"
#include "support/FakeServices.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace accessible_outline;

// The outline of the program's windows that a page without an accessibility bridge of its own
// shows screen readers, read from the interfaces the desktop gives the accessibility bus.
class OutlineTest : public testing::Test {
protected:
    static Window outlineOf(QWidget& window) {
        // Showing a window or clicking in it can leave events waiting in Qt's queue. They are
        // handled first, so that the description is of the window as it now stands.
        QApplication::processEvents();
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window);
        std::optional<Window> described = shown ? describe(*shown) : std::nullopt;
        // An ASSERT cannot be used in a function that returns a value, so a window without a
        // description is recorded as a failure and the test goes on with an empty Window.
        EXPECT_TRUE(described) << window.objectName().toStdString();
        return described.value_or(Window{});
    }

    // The items of one kind in the order they are read. A picture's words are in its name, those
    // of the other kinds in their text.
    static QStringList texts(const Window& window, ItemKind kind) {
        QStringList found;
        for (const Item& item : window.items)
            if (item.kind == kind)
                found << (kind == ItemKind::Picture ? item.name : item.text);
        return found;
    }

    // The texts that say something: labels and surfaces are there while they are empty too.
    static QStringList shownTexts(const Window& window) {
        QStringList found = texts(window, ItemKind::Text);
        // A null QString equals an empty one, so this drops both.
        found.removeAll(QString());
        return found;
    }

    static std::vector<ItemKind> kinds(const Window& window) {
        std::vector<ItemKind> found;
        for (const Item& item : window.items)
            found.push_back(item.kind);
        return found;
    }

    // The first item with this text, or null. The pointer goes into the window's own items, so the
    // Window must outlive it: pass a named one, not the result of a call.
    static const Item* itemWithText(const Window& window, const QString& text) {
        for (const Item& item : window.items)
            if (item.text == text)
                return &item;
        return nullptr;
    }

    // Looks at any depth below the window, by object name. A name that no button has gives null,
    // so the names must be those the screens set.
    static QPushButton* button(QWidget& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Declared before the screens, which are built from it: members are destroyed in reverse
    // order, so the services outlive the screens.
    FakeServices services;
    ScreenRegistry screens{services};
};

TEST_F(OutlineTest, AScreenIsItsTitleWithItsButtonsInTheOrderTabGoes) {
    AppScreen& menu = screens.screen(ScreenId::FormulaMenu);
    menu.show();
    const Window window = outlineOf(menu);
    EXPECT_EQ(window.kind, WindowKind::Screen);
    EXPECT_EQ(window.title, menu.windowTitle());
    EXPECT_FALSE(window.blocked);
    // The toolbar from left to right, then the menu column by column, as Tab goes.
    EXPECT_EQ(texts(window, ItemKind::Button),
              QStringList({"終了", "メニュー", "はじめに", "マチン", "マツナガ　ヨシスケ１",
                           "マツナガ　ヨシスケ２", "ベガ", "ガウス", "ステルマー", "ラザフォード",
                           "ウォーリス", "ｸﾞﾚｺﾞﾘｰ･ﾗｲﾌﾟﾆｯﾂ", "オイラー"}));
    // The list above has 13 buttons, so an equal count means the screen has no text, picture or
    // field besides them.
    EXPECT_EQ(window.items.size(), 13u);
}

TEST_F(OutlineTest, AnExperimentReadsAsItsButtonsItsDrawingAndItsResultsLineByLine) {
    AppScreen& experiment = screens.screen(ScreenId::MonteCarlo);
    experiment.show();
    experiment.activate();
    Window window = outlineOf(experiment);
    // Nothing is printed yet and the result labels are empty: the drawing's words, and the
    // drawing's text and the four results as empty texts.
    using enum ItemKind;
    // Five buttons, the drawing and five texts, 11 items in all; the list of enabled flags below
    // follows the same order.
    EXPECT_EQ(kinds(window), std::vector<ItemKind>({Button, Button, Button, Button, Button, Picture,
                                                    Text, Text, Text, Text, Text}));
    EXPECT_EQ(texts(window, Button), QStringList({"終了", "メニュー", "中止", "解説", "実験"}));
    EXPECT_EQ(shownTexts(window), QStringList());
    std::vector<bool> enabled;
    for (const Item& item : window.items)
        enabled.push_back(item.enabled);
    EXPECT_EQ(enabled, std::vector<bool>(
                           {true, true, false, true, false, true, true, true, true, true, true}));
    EXPECT_EQ(texts(window, Picture),
              QStringList{QStringLiteral("正方形とそれに内接する円に打った点")});
    // A copy, because window is assigned again after each click and the keys are compared at the
    // end.
    const std::vector<Item> empty = window.items;

    // The experiment button was disabled in the list above, and click() does nothing on a disabled
    // button. So the explanation has to come first, or the click on the experiment further down
    // would have no effect.
    button(experiment, "explainButton")->click();
    window = outlineOf(experiment);
    const QStringList explanation = shownTexts(window);
    // Stops the test unless there is exactly one text, as the next lines read the first.
    ASSERT_EQ(explanation.size(), 1);
    EXPECT_EQ(explanation[0],
              experiment.findChild<PictureSurface*>(QStringLiteral("picture"))->printedText());
    EXPECT_TRUE(explanation[0].contains(QStringLiteral("モンテカルロ法")));

    // Has to be set before the click, since click() runs the button's handler before it returns.
    // The 100 is looked for in the trials caption below.
    services.inputAnswers = {QStringLiteral("100")};
    button(experiment, "experimentButton")->click();
    window = outlineOf(experiment);
    // Reads the caption from the label itself at each call, so the outline is held against what
    // the widget shows now and not against fixed wording.
    const auto caption = [&](const char* name) {
        return experiment.findChild<Label*>(QString::fromLatin1(name))->caption();
    };
    // The counts, the estimate and the hint, from the top down.
    EXPECT_EQ(shownTexts(window), QStringList({caption("trialsLabel"), caption("hitsLabel"),
                                               caption("estimateLabel"), caption("hintLabel")}));
    EXPECT_TRUE(caption("trialsLabel").contains(QStringLiteral("100")));
    // The buttons take indexes 0 to 4, which makes the drawing item 5.
    EXPECT_EQ(kinds(window)[5], Picture) << "the drawing comes before its results";
    // The results filled the items they had while empty: the items are the same, in the same
    // order, so that a page keeps their elements.
    ASSERT_EQ(window.items.size(), empty.size());
    // Only the keys are compared, because the texts of the result items are meant to differ by
    // now.
    for (std::size_t i = 0; i < empty.size(); ++i)
        EXPECT_EQ(window.items[i].key, empty[i].key) << i;
}

TEST_F(OutlineTest, APrintedPageIsOneTextOfItsLinesAndAFormulaPictureItsWords) {
    AppScreen& lesson = screens.screen(ScreenId::FirstPeriod);
    lesson.show();
    button(lesson, "nextButton")->click();
    const auto* surface = lesson.findChild<PictureSurface*>(QStringLiteral("picture"));
    // The lesson's heading above the page, then the page as one text of its lines.
    const QStringList read = texts(outlineOf(lesson), ItemKind::Text);
    // Both entries are read by index below, so another count ends the test and prints what was
    // found, joined by bars.
    ASSERT_EQ(read.size(), 2) << read.join(u'|').toStdString();
    EXPECT_TRUE(read[0].startsWith(QStringLiteral("【第Ⅰ期】")));
    EXPECT_EQ(read[1], surface->printedText());
    EXPECT_TRUE(read[1].contains(QStringLiteral("バビロニア")));

    AppScreen& machin = screens.screen(ScreenId::Machin);
    machin.show();
    // Looks for the formula among the pictures, so the page may have others.
    EXPECT_TRUE(texts(outlineOf(machin), ItemKind::Picture)
                    .contains(QStringLiteral("π/4 = 4 arctan(1/5) − arctan(1/239)")));
}

TEST_F(OutlineTest, TheExitQuestionIsAnAlertOverTheScreenItBlocks) {
    screens.startUp();
    QWidget& title = *screens.current();
    // The title window is the parent, which makes it the window that the box's window modality
    // blocks.
    QMessageBox box(&title);
    box.setWindowTitle(QStringLiteral("πの歴史"));
    box.setText(QStringLiteral("終了していいですか？"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setWindowModality(Qt::WindowModal); // as the program asks
    // show() returns at once, where exec() would wait for an answer and leave the test no chance
    // to look at the outline.
    box.show();
    QApplication::processEvents();

    const Outline outline = describeShown();
    // The blocked screen comes first and the box over it second; the indexes below rely on that
    // order.
    ASSERT_EQ(outline.windows.size(), 2u);
    EXPECT_EQ(outline.windows[0].kind, WindowKind::Screen);
    EXPECT_TRUE(outline.windows[0].blocked);
    const Window& alert = outline.windows[1];
    EXPECT_EQ(alert.kind, WindowKind::Alert);
    EXPECT_FALSE(alert.blocked);
    EXPECT_EQ(alert.title, QStringLiteral("πの歴史"));
    const Item* question = itemWithText(alert, QStringLiteral("終了していいですか？"));
    ASSERT_TRUE(question);
    // The alert refers to its message by the key of a text item that is also in its own list, so
    // the question's words are held once.
    EXPECT_EQ(alert.describedBy, question->key);
    EXPECT_EQ(texts(alert, ItemKind::Button).size(), 2);
    EXPECT_EQ(alert.items.front().key, question->key) << "the question is read first";

    // The box still exists after this but is no longer shown, which is enough to take it out of
    // the outline and to unblock the screen.
    box.hide();
    QApplication::processEvents();
    const Outline after = describeShown();
    ASSERT_EQ(after.windows.size(), 1u);
    EXPECT_FALSE(after.windows[0].blocked);
}

TEST_F(OutlineTest, AnInputDialogIsAFieldNamedByItsPrompt) {
    AppScreen& experiment = screens.screen(ScreenId::MonteCarlo);
    experiment.show();
    QInputDialog dialog(&experiment);
    dialog.setWindowTitle(QStringLiteral("打つ点の個数の設定"));
    dialog.setLabelText(QStringLiteral("何個の点を打ちますか？"));
    dialog.setTextValue(QStringLiteral("100"));
    dialog.setWindowModality(Qt::WindowModal); // as the program asks
    dialog.show();
    const Window window = outlineOf(dialog);
    EXPECT_EQ(window.kind, WindowKind::Dialog);
    EXPECT_EQ(window.title, QStringLiteral("打つ点の個数の設定"));
    // The prompt, the field and two buttons make four. More are allowed, but the first two have to
    // be the prompt and its field.
    ASSERT_GE(window.items.size(), 4u);
    const Item& prompt = window.items[0];
    const Item& field = window.items[1];
    EXPECT_EQ(prompt.kind, ItemKind::Text);
    EXPECT_EQ(prompt.text, QStringLiteral("何個の点を打ちますか？"));
    EXPECT_EQ(field.kind, ItemKind::Field);
    EXPECT_EQ(field.text, QStringLiteral("100"));
    EXPECT_EQ(field.labelledBy, prompt.key);
    // The key leads back to the real line edit inside the dialog, so an action on the item can
    // reach the widget.
    EXPECT_EQ(interfaceFor(field.key)->object(), dialog.findChild<QLineEdit*>());
    EXPECT_EQ(texts(window, ItemKind::Button).size(), 2);
}

TEST_F(OutlineTest, TheFocusIsTheControlThatHasItAndKeysGoWithTheirControls) {
    screens.startUp();
    QWidget& title = *screens.current();
    // QApplication::focusWidget() reports a widget only in the active window, so the window is
    // made active before the focus is given.
    QApplication::setActiveWindow(&title);
    screens.current()->focusFirstUsefulButton();
    QApplication::processEvents();
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->text(), QStringLiteral("次へ"));
    const Outline outline = describeShown();
    // Checked in both directions: the focus is the key made from the button's interface, and
    // looking that key up gives the same button again.
    EXPECT_EQ(outline.focus, keyOf(*QAccessible::queryAccessibleInterface(focused)));
    EXPECT_EQ(interfaceFor(outline.focus)->object(), focused);
    // With no window active, the control the screen gives the focus to once it is again.
    QApplication::setActiveWindow(nullptr);
    // Makes sure that Qt reports no focused widget now, so the key found next cannot come from
    // there.
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(describeShown().focus, outline.focus);

    auto* gone = new QLabel(QStringLiteral("x"));
    // The key has to be taken while the label lives. It is a plain string that outlasts the
    // widget, as a key held by a page may, and looking it up afterwards has to give null and not a
    // dangling interface.
    const QString key = keyOf(*QAccessible::queryAccessibleInterface(gone));
    delete gone;
    EXPECT_EQ(interfaceFor(key), nullptr);
    EXPECT_EQ(interfaceFor(QStringLiteral("not a key")), nullptr);
}

} // namespace
