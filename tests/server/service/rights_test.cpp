#include <QDir>
#include <QFile>

#include "core/calendar.h"
#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "platform/wire/tree.h"
#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;
using Match = DocumentQuery::Match;

constexpr Instant someTime = VirtualClock::defaultStart;

Value Union(Value item) { return Value::ArrayUnion({std::move(item)}); }
Value Removal(Value item) { return Value::ArrayRemove({std::move(item)}); }

ValueMap RequestFrom(const QString& id) {
    return {{"otherID", id}, {"username", nameless}, {"avatar", 1}, {"timeSent", someTime}, {"p", 0}, {"s", 0}};
}

ValueMap SummaryAbout(const QString& id, const QString& text = "hi") {
    return {{"otherID", id}, {"lastMessage", text}, {"lastMessageTime", someTime}, {"unreadCount", 1}};
}

ValueMap MessageOf(const QString& id, const QString& text = "hi") {
    return {{"content", text}, {"senderId", id}, {"sentAt", someTime}, {"type", "message"}};
}

// The first message of a conversation, which lets its writer leave a summary with the other.
Commit Speaking(const RawClient& writer, const RawClient& partner) {
    return Merge({"Chats", writer.id + '_' + partner.id}, {{"messages", Union(MessageOf(writer.id))}});
}

// One right: the same request is refused to a stranger, and then granted to the entitled player.
// Without an entitled player it is something that even the best-placed one, given as the stranger, may not do.
struct Case {
    const char* name;
    RawClient* entitled;
    RawClient* stranger;
    Operation request;
};

constexpr RawClient* nobody = nullptr;

void Walk(const std::vector<Case>& cases) {
    for (const auto& [name, entitled, stranger, request] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stranger->Try(request), Denied);
        if (entitled) entitled->Do(request);
    }
}

class Rights : public testing::Test, protected Rig {
protected:
    RawClient& ann = Player();
    RawClient& bob = Player();
    RawClient& eve = Player();
    RawClient& admin = Administrator();
};

TEST_F(Rights, OfUsers) {
    const auto onAnn = [&](ValueMap fields) { return Update(ann.document(), std::move(fields)); };
    const auto onBob = [&](ValueMap fields) { return Update(bob.document(), std::move(fields)); };
    const auto rating = [&](int sum, int count) {
        return onAnn({{"ratingSum", Value::Increment(sum)}, {"ratingNumber", Value::Increment(count)}});
    };
    const ValueMap accept{{"friends", Union(ann.id)}, {"friendsDict." + ann.id, ShortMap("Ann")}};
    const ValueMap ban{{"adminId", admin.id}, {"banned", false}, {"bannedUntil", someTime}, {"unbanner", admin.id}};
    // Bob sees the end of a match that Ann played, and so may rate her.
    CreateRoom(ann, roomId, RealDeal(RulesOf(options.title)));
    Join(bob, 1);
    ann.Do(StartMatch());
    bob.Do(PlayToTheEnd(bob, RulesOf(options.title)));
    Walk({
        {"own fields", &ann, &eve, onAnn({{"coins", Value::Increment(5)}, {"email", "a@example.org"}})},
        {"guessing a private field", nobody, &eve, onAnn({{"email", "a@example.org"}})},
        {"own id", &ann, &eve, Merge(ann.document(), {{"userId", ann.id}})},
        {"another id", nobody, &ann, onAnn({{"userId", bob.id}})},
        {"a free handle", &ann, &eve, onAnn({{"handle", "Ann"}, {"handleLower", "ann"}})},
        {"the same handle again", &ann, &eve, onAnn({{"handleLower", "ann"}, {"handle", "Ann"}})},
        {"a taken handle", nobody, &bob, onBob({{"handle", "ANN"}, {"handleLower", "ann"}})},
        {"the operator's fields", nobody, &ann, onAnn({{"admin", true}})},
        {"even an administrator", nobody, &admin, onAnn({{"verified", true}})},
        {"inventing an account", nobody, &eve, Set({"Users", "ghost"}, {})},

        {"accepting unasked", nobody, &ann, onBob(accept)},
        {"a request to oneself", nobody, &ann, onAnn({{"friendRequests", Union(RequestFrom(bob.id))}})},
        {"a broken request", nobody, &bob,
         onAnn({{"friendRequests", Union(With(RequestFrom(bob.id), {{"avatar", "x"}}))}})},
        {"a request", &bob, &eve, onAnn({{"friendRequests", Union(RequestFrom(bob.id))}})},
        {"a second request", nobody, &bob, onAnn({{"friendRequests", Union(With(RequestFrom(bob.id), {{"s", 1}}))}})},
        {"a broken short map", nobody, &ann, onBob({{"friendsDict." + ann.id, ValueMap{{"h", 1}}}})},
        {"accepting", &ann, &eve, onBob(accept)},
        {"dropping a request", &ann, &eve, onAnn({{"friendRequests", Removal(RequestFrom(bob.id))}})},
        {"a friend's table", &ann, &eve, ReadTree{"s/" + bob.id}},
        {"a summary without a word said", nobody, &ann, onBob({{"chatInfo", ValueList{SummaryAbout(ann.id)}}})},
        {"a word", &ann, &eve, Speaking(ann, bob)},
        {"a chat summary", &ann, &eve, onBob({{"chatInfo", ValueList{SummaryAbout(ann.id)}}})},
        {"a broken summary", nobody, &ann, onBob({{"chatInfo", ValueList{ValueMap{{"otherID", ann.id}}}}})},
        {"unfriending", &ann, &eve,
         onBob({{"friends", Removal(ann.id)},
                {"friendsDict." + ann.id, Value::DeleteField()},
                {"chatInfo", Removal(SummaryAbout(ann.id))}})},

        {"blocking", &ann, &eve, onBob({{"blockedBy", Union(ann.id)}})},
        {"the blocker's list", &ann, &bob, onAnn({{"blockedPlayers." + bob.id, ShortMap()}})},
        {"a request while blocked", nobody, &bob, onAnn({{"friendRequests", Union(RequestFrom(bob.id))}})},
        {"unblocking", &ann, &bob, onBob({{"blockedBy", Removal(ann.id)}})},

        {"rating", &bob, &ann, rating(5, 1)},
        {"rating again", nobody, &bob, rating(5, 1)},
        {"six stars", nobody, &bob, rating(6, 1)},
        {"an uncounted rating", nobody, &bob, rating(5, 0)},
        {"statistics without a match", nobody, &bob, onAnn({{"stars", Value::Increment(-5)}})},

        {"banning", &admin, &eve, onAnn(ban)},
        {"lifting the own ban", nobody, &ann, onAnn({{"bannedUntil", Value::DeleteField()}})},
        {"replacing the document to shed a ban", nobody, &ann, Set(ann.document(), {{"userId", ann.id}})},
        {"an administrator's log", &admin, &eve, Update(admin.document(), {{"adminActions.ban", ValueList{1}}})},
        {"a player's log", nobody, &ann, onAnn({{"adminActions.ban", ValueList{1}}})},
        {"archiving", &admin, &eve, Set({"DeletedUsers", ann.id}, {{"delete", "spam"}})},
        {"reading the archive", nobody, &admin, GetDocument{{"DeletedUsers", ann.id}}},
        {"deleting", &admin, &ann, Delete(ann.document())},
        {"writing once deleted", nobody, &ann, onBob({{"blockedBy", Union(ann.id)}})},
    });
}

// An account from before the server checked handles, or named by the operator.
TEST_F(Rights, AHandleThatTheGameRefusesStaysUntilItsHolderChoosesAnother) {
    SeedFields(ann.document(), {{"handle", "Dee <b>"}});
    RawClient& dee = Reconnect(ann);
    dee.Do(Update(dee.document(), {{"coins", Value::Increment(1)}, {"handle", "Dee <b>"}, {"username", "Dee <b>"}}));
    EXPECT_EQ(dee.Try(Update(dee.document(), {{"handleLower", "dee <b>"}})), Denied);
    dee.Do(Update(dee.document(), {{"handle", "Dee"}, {"handleLower", "dee"}}));
    EXPECT_EQ(dee.Fields(dee.document())["handleLower"], "dee");
}

// The holder of an older handle claims it when he next plays; until then nobody else takes it.
TEST_F(Rights, AnUnclaimedHandleIsTakenOnlyWithItsClaim) {
    SeedFields(ann.document(), {{"handle", "Dee"}});
    RawClient &dee = Reconnect(ann), &copier = Reconnect(bob);
    EXPECT_EQ(copier.Try(Update(copier.document(), {{"handle", "Dee"}})), Denied);
    dee.Do(Update(dee.document(), {{"handle", "Dee"}, {"handleLower", "dee"}}));
    EXPECT_EQ(copier.Try(Update(copier.document(), {{"handle", "DEE"}, {"handleLower", "dee"}})), Denied);
    EXPECT_EQ(copier.Fields(copier.document())["handle"], Value());
}

TEST_F(Rights, OfOtherDocuments) {
    const DocumentPath chat{"Chats", ann.id + '_' + bob.id};
    const DocumentPath history{"Histories", roomId + '1'};
    CreateRoom(ann, roomId, With(RealDeal(RulesOf(options.title)), {{"p/1", "robot"}}));
    ann.Do(StartMatch());
    const ValueMap played = PlayTheFirstHand(ann, RulesOf(options.title));
    Walk({
        {"listening to a missing chat", &ann, &eve, ListenToDocument{chat}},
        {"opening it", &bob, &eve, Merge(chat, {})},
        {"a message", &ann, &bob, Merge(chat, {{"messages", Union(MessageOf(ann.id))}})},
        {"an answer", &bob, &eve, Merge(chat, {{"messages", Union(MessageOf(bob.id))}})},
        {"typing", &ann, &bob, Update(chat, {{"typing_" + ann.id, someTime}})},
        {"editing", &ann, &bob, Update(chat, {{"edites.0.edit", "hello"}})},
        {"hiding", &bob, &ann, Update(chat, {{"edites.0.delete", false}})},
        {"deleting for both", &ann, &bob, Update(chat, {{"edites.0.delete", true}})},
        {"undeleting", nobody, &bob, Update(chat, {{"edites.0.delete", false}})},
        {"editing ahead", nobody, &ann, Update(chat, {{"edites.2.edit", "gotcha"}})},
        {"removing a message", &bob, &ann, Update(chat, {{"messages", Removal(MessageOf(bob.id))}})},
        {"wiping the chat", nobody, &bob, Set(chat, {})},
        {"deleting the chat", nobody, &ann, Delete(chat)},

        {"a history", &ann, &eve, Set(history, played)},
        {"deleting a history", nobody, &ann, Delete(history)},
        {"the own histories", &ann, &eve, QueryDocuments{{"Histories", "privateIds", Match::Contains, ann.id}}},
        {"deleting the room", &admin, &ann, SetTree{roomPath, {}}},
        {"reviving a room to get at its history", nobody, &eve, InRoom(NewRoom(eve.id))},

        {"reporting", &ann, &eve, Set({"Reports", "r1"}, {{"reporter", ann.id}, {"against", bob.id}})},
        {"replacing a report", nobody, &bob, Set({"Reports", "r1"}, {{"reporter", bob.id}})},
        {"reading a report", &admin, &ann, GetDocument{{"Reports", "r1"}}},
        {"finding reports", &admin, &bob, QueryDocuments{{"Reports", "against", Match::Equal, bob.id}}},
        {"finding by e-mail", nobody, &admin, QueryDocuments{{"Users", "email", Match::Equal, "a@example.org"}}},
        {"writing a leaderboard", nobody, &admin, Set({"Leaderboards", "2025"}, {})},
        {"an unknown collection", nobody, &admin, Set({"Notes", "1"}, {})},
    });
    EXPECT_EQ(eve.Fields(history), Value(played));
    EXPECT_EQ(eve.Try(Update({"Histories", roomId + '2'}, {{"t", 6}})), NotFound);
}

TEST_F(Rights, OfTheTree) {
    const auto push = [&](const char* type) {
        return CallFunction{
            "sendNotification",
            {{"token", bob.id}, {"title", nameless}, {"body", "hi"}, {"type", type}, {"content", ann.id}}};
    };
    ann.Do(Speaking(ann, bob));
    ann.Do(Update(bob.document(), {{"chatInfo", ValueList{SummaryAbout(ann.id)}}}));
    const ValueMap request = With(ShortMap(), {{"w", 0}});
    RawClient& banned = Player();
    admin.Do(Update(banned.document(), {{"bannedUntil", clock.UtcNow() + 24h}}));
    Walk({
        {"presence", &ann, &eve, SetTree{"o/" + ann.id, true}},
        {"presence for later", &ann, &eve, SetOnDisconnect{"o/" + ann.id, Value::ServerTime()}},
        {"the current table", &ann, &eve, SetTree{"s/" + ann.id, roomId}},
        {"everybody's tables", nobody, &admin, SetTree{"s", {}}},
        {"the server's notes", nobody, &admin, SetTree{"_rosters/" + roomId, 1}},
        {"a push", &ann, &eve, push("message")},
        {"a push of a link", nobody, &ann, push("url")},

        {"joining a missing room", nobody, &bob, InRoom({{"u/" + bob.id, ShortMap()}})},
        {"creating while banned", nobody, &banned, InRoom(NewRoom(banned.id))},
        {"creating a tournament table", nobody, &ann, InRoom(With(NewRoom(ann.id), {{"tor", "abcde"}}))},
        {"taking a tournament table's id", nobody, &ann, UpdateTree{"r10/abcde_0_00", NewRoom(ann.id)}},
        {"creating", &ann, &eve, InRoom(With(NewRoom(ann.id), RealDeal(RulesOf(options.title))))},
        {"creating over it", nobody, &eve, InRoom(NewRoom(eve.id))},
        {"all rooms", nobody, &eve, ReadTree{"r10"}},
        {"unlisted rooms", nobody, &eve, ReadTree{"r10", TreeQuery{"q", 0, 100, 10}}},

        {"asking to sit", &bob, &eve, UpdateTree{roomPath + "/w", {{bob.id, request}}}},
        {"answering", &ann, &bob, UpdateTree{roomPath + "/w/" + bob.id, {{"w", 2}}}},
        {"answering nobody", nobody, &ann, UpdateTree{roomPath + "/w/" + eve.id, {{"w", 2}}}},
        {"joining while banned", nobody, &banned, InRoom({{"u/" + banned.id, ShortMap()}})},
        {"joining unreadably", nobody, &bob, InRoom({{"u/" + bob.id, "me"}})},
        {"joining", &bob, &ann,
         InRoom({{"u/" + bob.id, ShortMap()}, {"p/1", bob.id}, {"w/" + bob.id, nullptr}, {"c", 2}})},
        {"throwing a member out", nobody, &ann, InRoom({{"u/" + bob.id, nullptr}})},
        {"settings", &ann, &bob, InRoom({{"h", 1777}})},
        {"standing up", &bob, &eve, InRoom({{"p/1", ""}, {"i/1", nullptr}})},
        {"sitting down", &bob, &eve, InRoom({{"p/1", bob.id}, {"i/1", nullptr}})},
        {"removing a seat", nobody, &bob, InRoom({{"p/2", nullptr}})},
        {"starting", &ann, &eve, StartMatch()},
    });
    // The first turn, by whoever holds its seat, or by Bob for a robot.
    const PlayedMatch::Write first = PlayOut(RulesOf(options.title), ann.Node(roomPath)).turns.front();
    RawClient& mover = first.seat == Seat(0) ? ann : bob;
    Walk({
        {"moving", &mover, &eve, InRoom(With(first.update, {{"n/1", 3}, {"c", 0}}))},
        {"new rules after the deal", nobody, &ann, InRoom({{"g", 2}})},
        {"renaming", nobody, &ann, InRoom({{"o", ann.id.left(10) + "MINE"}})},
        {"reserving", nobody, &ann, InRoom({{"v/0", ShortMap()}})},
        {"talking", &bob, &eve, SetTree{"c10/" + roomId, "t3|1|" + nameless}},
        {"overhearing", &ann, &eve, ListenToTree{"c10/" + roomId}},
        {"deleting", &admin, &ann, SetTree{roomPath, {}}},
    });
    EXPECT_EQ(bob.pushes.size(), 1u);
    EXPECT_EQ(ann.endedListeners.size(), 1u);
}

TEST_F(Rights, OfTournaments) {
    const ValueMap open{{"t", -ToUnixMs(clock.UtcNow())}, {"tr", 1}, {"td", 2}, {"x", 2}, {"q", 1}, {"c", 0}};
    const ValueMap table{{"p", ValueList{ann.id, "robot", "robot", "robot"}}};
    for (RawClient* ranked : {&ann, &bob, &admin}) ranked->Do(Update(ranked->document(), {{"stars", 501}}));
    Seed("t10", "entry", open);
    Seed("t10", "begun", With(open, {{"u", ValueMap{{ann.id, ShortMap()}}}, {"0", ValueMap{{"begun_0_00", table}}}}));
    Seed("r10", "begun_0_00",
         With(table, {{"o", "----------Cup"}, {"h", 1}, {"c", 0}, {"k", 0}, {"m", 0}, {"tor", "begun"}}));
    Seed("r10", "begun_0_01", ValueMap{{"tor", "begun"}, {"t", 1}});
    RawClient &first = Reconnect(ann), &second = Reconnect(bob), &third = Reconnect(admin), &novice = Reconnect(eve);
    Join(first, {}, "begun_0_00");

    const auto enter = [](const RawClient& who) {
        return UpdateTree{"t10/entry", {{"u/" + who.id, With(ShortMap(), {{"k", who.id}})}, {"c", 1}}};
    };
    const auto leave = [](const RawClient& who, const QString& id) {
        return UpdateTree{"t10/" + id, {{"u/" + who.id, nullptr}, {"c", 2}}};
    };
    const UpdateTree result{"t10/begun/0/begun_0_00", {{"r", true}, {"s", "152|-8"}}};
    Walk({{"too early", nobody, &first, enter(first)}});
    Wait(1min);
    Walk({
        {"below the rank", nobody, &novice, enter(novice)},
        {"registering", &first, &second, enter(first)},
        {"twice", nobody, &first, enter(first)},
        {"the last place", &second, &first, enter(second)},
        {"no place left", nobody, &third, enter(third)},
        {"withdrawing", &second, &first, leave(second, "entry")},
        {"withdrawing after the draw", nobody, &first, leave(first, "begun")},
        {"the rules", nobody, &third, UpdateTree{"t10/entry", {{"x", 4}}}},
        {"the first deal", &first, &second,
         UpdateTree{"r10/begun_0_00",
                    With(RealDeal(RulesOf(options.title)), {{"p/0", first.id}, {"k", 2}, {"m", 1}, {"q", 100}})}},
        {"a result before the end", nobody, &first, result},
    });
    first.Do(PlayToTheEnd(first, RulesOf(options.title), "begun_0_00"));
    const Value decided = first.Node("t10/begun/0/begun_0_00");
    EXPECT_TRUE(decided["r"].IsFlag() && decided["s"].IsText()) << "the server keeps the table's result as it ends";
    Walk({
        {"a result", nobody, &first, result},
        {"a table whose time is over", nobody, &first, UpdateTree{"r10/begun_0_01", {{"u/" + first.id, ShortMap()}}}},
    });
    Wait(2min);
    Walk({{"too late", nobody, &third, enter(third)}});
    EXPECT_EQ(novice.Do(ReadTree{"t10", TreeQuery{.orderBy = "t", .limit = 5}}).AsMap().size(), 2u);
}

// Usage events are those that the game reports, each with its own parameters, as texts.
TEST_F(Rights, OfUsageEvents) {
    const std::vector<std::pair<LogEvent, ErrorCode>> events = {
        {{"app_open", {}}, None},
        {{"level_start", {{"level_name", "quickHand2"}}}, None},
        {{"level_end", {{"level_name", "random"}, {"source", "left"}}}, None},
        {{"daily-bonus", {{"item_id", "Coins500"}}}, None},
        {{"start_match", {{"level_name", "random"}}}, BadRequest},
        {{"level_start", {}}, BadRequest},
        {{"level_start", {{"level_name", 2}}}, BadRequest},
        {{"level_start", {{"level_name", "random"}, {"source", "menu"}}}, BadRequest},
    };
    for (const auto& [event, code] : events) EXPECT_EQ(ann.Try(event), code) << event.name.toStdString();
    QFile stored(QDir(folder.path()).filePath("analytics.jsonl"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll().count('\n'), 4);
}

TEST_F(Rights, VisitorsSeeOnlyTheLeaderboards) {
    RawClient& visitor = Visitor();
    for (const Operation& request : std::vector<Operation>{
             GetDocument{ann.document()}, ReadTree{"o/" + ann.id},
             QueryDocuments{{"Users", "userId", Match::Prefix, ""}}, Set({"Reports", "r"}, {{"reporter", ""}}),
             LinkEmail{"a@example.org", "secret"}, LogEvent{"app_open", {}}}) {
        EXPECT_EQ(visitor.Try(request), NotSignedIn);
    }
    EXPECT_TRUE(visitor.Fields({"Leaderboards", "2025"}).IsMap());
}

TEST_F(Rights, OthersSeeThePublicProfileAndTheirOwnEntries) {
    ann.Do(Update(ann.document(), {{"handle", "Ann"},
                                   {"handleLower", "ann"},
                                   {"email", "a@example.org"},
                                   {"coins", 5},
                                   {"fiftiesWeekly2025.24", 1},
                                   {"blockedPlayers", ValueMap{{admin.id, ShortMap()}}}}));
    for (RawClient* other : {&bob, &eve}) {
        other->Do(Speaking(*other, ann));
        other->Do(Update(ann.document(), {{"friendRequests", Union(RequestFrom(other->id))},
                                          {"chatInfo", ValueList{SummaryAbout(other->id)}}}));
    }
    const ValueMap seen{{"userId", ann.id},
                        {"handle", "Ann"},
                        {"handleLower", "ann"},
                        {"fiftiesWeekly2025", ValueMap{{"24", 1}}},
                        {"blockedPlayers", ValueMap()},
                        {"friendRequests", ValueList{RequestFrom(bob.id)}},
                        {"chatInfo", ValueList{SummaryAbout(bob.id)}}};
    EXPECT_EQ(bob.Fields(ann.document()), seen);
    EXPECT_EQ(bob.Do(QueryDocuments{{"Users", "handleLower", Match::Prefix, "a"}})["0"]["fields"], seen);
    EXPECT_EQ(admin.Fields(ann.document()), ann.Fields(ann.document()));

    const ValueList& heard = bob.Listen(ListenToDocument{ann.document()});
    ann.Do(Update(ann.document(), {{"coins", 6}}));
    EXPECT_EQ(heard, ValueList{seen});
}

TEST_F(Rights, AChatSummaryIsMergedIntoAListOfLimitedLength) {
    ValueList summaries{SummaryAbout(bob.id)};
    while (summaries.size() < 5000) summaries.push_back(SummaryAbout(QString::number(summaries.size())));
    ann.Do(Update(ann.document(), {{"chatInfo", summaries}}));
    for (RawClient* partner : {&bob, &eve}) partner->Do(Speaking(*partner, ann));

    EXPECT_EQ(eve.Try(Update(ann.document(), {{"chatInfo", ValueList{SummaryAbout(eve.id)}}})), ListFull);
    summaries[0] = With(SummaryAbout(bob.id, "news"), {{"unreadCount", 2}});
    bob.Do(Update(ann.document(), {{"chatInfo", ValueList{summaries[0]}}}));
    EXPECT_TRUE(ann.Fields(ann.document())["chatInfo"] == summaries);
}

TEST_F(Rights, ATrimTakesTheEditsAlong) {
    const DocumentPath chat{"Chats", ann.id + '_' + bob.id};
    ValueList messages;
    while (messages.size() < 801) messages.push_back(MessageOf(ann.id, QString::number(messages.size())));
    ann.Do(Set(chat, {{"messages", messages}}));
    ann.Do(Update(chat, {{"edites.3.edit", "old"}, {"edites.800.delete", true}}));

    const auto trimTo = [&](int kept) {
        ValueList trimmed(messages.end() - kept, messages.end());
        trimmed.push_back(MessageOf(bob.id));
        return ValueMap{{"messages", trimmed},
                        {"edites", ValueMap{{QString::number(kept - 1), ValueMap{{"delete", true}}}}}};
    };
    Walk({
        {"too deep", nobody, &bob, Update(chat, trimTo(639))},
        {"dropping the edits", nobody, &bob, Update(chat, With(trimTo(640), {{"edites", ValueMap()}}))},
        {"trimming", &bob, &ann, Update(chat, trimTo(640))},
    });
}

// A spectator may play the last move, as for a robot: the match counts all the same, for whoever held each seat last.
TEST_F(Rights, TheServerCountsAFinishedMatchOnceForAllWhoSatInIt) {
    const GameRules& rules = RulesOf(options.title);
    RawClient& watcher = Player();
    CreateRoom(ann, roomId, RealDeal(rules));
    Join(bob, 1);
    Join(watcher);
    ann.Do(StartMatch());
    bob.Do(SetTree{"s/" + bob.id, {}});
    ann.Do(InRoom({{"p/2", ""}}));
    Join(eve, 2);
    Stop();
    Start();
    RawClient& finisher = Reconnect(watcher);
    RawClient& player = Reconnect(ann);
    Join(finisher);
    Join(player);

    const Value one = Value::Increment(1);
    const UpdateTree last = PlayToTheEnd(finisher, rules);
    Walk({
        {"a leaver's figures before the end", nobody, &finisher,
         Update(bob.document(), {{"leaves", one}, {"runs", one}, {"stars", Value::Increment(-6)}})},
        {"one's own figures", nobody, &player, Update(ann.document(), {{"totalMatches", one}, {"wins", one}})},
        {"one's own stars", &player, &finisher, Update(ann.document(), {{"stars", Value::Increment(3)}})},
    });
    Stop();
    Start();
    RawClient& counter = Reconnect(finisher);
    RawClient& annAgain = Reconnect(player);
    Join(counter);
    Join(annAgain);
    Join(Reconnect(eve));
    counter.Do(last);
    const Value leaver = annAgain.Fields(bob.document());
    EXPECT_EQ(leaver["stars"], -6) << "0.3 of the penalty of 20 for rank D";
    EXPECT_EQ(leaver["leaves"], 1);
    EXPECT_EQ(leaver["runs"], 1) << "the profile's share of matches left early";
    EXPECT_EQ(leaver["totalMatches"], 1);
    EXPECT_TRUE(leaver["playedWith"].IsNull());
    const Value own = annAgain.Fields(ann.document());
    EXPECT_EQ(own["totalMatches"], 1);
    EXPECT_EQ(own["playedWith"], Value(ValueMap{{bob.id, ShortMap()}, {eve.id, ShortMap()}}));
    EXPECT_EQ(own["stars"],
              3 + rules.GetReceivedPoints(Seat(0), 3, *rules.CreateMatch(ToDeliveredForm(annAgain.Node(roomPath)))));
    EXPECT_EQ(annAgain.Fields(eve.document())["totalMatches"], 1);
    EXPECT_TRUE(annAgain.Fields(counter.document())["totalMatches"].IsNull()) << "a spectator plays no match";

    Walk({{"counting again", nobody, &counter, Update(ann.document(), {{"totalMatches", one}})}});
}

// In Whist a side that takes every trick wins at once, whatever the totals: the stored hand no longer shows it, and
// the match is over all the same. Its finisher hears of his own figures before his write is acknowledged.
TEST(Finishing, AMatchThatASweepEndsIsCountedAsTheGameCountsIt) {
    Rig rig(Project::Whist);
    RawClient& ann = rig.Player();
    RawClient& bob = rig.Player();
    const GameRules& rules = RulesOf(Project::Whist);
    constexpr std::uint64_t sweep = 45;  // Robots play this deal out to a sweep.
    CreateRoom(ann, roomId, RealDeal(rules, sweep));
    Join(bob, 1);
    ann.Do(StartMatch());
    const ValueList& heard = bob.Listen(ListenToDocument{bob.document()});
    bob.Do(PlayToTheEnd(bob, rules, roomId, sweep));
    ASSERT_FALSE(rules.CreateMatch(ToDeliveredForm(bob.Node(roomPath)))->Over(false)) << "no longer a sweep";
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back()["totalMatches"], 1);
    EXPECT_EQ(ann.Fields(ann.document())["totalMatches"], 1);
}

// A match counts in the week of the server's clock at the write that finishes it, though its players last saw the room
// a moment before, in the week before.
TEST(Finishing, AMatchEndedJustAfterTheWeekTurnedCountsInTheWeekOfItsFinish) {
    Rig rig;
    RawClient& ann = rig.Player();
    RawClient& bob = rig.Player();
    const GameRules& rules = RulesOf(rig.options.title);
    CreateRoom(ann, roomId, With(RealDeal(rules), {{"h", RoomSettings{.seatingPermissions = Seating::Free}.Pack()}}));
    Join(bob, 1);
    ann.Do(StartMatch());
    UpdateTree last = PlayToTheEnd(bob, rules);
    const auto today = std::chrono::floor<std::chrono::days>(rig.clock.UtcNow());
    const Instant monday = today + (std::chrono::Monday - std::chrono::weekday(today));
    rig.Wait(monday - rig.clock.UtcNow() - 2s);
    ann.Do(InRoom({{"t", Value::ServerTime()}}));
    const Instant seen = rig.clock.UtcNow();
    rig.Wait(4s);
    const Instant finished = rig.clock.UtcNow();
    ASSERT_NE(WeeklyField("wins", seen), WeeklyField("wins", finished));
    bob.Do(last);
    const Value counted = ann.Fields(ann.document());
    const QString field = WeeklyField(counted["wins"].IsNull() ? "loses" : "wins", finished);
    EXPECT_EQ(counted[field.section('.', 0, 0)], Value(ValueMap{{field.section('.', 1), 1}}));
}

}  // namespace
}  // namespace tavlo::server
