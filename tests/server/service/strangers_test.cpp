#include <gmock/gmock.h>

#include "core/constants.h"
#include "server/documents/handle_skeleton.h"
#include "server/service/rig.h"
#include "server/store/sqlite.h"
#include "server/store/sqlite_store.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

using namespace wire;
using enum ErrorCode;
using Match = DocumentQuery::Match;

constexpr Instant someTime = VirtualClock::defaultStart;

ValueMap Claim(const QString& handle) {
    return {{"handle", handle}, {"handleLower", handle.toLower()}, {"username", handle}};
}

ValueMap RequestBy(const QString& id, const QString& name) {
    return {{"otherID", id}, {"username", name}, {"avatar", 1}, {"timeSent", someTime}, {"p", 0}, {"s", 0}};
}

class Strangers : public testing::Test, protected Rig {
protected:
    RawClient* ann = &Player();
    RawClient* bob = &Player();
    RawClient* eve = &Player();

    void ReconnectAll() {
        for (RawClient** player : {&ann, &bob, &eve}) *player = &Reconnect(**player);
    }

    QString Refusal(RawClient& writer, const Operation& request) {
        const Reply reply = writer.Ask(request);
        EXPECT_TRUE(reply.error);
        return reply.error.message;
    }
};

// A name alone from the name field, and a handle of each length with the name that the game writes beside it.
TEST_F(Strangers, EveryNameThatTheGameWritesIsTaken) {
    for (int length = 4; length <= 15; ++length) {
        const QString name = QString("Sami").leftJustified(length, 'y');
        ann->Do(Update(ann->document(), {{"username", name}}));
        EXPECT_EQ(ann->Fields(ann->document())["username"], name);
    }
    for (int length = 3; length <= 25; ++length) {
        const QString handle = QString("سام").leftJustified(length, u'ي');
        ann->Do(Update(ann->document(), Claim(handle)));
        EXPECT_EQ(ann->Fields(ann->document())["username"], handle);
    }
}

// The victim's lists are as full as others may fill them; one of the blockers and one of the friends is Ann.
TEST_F(Strangers, ListsThatOthersFillStopAtTheirCapsAndSaySo) {
    ValueList blockers{ann->id}, friends{bob->id};
    while (std::ssize(blockers) < blocked_limit) blockers.push_back(QString("blocker%1").arg(blockers.size()));
    while (std::ssize(friends) <= friends_limit) friends.push_back(QString("friend%1").arg(friends.size()));
    const QString longName(100, u'ن');
    SeedFields(eve->document(), {{"blockedBy", blockers}, {"friends", friends}});
    SeedFields(bob->document(), {{"handle", longName}});
    ReconnectAll();
    RawClient& victim = *eve;

    // Bob blocks the victim as the game does, his own list and the victim's together; the full list leaves him out.
    Commit blocking = Update(bob->document(), {{"blockedPlayers." + victim.id, ShortMap()}});
    blocking.writes.push_back(Update(victim.document(), {{"blockedBy", Value::ArrayUnion({bob->id})}}).writes[0]);
    bob->Do(blocking);
    EXPECT_EQ(victim.Fields(victim.document())["blockedBy"], Value(blockers));
    EXPECT_EQ(
        victim.Try(Update(bob->document(), {{"friendRequests", Value::ArrayUnion({RequestBy(victim.id, "Unknown")})}})),
        Denied);
    bob->Do(Update(bob->document(), {{"blockedPlayers." + victim.id, Value::DeleteField()}}));
    ann->Do(Update(victim.document(), {{"blockedBy", Value::ArrayRemove({ann->id})}}));
    bob->Do(Update(victim.document(), {{"blockedBy", Value::ArrayUnion({bob->id})}}));
    EXPECT_TRUE(Lists(victim.Fields(victim.document())["blockedBy"], bob->id));

    victim.Do(Update(ann->document(), {{"friendRequests", Value::ArrayUnion({RequestBy(victim.id, "Unknown")})}}));
    const ValueMap accepting{{"friends", Value::ArrayUnion({ann->id})},
                             {"friendsDict." + ann->id, ValueMap{{"h", "Unknown"}, {"a", 0}, {"p", 0}, {"s", 0}}}};
    EXPECT_THAT(Refusal(*ann, Update(victim.document(), accepting)).toStdString(),
                testing::HasSubstr("\"friends\" holds at most 5001"));
    victim.Do(Update(victim.document(), {{"friends", Value::ArrayRemove({bob->id})}}));
    ann->Do(Update(victim.document(), accepting));

    // A name from before the server checked names is his still, but too long to leave in others' lists.
    const Commit request =
        Update(victim.document(), {{"friendRequests", Value::ArrayUnion({RequestBy(bob->id, longName)})}});
    EXPECT_THAT(Refusal(*bob, request).toStdString(), testing::HasSubstr("\"friendRequests\" takes at most 160 bytes"));
    EXPECT_EQ(victim.Fields(victim.document())["friendRequests"], Value());
}

// Ann claimed "Ann" before the server compared looks, and Bob then claimed a look-alike with a Cyrillic "А".
TEST_F(Strangers, HandlesThatLookAlikeFromBeforeStayAndBarTheirLookAlikes) {
    ann->Do(Update(ann->document(), Claim("Ann")));
    const QString copy = QStringLiteral("\u0410nn");
    Stop();
    {
        std::unique_ptr<Store> store = OpenStore(options);
        for (const IndexEntry& entry : store->ListIndex({"Users.handleSkeleton", {}, 0, {}}, 10)) {
            store->RemoveFromIndex(entry);
        }
        StoredDocument bobs = store->GetDocument("Users", bob->id);
        ValueMap fields = bobs.fields.AsMap();
        fields["handle"] = copy;
        fields["handleLower"] = copy.toLower();
        store->PutDocument("Users", bob->id, {fields, bobs.version + 1});
        store->AddToIndex({"Users.handleLower", copy.toLower(), 0, bob->id});
        store->Commit();
    }
    sqlite::Database(DatabasePath(options.dataDir), false).RunScript("PRAGMA user_version = 1");
    Start();
    ReconnectAll();

    EXPECT_EQ(eve->Try(Update(eve->document(), Claim(QStringLiteral("\u0391nn")))), Denied);
    EXPECT_EQ(eve->Try(Update(eve->document(), Claim(QStringLiteral("ANN")))), Denied);
    eve->Do(Update(eve->document(), Claim("Anne")));
    bob->Do(Update(bob->document(), {{"bio", "the first of that name"}, {"username", copy}}));
    EXPECT_EQ(bob->Fields(bob->document())["handle"], copy);
    const Value found = eve->Do(QueryDocuments{{"Users", "handleLower", Match::Equal, copy.toLower()}});
    EXPECT_EQ(found["0"]["id"], bob->id);
}

// A server that read looks otherwise left Ann's claim of "Ann" under the look of "Zara".
TEST_F(Strangers, LooksThatAnOlderServerIndexedAreReadAfresh) {
    ann->Do(Update(ann->document(), Claim("Ann")));
    Stop();
    {
        std::unique_ptr<Store> store = OpenStore(options);
        store->AddToIndex({"Users.handleSkeleton", HandleSkeleton("zara"), 0, ann->id});
        store->Commit();
    }
    sqlite::Database(DatabasePath(options.dataDir), false).RunScript("PRAGMA user_version = 2");
    Start();
    ReconnectAll();

    eve->Do(Update(eve->document(), Claim("Zara")));
    EXPECT_EQ(bob->Try(Update(bob->document(), Claim(QStringLiteral("\u0410nn")))), Denied);
}

}  // namespace
}  // namespace tavlo::server
