#include "journeys/table_screen/screen_steps.h"

namespace tavlo {
namespace {

// Ann hosts a table for two; Noor, who reads Arabic, sits across; Sam watches.
class TableChatJourney : public testing::Test {
protected:
    void SetUp() override {
        ann.prefs.SetInt("playerCount", 0);
        ann.prefs.SetInt("auto_start", 0);
        ann.Game().rooms.joiner.CreateRoom(false, {}, {});
        ann.WaitForScene("Game");
        Enter(noor, Seat(2));
        Enter(sam, Seat::None());
    }
    void Enter(Player& player, Seat seat) {
        player.Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, seat, StateOf(ann).room);
        player.WaitForScene("Game");
        world.time.Wait(0.5);
    }
    void SetTextChat(int choice) {
        ann.Tap("HUD/pause");
        ann.Tap("Pause/options");
        ann.Tap("Options/text_chat");
        ann.Tap("choices/" + QString::number(choice));
        ann.Tap("Options/save");
        ann.Back();
        ann.Back();
        world.time.Wait(1);
    }
    static QString Said(Player& player, int slot) {
        return player.Find(QString("ChatBubbles/slot%1/said").arg(slot)).Get("text").toString();
    }

    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann", .account = {{"purchases", ValueList{"emos3", "emos20"}}}});
    Player& noor = JoinOnline(world, {.handle = "Noor", .prefs = {{"language", 1}}});
    Player& sam = JoinOnline(world, {.handle = "Sam"});
};

TEST_F(TableChatJourney, EmojiPhrasesAndTextReachEveryoneFromTheirSendersPlace) {
    // Only the emoji that a player owns can be sent.
    ann.Tap("HUD/emoji");
    ann.SavePicture("online/emoji-menu");
    EXPECT_FALSE(ann.CanTap("Emoji/emoji0"));
    ann.Tap("Emoji/emoji3");
    noor.WaitFor("ChatBubbles/slot2/emojiBubble");
    EXPECT_EQ(noor.Find("ChatBubbles/slot2").Get("emoji").toInt(), 3);
    EXPECT_TRUE(ann.Sees("ChatBubbles/slot0/emojiBubble") && sam.Sees("ChatBubbles/slot0/emojiBubble"));
    noor.SavePicture("online/emoji-arabic");
    EXPECT_FALSE(ann.CanTap("HUD/emoji"));

    // The same emoji again is seen again, though the value would otherwise not change.
    world.time.Wait(2);
    EXPECT_FALSE(noor.Sees("ChatBubbles/slot2/emojiBubble"));
    ann.Tap("HUD/emoji");
    ann.Tap("Emoji/emoji3");
    noor.WaitFor("ChatBubbles/slot2/emojiBubble");

    // A phrase is read in the reader's own language.
    EXPECT_FALSE(noor.Sees("HUD/texting"));
    noor.Tap("HUD/phrases");
    noor.SavePicture("online/phrases-arabic");
    ann.Tap("HUD/phrases");
    ann.SavePicture("online/phrases");
    ann.Tap("HUD/phrases");
    noor.Tap("Texting/phrase0");
    ann.WaitFor("ChatBubbles/slot2/textBubble");
    EXPECT_EQ(Said(ann, 2), "Hi");
    EXPECT_EQ(Said(noor, 0), "سلام");
    EXPECT_EQ(Said(sam, 2), "Hi");

    // Free text is shown as it was typed, markup and all; a spectator's carries their name.
    SetTextChat(0);
    ASSERT_TRUE(sam.Sees("HUD/texting"));
    sam.Type("HUD/texting", "<img src=x>");
    noor.WaitFor("ChatBubbles/slot4/typing4");
    sam.PressKey(Qt::Key_Return);
    noor.WaitFor("ChatBubbles/slot4/textBubble");
    EXPECT_EQ(Said(noor, 4), "Sam: <img src=x>");
    EXPECT_FALSE(noor.Sees("ChatBubbles/slot4/typing4"));
    noor.SavePicture("online/chat-arabic");
    ann.SavePicture("online/chat");

    // Chat off: every player sees so, and none can type.
    SetTextChat(2);
    for (Player* player : {&ann, &noor, &sam}) {
        EXPECT_TRUE(player->Sees("HUD/chatOff"));
        EXPECT_FALSE(player->Sees("HUD/texting") || player->Sees("HUD/phrases"));
    }
}

TEST_F(TableChatJourney, ValuesThatNoClientWritesShowNothing) {
    const auto shown = [&] {
        for (int slot = 0; slot < TableChat::slotCount; ++slot) {
            const QString place = QString("ChatBubbles/slot%1/").arg(slot);
            if (noor.Sees(place + "emojiBubble") || noor.Sees(place + "textBubble")) return true;
        }
        return false;
    };
    const auto write = [&](const Value& value) {
        ann.Game().rooms.writer.UpdateComm(value);
        world.time.Wait(0.5);
    };
    for (const Value& value : {Value(qint64{24} * 32), Value(qint64{-1} * 32), Value(qint64{3} * 32 + 5 * 4),
                               Value("thello|2"), Value("thello|4|Ann"), Value("thello|x|Ann"), Value(true)}) {
        write(value);
        EXPECT_FALSE(shown()) << value.ToString().toStdString();
    }
    // In a room of stock phrases, only a phrase's number says anything.
    write(Value("thello|0|Ann"));
    EXPECT_FALSE(shown());
    write(Value("t3|0|Ann"));
    EXPECT_EQ(Said(noor, 2), "لالا");
}

}  // namespace
}  // namespace tavlo
