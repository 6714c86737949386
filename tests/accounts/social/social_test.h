#pragma once

#include "accounts/harness/accounts_test.h"

namespace tavlo {

using testing::ElementsAre;
using testing::IsEmpty;

class FakeMenu : public MenuHost {
public:
    explicit FakeMenu(Member& member) : MenuHost(member->menu) {}

    QString TopPanel() const override { return top; }
    bool NavigationDisabled() const override { return busy; }

    QString top = "Main";
    bool busy = false;
};

// The pushes that reach a member's device, as "type title: body".
struct PushLog : QObject {
    explicit PushLog(Member& member) {
        connect(&member.run->cloud.messaging, &Messaging::Received, this, [this](const ValueMap& data) {
            lines << data.At("type").AsText() + ' ' + data.At("title").AsText() + ": " + data.At("body").AsText();
        });
    }

    QStringList lines;
};

// Ann and Bob, who are strangers at first.
class SocialTest : public AccountsTest {
protected:
    Member& Named(const QString& handle, ValueMap account = {}) {
        TitleCatalogue title;
        title.roomsBaseLink = "https://tavlo.example/r";
        title.recordingsBaseLink = "https://tavlo.example/h";
        return Join({handle, std::move(account), title});
    }

    // Waits for the answer, and for all that follows from it.
    ErrorCode Do(const std::function<void(Done)>& request) {
        const ErrorCode outcome = backend.Await(request);
        Settle();
        return outcome;
    }
    // As `reader` finds it in the back end now.
    User Profile(Member& reader, Member& other) {
        const auto get = [&](auto answer) { reader.run->cloud.documents.Get(UserDocument(other.id()), answer); };
        return *reader->profiles.Read(backend.Await<Document>(get).result.fields);
    }
    ErrorCode Ask(Member& from, const User& to) {
        return Do([&](Done done) { from->social.friends.SendFriendRequest(to, done); });
    }
    ErrorCode Ask(Member& from, Member& to) { return Ask(from, Profile(from, to)); }
    void Befriend(Member& one, Member& other) {
        ASSERT_EQ(Ask(one, other), ok);
        ASSERT_EQ(Do([&](Done done) { other->social.friends.AddFriend(RequestsOf(*other.me()).back(), done); }), ok);
    }
    void Post(Member& from, Member& to, const QString& text, Done done = {}) {
        from->social.sender.SendChatMessageTransaction(to.id(), text, messageTypes::message, true, std::move(done));
    }
    ErrorCode Say(Member& from, Member& to, const QString& text) {
        return Do([&](Done done) { Post(from, to, text, done); });
    }
    // A table that may be watched, as the menu's first start leaves the setting, unless the host says otherwise.
    QString Host(Member& host, bool watched = true) {
        host.prefs.SetInt("spectators", watched ? 1 : 0);
        host.run->rooms.presence.AttachPresenceCheck();
        const auto create = [&](auto done) { host.run->rooms.joiner.CreateRoom(true, {}, {}, done); };
        const QString roomId = backend.Await<QString>(create).result;
        Settle();
        return roomId;
    }
    // Pretends that the member's document holds something that would take thousands of players to bring about.
    void Suppose(Member& member, const std::function<void(User&)>& change) {
        User user = *member.me();
        change(user);
        member.run->account.SetMyAccount(std::move(user), clock.UtcNow());
    }
    static std::vector<User> Strangers(int count) { return std::vector(count, User::FromShortMap("stranger")); }

    Member& ann = Named("Ann", {{"avatar", 3}, {"stars", 40}});
    Member& bob = Named("Bob", {{"avatar", 7}});
};

}  // namespace tavlo
