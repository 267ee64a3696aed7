#include "platform/accessibility/ModalBlocking.h"
#include "platform/runtime/QtServices.h"
#include "platform/runtime/TimeOfDay.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the modal dialog as soon as it is shown.
void whenDialogShows(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        answer(dialog);
    });
}

TEST(QtServices, MessageBoxAsksYesOrNoWithYesTheDefault) {
    QtServices services;
    QWidget owner;
    owner.show();
    for (auto [button, result] :
         {std::pair{QMessageBox::No, msgBoxNo}, std::pair{QMessageBox::Yes, msgBoxYes}}) {
        whenDialogShows([button = button](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("πの歴史"));
            EXPECT_EQ(box->text(), QStringLiteral("終了していいですか？"));
            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
            box->button(button)->click();
        });
        EXPECT_EQ(services.msgBox(owner, QStringLiteral("終了していいですか？"),
                                  QStringLiteral("πの歴史")),
                  result);
    }
}

TEST(QtServices, InputBoxReturnsTheTextOrNothingOnCancel) {
    QtServices services;
    QWidget owner;
    owner.show();
    whenDialogShows([](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("計算させる項数の入力"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("第何項目まで計算させますか？"));
        EXPECT_EQ(dialog->textValue(), QStringLiteral("100"));
        dialog->setTextValue(QStringLiteral("１２"));
        dialog->accept();
    });
    EXPECT_EQ(services.inputBox(owner, QStringLiteral("第何項目まで計算させますか？"),
                                QStringLiteral("計算させる項数の入力"), QStringLiteral("100")),
              QStringLiteral("１２"));

    whenDialogShows([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
    EXPECT_EQ(
        services.inputBox(owner, QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("100")),
        QString());
}

// A question waits over the window it was asked from, which cannot be used meanwhile; a window
// beside it (the reading view, the サポート panel) can, and screen readers are told so.
TEST(QtServices, AQuestionBlocksItsOwnWindowAndLeavesTheWindowsBesideItUsable) {
    QtServices services;
    QWidget owner;
    auto* behind = new QPushButton(QStringLiteral("behind"), &owner);
    owner.show();
    QWidget beside;
    auto* usable = new QPushButton(QStringLiteral("beside"), &beside);
    beside.show();
    int behindPressed = 0, besidePressed = 0;
    QObject::connect(behind, &QPushButton::clicked, [&] { ++behindPressed; });
    QObject::connect(usable, &QPushButton::clicked, [&] { ++besidePressed; });
    whenDialogShows([&](QWidget* dialog) {
        EXPECT_TRUE(modal_blocking::blocked(owner));
        EXPECT_FALSE(modal_blocking::blocked(beside));
        EXPECT_FALSE(modal_blocking::blocked(*dialog));
        // Clicks as the window system hands them to the program, which keeps them from a
        // window that is blocked.
        for (QPushButton* button : {behind, usable})
            QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                              button->geometry().center());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "still asking";
        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        services.msgBox(owner, QStringLiteral("終了していいですか？"), QStringLiteral("πの歴史")),
        msgBoxNo);
    EXPECT_EQ(behindPressed, 0);
    EXPECT_EQ(besidePressed, 1);
    EXPECT_FALSE(modal_blocking::blocked(owner));
}

TEST(QtServices, ClockCountsSecondsSinceMidnight) {
    QtServices services;
    const double now = services.timer();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
}

// Read at every step of a run, between its looks at the time of day too, the clock keeps to
// the time of day (to a millisecond or two, as the two clocks tick apart).
TEST(QtServices, ClockKeepsToTheTimeOfDay) {
    TimeOfDay clock;
    for (int k = 0; k < 4; ++k) {
        const int before = QTime::currentTime().msecsSinceStartOfDay();
        const std::int64_t now = clock.milliseconds();
        const int after = QTime::currentTime().msecsSinceStartOfDay();
        if (after < before)
            continue; // midnight between
        EXPECT_GE(now, before - 2);
        EXPECT_LE(now, after + 2);
        QThread::msleep(30);
    }
}

} // namespace
