/*
 * Gives the friends tests a world with two running clients, and the steps that those tests share.
 * Ask, Befriend and Post call a client's social services directly to set a scene quickly, while
 * OpenChat, OpenCard and Host tap their way there and expect to start from the main menu. Virtual
 * time moves only through the waits, so a step that needs an answer from the other client ends in
 * one.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/client.h"
#include "core/texts/markup.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"

namespace tavlo {

// Ann plays in English and Bob in Arabic. They are strangers at first.
class FriendsJourney : public testing::Test {
protected:
    static constexpr double popupSeconds = 4;

    static QString Id(Player& player) { return player.Game().account.GetUserId(); }
    static MenuController& Menu(Player& player) { return *player.Game().scenes.Active<MenuController>(); }
    static Social& SocialOf(Player& player) { return player.Game().users.social; }
    // The handles at that path, from the top down.
    static QStringList Order(Player& player, const QString& rowPart) {
        std::vector<Node> parts = player.FindAll(rowPart);
        // Greater y comes first, as y grows upwards here.
        std::ranges::sort(parts, std::greater(), [](const Node& part) { return part.Position().y(); });
        QStringList texts;
        for (const Node& part : parts) texts << markup::ToPlain(part.Get("markup").toString());
        return texts;
    }

    Player& Join(const PlayerSetup& setup) {
        Player& player = world.Join(setup);
        // Until presence is attached, the others could not rely on seeing this player online.
        Await([&] { return player.Game().rooms.presence.presenceCheckAttached(); });
        return player;
    }
    void Await(const std::function<bool()>& condition) {
        // Throwing ends the test at once, whereas AwaitText records a failure and lets the test go
        // on.
        if (!world.time.WaitUntil(condition)) throw std::runtime_error("Waited in vain");
    }
    void AwaitText(Player& player, const QString& path, const QString& text) {
        EXPECT_TRUE(world.time.WaitUntil([&] { return player.Text(path) == text; }, 10))
            << qPrintable(path + " reads \"" + player.Text(path) + "\", not \"" + text + '"');
    }

    void Ask(Player& from, Player& to) {
        SocialOf(from).friends.SendFriendRequest(*to.Game().account.myAccount());
        // Any request already waiting satisfies this at once.
        Await([&] { return !to.Game().account.myAccount()->friendRequests.empty(); });
    }
    void Befriend(Player& one, Player& other) {
        Ask(one, other);
        SocialOf(other).friends.AddFriend(RequestsOf(*other.Game().account.myAccount()).back());
        // Lets the pop-ups of the request and its answer go, so that later checks meet only their
        // own.
        world.time.Wait(popupSeconds);
    }
    void Post(Player& from, Player& to, const QString& content, const QString& type = messageTypes::message) {
        SocialOf(from).sender.SendChatMessageTransaction(Id(to), content, type, true);
        // Just long enough to send; what the receiver shows may need a further wait.
        world.time.Wait(0.1);
    }
    void OpenChat(Player& player, Player& partner) {
        player.Tap("Main/Friends");
        player.Tap("conversations/" + Id(partner));
        player.WaitFor("FriendChat/input");
    }
    void OpenCard(Player& player, Player& other, const QString& query) {
        player.Tap("Main/Friends");
        player.Tap("tabs/3");
        player.Type("Friends/search", query);
        player.PressKey(Qt::Key_Return);
        player.Tap("players/" + Id(other));
        player.WaitFor("PlayerProfile");
    }
    // Gives the room's id.
    QString Host(Player& host) {
        for (const char* button : {"Main/Online", "Online/Single", "Single/room", "Host/Start"}) host.Tap(button);
        host.WaitForScene("Game");
        return host.Game().rooms.state.room->id;
    }

    // Declared before the players because members are initialised in order and Join uses it.
    World world;
    Player& ann = Join({.handle = "Ann", .account = {{"avatar", 3}}});
    Player& bob = Join({.handle = "Bob", .account = {{"avatar", 7}, {"stars", 4000}}, .culture = "ar_EG"});
};

}  // namespace tavlo
