// The Exit question and the input dialogs answer in Japanese whatever the desktop's language
// (ctest runs these again under LANG=C and LANG=en_US.UTF-8).
#include "app/JapaneseQtTexts.h"
#include "platform/runtime/QtServices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The texts of the buttons of the dialog that `ask` opens, read while it is shown; the dialog
// is then cancelled.
QStringList buttonTexts(const std::function<void()>& ask) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
            texts << b->text();
        texts.sort();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    ask();
    return texts;
}

TEST(JapaneseDialogs, ExitQuestionAnswersYesOrNoInJapanese) {
    const JapaneseQtTexts japanese;
    ASSERT_TRUE(japanese.loaded()) << "Qt's Japanese translations (qt6-translations-l10n)";
    QtServices services(QtServices::Sound::Off);
    QWidget owner;
    owner.show();
    QKeySequence yesKey;
    QTimer::singleShot(0, [&yesKey] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
        yesKey = box->button(QMessageBox::Yes)->shortcut();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        services.msgBox(owner, QStringLiteral("終了していいですか？"), QStringLiteral("πの歴史")),
        msgBoxNo);
    EXPECT_EQ(yesKey, QKeySequence(Qt::ALT | Qt::Key_Y));
}

TEST(JapaneseDialogs, InputDialogAnswersOkOrCancelInJapanese) {
    const JapaneseQtTexts japanese;
    ASSERT_TRUE(japanese.loaded());
    QtServices services(QtServices::Sound::Off);
    QWidget owner;
    owner.show();
    const QStringList texts = buttonTexts([&] {
        services.inputBox(owner, QStringLiteral("第何項目まで計算させますか？"),
                          QStringLiteral("計算させる項数の入力"), QStringLiteral("100"));
    });
    EXPECT_EQ(texts, (QStringList{QStringLiteral("OK"), QStringLiteral("キャンセル")}));
}

// Once the program's texts are gone, Qt's own English ones return: the Japanese ones came
// from the translation, not from the desktop's language.
TEST(JapaneseDialogs, TextsComeFromQtsTranslation) {
    { const JapaneseQtTexts japanese; }
    QtServices services(QtServices::Sound::Off);
    QWidget owner;
    owner.show();
    const QStringList texts = buttonTexts(
        [&] { services.inputBox(owner, QStringLiteral("p"), QStringLiteral("t"), QString()); });
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
}

} // namespace
