/*
 * Takes pictures of the social pages while a third player with a 25-letter handle supplies the
 * requests, messages and typing. Ann and Bob go through the same steps in two loops. The first
 * makes each of them a friend of that player, which the chats, shares and invitations of the
 * second build on.
 */
#include "journeys/friends/friends_journey.h"
#include "server/operator.h"

namespace tavlo {
namespace {

// Each social page, in English for Ann and in Arabic for Bob, with the widest handle there may be.
TEST_F(FriendsJourney, EachPageHoldsTheLongestHandleInBothLanguages) {
    Player& wide = Join({.handle = QString(25, 'W'), .account = {{"avatar", 12}, {"stars", 9000}}});
    // For an administrator the block button opens the ban panel, which is to be pictured, instead
    // of a confirmation.
    for (Player* player : {&ann, &bob}) server::MakeAdministrator(world.backend.DataDir(), Id(*player));
    const auto picture = [&](Player& player, const QString& page) {
        player.SavePicture(QString("pictures/%1-%2").arg(page, &player == &ann ? "en" : "ar"));
    };

    for (Player* player : {&ann, &bob}) {
        Player& p = *player;
        Ask(wide, p);
        world.time.Wait(popupSeconds);
        p.Tap("Main/Friends");
        p.Tap("tabs/1");
        p.WaitFor("requests/" + Id(wide));
        picture(p, "requests");
        p.Tap("requests/accept");
        p.WaitFor("requests/empty");
        world.time.Wait(popupSeconds);

        p.Tap("tabs/3");
        p.Type("Friends/search", "wwww");
        p.PressKey(Qt::Key_Return);
        p.WaitFor("players/" + Id(wide));
        picture(p, "search");
        p.Tap("players/" + Id(wide));
        p.Tap("PlayerProfile/block");
        p.WaitFor("Ban/weeks");
        world.time.Wait(popupSeconds);
        picture(p, "ban");
        // The ban is called off, as the same player still has to write to both of them.
        p.Tap("Ban/cancel");
        p.Back();
    }

    for (Player* player : {&ann, &bob}) {
        Player& p = *player;
        // These two messages take the places 0 and 1, so the player's own reply is found at
        // messages/2 below.
        Post(wide, p, "مساء الخير، هل أنت جاهز للعب الليلة؟");
        Post(wide, p, "Deal me in at nine");
        world.time.Wait(popupSeconds);
        p.Tap("tabs/0");
        p.Tap("conversations/" + Id(wide));
        p.Type("FriendChat/input", "See you at nien");
        p.Tap("FriendChat/send");
        p.Tap("messages/2/Options");
        p.Tap("msgOption/Edit Msg");
        p.Type("messages/Edit Msg/text", "See you at nine");
        p.Tap("messages/submit");
        AwaitText(p, "messages/2/message", "See you at nine");
        world.time.Wait(popupSeconds);
        SocialOf(wide).chats.SetTyping(Id(p));
        AwaitText(p, "last_seen", &p == &ann ? "Typing..." : "يكتب...");
        picture(p, "chat");
        p.Back();
        p.WaitFor("conversations/" + Id(wide));
        picture(p, "friends");
        p.Back();

        // Only the look of the page matters here, so both callbacks do nothing.
        Menu(p).share.Share([](const User&) {}, [] {});
        p.WaitFor("Share/" + Id(wide));
        picture(p, "share");
        p.Back();

        // The invitation is reached from the HUD, so the player needs a table first.
        Host(p);
        p.Tap("HUD/share");
        p.WaitFor("Share/" + Id(wide));
        picture(p, "invite");
        p.Tap("Share/qr");
        p.WaitFor("QR Panel/Map");
        picture(p, "qr");
    }
}

}  // namespace
}  // namespace tavlo
