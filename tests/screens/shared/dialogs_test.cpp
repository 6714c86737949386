/*
 * Drives the confirmation, the text edit and the trophy popup through a test window, by taps,
 * typing and direct calls. The callbacks write into one shared list, so a question answered twice
 * or by the wrong callback shows up there. Time moves only when a test waits, which lets it act on
 * a dialog before its closing has run.
 */
#include "screens/shared/dialogs/dialogs.h"

#include <gtest/gtest.h>

#include "core/account_state.h"
#include "platform/base/settings.h"
#include "screens/shared/popups/trophy_popups.h"
#include "support/printers.h"
#include "ui/kit/kit_stage.h"
#include "ui/navigation/navigator.h"

namespace tavlo {
namespace {

class DialogsTest : public testing::Test, public KitStage {
protected:
    // The body runs before the members are destroyed, so the nodes go while the dialogs and the
    // navigator still exist.
    ~DialogsTest() override { canvas.DestroyImmediate(); }

    void GiveCoins(int coins) {
        User me = User::FromShortMap("me");
        me.coins = coins;
        account.SetMyAccount(me, time.clock.UtcNow());
    }

    // Members are built in this order and each may use the ones above it: the dialogs need the
    // navigator, the canvas and the account.
    Settings settings;
    AccountState account{time.clock, settings};
    const Node canvas = AddLayer(stage.SceneLayer(), "Canvas");
    Navigator navigator{time.clock, canvas, "Main"};
    Dialogs dialogs{stage.GetTemplates(), navigator, canvas, account};
    QStringList answers;
};

TEST_F(DialogsTest, OnlyTheLatestQuestionIsAnsweredAndOnlyOnce) {
    ConfirmationDialog& confirmation = dialogs.confirmation;
    confirmation.ShowConfirmation({"First?"}, [&] { answers << "first"; });
    confirmation.ShowConfirmation({"Second?"}, [&] { answers << "second"; });
    window.Tap("Confirmation/yes");
    // No time has passed since the tap, so the dialog may still be closing. A second confirmation
    // must find nothing left to answer.
    confirmation.Confirm();
    EXPECT_EQ(answers, QStringList{"second"});

    confirmation.ShowConfirmation({"Third?"}, [&] { answers << "third"; });
    window.Tap("Confirmation/no");
    confirmation.Confirm();
    time.Wait(1);
    EXPECT_EQ(answers, QStringList{"second"});
    EXPECT_FALSE(window.Sees("Confirmation"));
}

TEST_F(DialogsTest, AnAnswerMayAskAnotherQuestion) {
    // The new question is set from inside the old one's callback. A dialog that cleared its
    // callback or closed itself after that call would lose the new question.
    dialogs.confirmation.ShowConfirmation(
        {"Delete?"}, [&] { dialogs.confirmation.ShowConfirmation({"Really?"}, [&] { answers << "deleted"; }); });
    window.Tap("Confirmation/yes");
    time.Wait(1);
    EXPECT_EQ(window.Text("question"), "Really?");
    window.Tap("Confirmation/yes");
    EXPECT_EQ(answers, QStringList{"deleted"});
}

TEST_F(DialogsTest, AnEditNeedsAChangeThatIsValidAndPaidFor) {
    const EditRequest rename{.ok = [&](const QString& text) { answers << text; },
                             .onChange = [](const QString& text) { return text.size() >= 3; },
                             .initValue = "Sam",
                             .price = 1600,
                             .placeholder = {"Enter username", "أدخل الإسم"}};
    // One coin short: the new name is valid, and the price alone blocks it.
    GiveCoins(1599);
    dialogs.edit.EditText(rename);
    window.Type("Edit/enter", "Samir");
    EXPECT_FALSE(window.CanTap("Edit/confirm"));
    window.Tap("Edit/cancel");

    GiveCoins(1600);
    dialogs.edit.EditText(rename);
    window.SavePicture("dialogs/edit");
    // The price, plain, and its coin stand in brackets, which Arabic mirrors.
    const auto label = [&] { return window.Text("Edit/confirm").replace(QChar::Nbsp, ' ').remove(QChar(0x200F)); };
    EXPECT_EQ(label(), "Confirm  (1600🪙)");
    EXPECT_EQ(window.Find("Edit/enter").Get("text"), "Sam");
    // The first value is long enough and paid for, but it is no change.
    EXPECT_FALSE(window.CanTap("Edit/confirm"));
    window.Type("Edit/enter", "Sa");
    // The Return key must obey the same rule as the button, and two letters are too few.
    window.PressKey(Qt::Key_Return);
    window.Type("Edit/enter", "Samir ");
    window.Tap("Edit/confirm");
    dialogs.edit.Confirm();
    // The text arrives as typed, with its last space, and only once despite the second
    // confirmation.
    EXPECT_EQ(answers, QStringList{"Samir "});

    SetLanguage(Language::Arabic);
    dialogs.edit.EditText(rename);
    window.SavePicture("dialogs/edit-arabic");
    EXPECT_EQ(label(), "تأكيد  (1600🪙)");
    // Without a price the label has no brackets, and nothing of the earlier request may linger.
    dialogs.edit.EditText({.ok = rename.ok, .initValue = "A bio"});
    EXPECT_EQ(label(), "تأكيد");
}

TEST_F(DialogsTest, ATrophyIsShownForThreeAndAHalfSeconds) {
    TrophyPopups trophies(stage, time.clock);
    SetLanguage(Language::Arabic);
    trophies.ShowTrophyNotification({"Win a match", "اربح مباراة"}, 3);
    time.Wait(3.4);
    EXPECT_EQ(window.Text("Trophy/content"), "اربح مباراة");
    // 3.4 + 0.2 = 3.6 seconds, just past the limit.
    time.Wait(0.2);
    EXPECT_FALSE(window.Sees("Trophy"));
}

}  // namespace
}  // namespace tavlo
