#include <QFile>
#include <QSaveFile>

#include "core/game_rules.h"
#include "games/titles/titles.h"
#include "platform/base/random.h"
#include "platform/base/system_clock.h"
#include "rooms/room_node.h"
#include "server/contract/fixtures.h"
#include "server/contract/process_backend.h"
#include "server/harness/test_backend.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const QString room = "r10/roomroom01";

// What a client may rely on, whichever way it reaches the back end.
class Contract : public testing::TestWithParam<const char*> {
protected:
    std::unique_ptr<Backend> MakeBackend() {
        if (GetParam() == QString("InProcess")) return std::make_unique<TestBackend>(virtualTime);
        return std::make_unique<ProcessBackend>(realTime);
    }

    VirtualClock virtualTime;
    SystemClock realTime;
    std::unique_ptr<Backend> owned = MakeBackend();
    Backend& backend = *owned;
    TestPlayer& ann = backend.AddPlayer();
    TestPlayer& bob = backend.AddPlayer();
    QObject owner;
};

// Robots play a new room's first hand out, its host writing every turn, and the host stores it as the game does: a
// history that the server takes only from one who saw the hand played, beside the room as he saw it then. Its time is
// the server's, whatever the host writes.
void RecordAHand(Backend& backend, TestPlayer& host, const QString& roomId) {
    const GameRules& rules = RulesOf(Project::Zamrok);
    const QString path = "r10/" + roomId;
    Random random(1);
    ValueMap node =
        With(NewRoom(host), {{"g", rules.FourSeatSettings()}, {"p", ValueList{host.id(), "robot", "robot", "robot"}}});
    node.Erase("0/0");
    node["0/0"] = rules.StartFirstRound(node, random).ToValue();
    ASSERT_EQ(UpdateNode(backend, host, path, node), ok);
    ASSERT_EQ(UpdateNode(backend, host, path, {{"k", 2}, {"m", 1}, {"q", 100}}), ok);
    ValueMap stored{{"g", node["g"]}, {"h", node["h"]},    {"c", 0},         {"k", 2},
                    {"m", 1},         {"s", ValueList{0}}, {"p", node["p"]}, {"0", ValueList{node["0/0"]}}};
    ValueList actions{node["0/0"]};
    for (MatchPtr match = rules.CreateMatch(stored);;) {
        const Turn turn = rules.RobotTurn(*match, {}, random);
        Move move{turn.actions};
        for (const Action& action : turn.actions) actions.push_back(action.ToValue());
        const bool ends = turn.after->RoundOver();
        if (ends) move.handEnd = HandEnd{turn.after->CreateSummary(), rules.StartRound(*turn.after, random), false};
        const ValueMap update = MoveFields(*match, move);
        const Value seen = ends ? ReadNode(backend, host, path) : Value();
        ASSERT_EQ(UpdateNode(backend, host, path, update), ok);
        if (ends) {
            const ValueMap history{
                {"0", actions}, {"h0", update.At("0")}, {"s0", ValueMap()}, {"c", std::ssize(actions)}};
            const ValueMap fields =
                With(seen.AsMap(),
                     {{"t", 1}, {"privateIds", ValueList{host.id()}}, {"history", history}, {"id", roomId + "1"}});
            ASSERT_EQ(backend.Await([&](Done done) {
                host->documents.Set({"Histories", roomId + "1"}, fields, done);
            }),
                      ok);
            return;
        }
        stored = DeepUpdate(std::move(stored), update);
        match = rules.CreateMatch(stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, Contract, testing::Values("InProcess", "Socket"),
                         [](const auto& link) { return link.param; });

TEST_P(Contract, AnAccountOutlivesTheGameAndMovesToAnotherDeviceByEmail) {
    const AuthUser before = *ann->auth.CurrentUser();
    ann.Restart();
    EXPECT_EQ(ann->auth.CurrentUser(), before);
    EXPECT_EQ(ReadDocument(backend, ann, ann.document())["userId"], before.id);

    const auto link = [&](TestPlayer& player, const char* email, const char* password) {
        return backend.Await([&](Done done) { player->auth.LinkEmail(email, password, done); });
    };
    EXPECT_EQ(link(ann, "ann@example.com", "abc"), ErrorCode::WeakPassword);
    EXPECT_EQ(link(ann, "ann@example.com", "open sesame"), ok);
    EXPECT_EQ(link(bob, "ann@example.com", "open sesame"), ErrorCode::EmailInUse);
    EXPECT_EQ(ann->auth.CurrentUser(), (AuthUser{before.id, "ann@example.com", before.createdAt}));

    const auto signIn = [&](const char* password) {
        return backend.Await([&](Done done) { bob->auth.SignInWithEmail("ann@example.com", password, done); });
    };
    const Recording presence(bob, "o/" + before.id);
    EXPECT_EQ(signIn("open barley"), ErrorCode::WrongPassword);
    EXPECT_EQ(signIn("open sesame"), ok);
    EXPECT_EQ(bob.id(), before.id);

    // The listener carries over to the new sign-in, and the own document is now the other account's.
    const Recording own(bob, bob.document());
    ann->realtime.Set("o/" + ann.id(), true);
    EXPECT_TRUE(backend.RunUntil([&] { return presence.Last() == true && !own.values.empty(); }));
    EXPECT_EQ(own.values.front()["userId"], before.id);
}

TEST_P(Contract, DocumentsKeepExactValuesAndResolveTheirPlaceholders) {
    const Instant yearOne = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    const std::int64_t beyondDoubles = (std::int64_t{1} << 62) + 1;
    const Recording own(ann, ann.document());
    const ValueMap fields{{"createdAt", yearOne},
                          {"coins", Value::Increment(beyondDoubles)},
                          {"lastSeen", Value::ServerTime()},
                          {"bio", "مرحبا 🎲"},
                          {"fiftiesWeekly2025.0", Value::Increment(1)},
                          {"purchases", Value::ArrayUnion({"a", "b", "a"})}};
    ASSERT_EQ(UpdateOwn(backend, ann, fields), ok);

    const Value seen = own.Last();
    EXPECT_EQ(seen["createdAt"], yearOne);
    EXPECT_EQ(seen["coins"], beyondDoubles);
    EXPECT_TRUE(seen["lastSeen"].IsInstant());
    EXPECT_EQ(seen["bio"], "مرحبا 🎲");
    EXPECT_EQ(seen["fiftiesWeekly2025"], (ValueMap{{"0", 1}}));
    EXPECT_EQ(seen["purchases"], (ValueList{"a", "b"}));
    EXPECT_EQ(ReadDocument(backend, ann, ann.document()), seen);
}

TEST_P(Contract, ABatchIsAppliedWholeOrNotAtAll) {
    const auto commit = [&](const Batch& batch) {
        return backend.Await([&](Done done) { ann->documents.Commit(batch, done); });
    };
    const ValueMap oneCoin{{"coins", Value::Increment(1)}};
    const Batch first = Batch().Update(ann.document(), oneCoin);
    EXPECT_EQ(commit(Batch(first).Update({"Histories", "nowhere"}, oneCoin)), ErrorCode::NotFound);
    EXPECT_EQ(commit(Batch(first).Update(bob.document(), oneCoin)), ErrorCode::Denied);
    EXPECT_EQ(commit(Batch(first).Merge(ann.document(), oneCoin)), ok);
    EXPECT_EQ(ReadDocument(backend, ann, ann.document())["coins"], 2);
}

TEST_P(Contract, RacingTransactionsLoseNoUpdate) {
    constexpr int racers = 4;
    const auto addOne = [&](const std::vector<Document>& read, Batch& batch) {
        batch.Update(ann.document(), {{"coins", read[0].fields.AsMap().Get("coins", 0).AsInteger() + 1}});
    };
    std::vector<ErrorCode> outcomes;
    const auto note = [&](const Error& error) { outcomes.push_back(error.code); };
    for (int i = 0; i < racers; ++i) ann->documents.RunTransaction({ann.document()}, &owner, addOne, note);
    const auto stumble = [&](const std::vector<Document>& read, Batch& batch) {
        addOne(read, batch);
        read[0].fields["missing"].AsList();
    };
    ann->documents.RunTransaction({ann.document()}, &owner, stumble, note);

    ASSERT_TRUE(backend.RunUntil([&] { return outcomes.size() == racers + 1; }));
    EXPECT_EQ(std::ranges::count(outcomes, ok), racers);
    EXPECT_EQ(ReadDocument(backend, ann, ann.document())["coins"], racers);
}

TEST_P(Contract, QueriesFindPlayersAndPageThroughHistories) {
    const auto ids = [&](const DocumentQuery& query) {
        QStringList found;
        const auto run = [&](auto answer) { ann->documents.Query(query, answer); };
        for (const Document& document : backend.Await<std::vector<Document>>(run).result) found << document.id;
        return found;
    };
    using Match = DocumentQuery::Match;
    // Before she has a handle, as her entry in the room shows.
    ASSERT_EQ(UpdateNode(backend, ann, room, NewRoom(ann)), ok);
    for (const int match : {1, 2, 3}) RecordAHand(backend, ann, "roomroom0" + QString::number(match + 1));
    ASSERT_EQ(UpdateOwn(backend, ann, {{"handle", "Samir"}, {"handleLower", "samir"}}), ok);
    ASSERT_EQ(UpdateOwn(backend, bob, {{"handle", "Salma"}, {"handleLower", "salma"}}), ok);
    EXPECT_THAT(ids({"Users", "handleLower", Match::Prefix, "sa", 10}), ElementsAre(bob.id(), ann.id()));
    EXPECT_THAT(ids({"Users", "handleLower", Match::Equal, "samir", 1, ann.id()}), ElementsAre());

    // Newest first, by the server's time at each history's making, then by id.
    const QStringList order = ids({"Histories", "privateIds", Match::Contains, ann.id(), 10});
    ASSERT_THAT(order, UnorderedElementsAre("roomroom021", "roomroom031", "roomroom041"));
    std::vector<std::int64_t> times;
    for (const QString& id : order) times.push_back(ReadDocument(backend, ann, {"Histories", id})["t"].AsInteger());
    EXPECT_TRUE(std::ranges::is_sorted(times, std::greater()));
    EXPECT_NE(times.back(), 1) << "the time is the server's";
    DocumentQuery page{"Histories", "privateIds", Match::Contains, ann.id(), 2};
    EXPECT_THAT(ids(page), ElementsAre(order[0], order[1]));
    page.after = order[1];
    EXPECT_THAT(ids(page), ElementsAre(order[2]));
}

TEST_P(Contract, AListenerSeesEveryChangeOnceAndBeforeTheWriterIsAnswered) {
    const Recording annSees(ann, room + "/n");
    const Recording bobSees(bob, room + "/n");
    ASSERT_TRUE(backend.RunUntil([&] { return !bobSees.values.empty(); }));

    ann->realtime.Update(room, With(NewRoom(ann), {{"n/0", 0}}));
    ann->realtime.Update(room, {{"n/1", 3}});
    ann->realtime.Update(room, {{"c", 1}});
    Value seenWhenAnswered;
    ann->realtime.Update(room, {{"n/2", 2}}, {&owner, [&](const Error&) { seenWhenAnswered = annSees.Last(); }});
    ASSERT_TRUE(backend.RunUntil([&] { return bobSees.values.size() >= 4 && !seenWhenAnswered.IsNull(); }));

    const ValueList expected{Value(), ValueList{0}, ValueList{0, 3}, ValueList{0, 3, 2}};
    EXPECT_EQ(annSees.values, expected);
    EXPECT_EQ(bobSees.values, expected);
    EXPECT_EQ(seenWhenAnswered, expected.back());
    EXPECT_TRUE(ReadNode(backend, bob, room)["t"].IsInteger());
    EXPECT_EQ(UpdateNode(backend, ann, room, {{"i//1", true}}), ErrorCode::BadRequest);
}

TEST_P(Contract, ALobbyQueryKeepsItsOrderAndRefillsItsWindow) {
    for (const auto& [id, value] :
         {std::pair{"roomroom0c", 5}, {"roomroom0b", 7}, {"roomroom0a", 7}, {"roomroom0d", 2}}) {
        ASSERT_EQ(UpdateNode(backend, ann, QString("r10/") + id, NewRoom(ann, value)), ok);
    }
    QStringList listed;
    const Listener lobby = bob->realtime.ListenToQuery("r10", {"q", 5, 10, 2}, [&](const Realtime::Children& rooms) {
        listed.clear();
        for (const auto& [id, node] : rooms) listed << (node["p"].IsList() ? id : "seats not a list");
    });
    EXPECT_TRUE(backend.RunUntil([&] { return listed == QStringList{"roomroom0c", "roomroom0a"}; }));
    // Its host seats robots, which starts its match.
    ann->realtime.Update("r10/roomroom0c",
                         {{"p/1", "robot"}, {"p/2", "robot"}, {"p/3", "robot"}, {"k", 2}, {"m", 1}, {"q", 100}});
    EXPECT_TRUE(backend.RunUntil([&] { return listed == QStringList{"roomroom0a", "roomroom0b"}; }));
}

// Listened to again, a query gives the rooms that changed meanwhile as they are now, and the others as they were.
TEST_P(Contract, ALobbyQueryListenedToAgainShowsWhatChangedMeanwhile) {
    for (const char* id : {"roomroom0a", "roomroom0b"}) {
        ASSERT_EQ(UpdateNode(backend, ann, QString("r10/") + id, NewRoom(ann, 7)), ok);
    }
    const auto listen = [&](Realtime::Children& seen) {
        return bob->realtime.ListenToQuery("r10", {"q", 5, 10, 2},
                                           [&](const Realtime::Children& rooms) { seen = rooms; });
    };
    Realtime::Children first;
    Listener lobby = listen(first);
    ASSERT_TRUE(backend.RunUntil([&] { return first.size() == 2; }));
    lobby.Stop();

    ASSERT_EQ(UpdateNode(backend, ann, "r10/roomroom0b", {{"p/1", "robot"}}), ok);
    Realtime::Children again;
    lobby = listen(again);
    ASSERT_TRUE(backend.RunUntil([&] { return again.size() == 2; }));
    EXPECT_EQ(again[0], first[0]);
    EXPECT_EQ(again[1].second["p"], (ValueList{ann.id(), "robot", "", ""}));
    EXPECT_NE(again[1], first[1]);
}

TEST_P(Contract, ALostLinkRunsItsLastWritesAndComesBackWithItsListeners) {
    const Recording connected(ann, Realtime::connectedPath);
    const Recording annSees(ann, "o/" + bob.id());
    const Recording bobSees(bob, "o/" + ann.id());
    ann->realtime.SetOnDisconnect("o/" + ann.id(), Value::ServerTime());
    ASSERT_EQ(backend.Await([&](Done done) { ann->realtime.Set("o/" + ann.id(), true, done); }), ok);

    ann.link().Cut();
    EXPECT_TRUE(backend.RunUntil([&] { return bobSees.Last().IsInteger() && connected.Last() == false; }));
    EXPECT_EQ(backend.Await([&](Done done) { ann->realtime.Set("o/" + ann.id(), 1, done); }), ErrorCode::Offline);
    ASSERT_EQ(backend.Await([&](Done done) { bob->realtime.Set("o/" + bob.id(), true, done); }), ok);

    ann.link().Restore();
    EXPECT_TRUE(backend.RunUntil([&] { return annSees.Last() == true && connected.Last() == true; }));
    EXPECT_NE(ReadNode(backend, ann, "o/" + ann.id()), 1) << "a failed request was replayed";
}

TEST_P(Contract, APushWaitsWhileTheGameIsPaused) {
    std::vector<ValueMap> received;
    QObject::connect(&bob->messaging, &Messaging::Received, &owner,
                     [&](const ValueMap& data) { received.push_back(data); });
    // A push announces what the sender left in the addressee's conversations.
    const DocumentPath chat{"Chats", ann.id() + '_' + bob.id()};
    const ValueMap message{{"content", "hi"}, {"senderId", ann.id()}, {"sentAt", Instant()}, {"type", "message"}};
    const ValueMap summary{{"otherID", ann.id()}, {"lastMessage", "hi"}, {"lastMessageTime", Instant()},
                           {"unreadCount", 1},    {"username", "Ann"},   {"avatar", 0}};
    ASSERT_EQ(UpdateOwn(backend, ann, {{"handle", "Ann"}, {"handleLower", "ann"}}), ok);
    ASSERT_EQ(backend.Await([&](Done done) {
        ann->documents.Merge(chat, {{"messages", Value::ArrayUnion({message})}}, done);
    }),
              ok);
    ASSERT_EQ(backend.Await([&](Done done) {
        ann->documents.Update(bob.document(), {{"chatInfo", ValueList{summary}}}, done);
    }),
              ok);
    const ValueMap notice{{"title", "Ann"}, {"body", "hi"}, {"type", "message"}, {"content", ann.id()}};
    ValueMap call = notice;
    call["token"] = bob->messaging.Token();

    bob->messaging.SetPaused(true);
    ASSERT_EQ(backend.Await([&](Done done) { ann->functions.Call("sendNotification", call, done); }), ok);
    ReadNode(backend, bob, room);  // Its answer comes after the push.
    EXPECT_THAT(received, ElementsAre());
    bob->messaging.SetPaused(false);
    ASSERT_TRUE(backend.RunUntil([&] { return !received.empty(); }));
    EXPECT_THAT(received, ElementsAre(notice));
}

TEST_P(Contract, TheOperatorsFilesConfigureClientsAndCollectTheirEvents) {
    ann->config.SetDefaults({{"leave_penalty", 20}, {"random_breadth", 3}, {"underMaintenance", false}});
    bool updated = false;
    QObject::connect(&ann->config, &RemoteConfig::Updated, &owner, [&] { updated = true; });
    QSaveFile config(backend.DataDir() + "/config.json");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"leave_penalty": "35", "random_breadth": "many", "underMaintenance": true})");
    ASSERT_TRUE(config.commit());

    ASSERT_TRUE(backend.RunUntil([&] { return updated; }));
    EXPECT_EQ(ann->config.GetInteger("leave_penalty"), 35);
    EXPECT_EQ(ann->config.GetInteger("random_breadth"), 3);
    EXPECT_TRUE(ann->config.GetFlag("underMaintenance"));

    ann->analytics.LogEvent("level_start", {{"level_name", "random"}});
    ASSERT_EQ(backend.Await([&](Done done) { ann->config.Fetch(done); }), ok);
    QFile events(backend.DataDir() + "/analytics.jsonl");
    ASSERT_TRUE(events.open(QIODevice::ReadOnly));
    EXPECT_TRUE(events.readLine().contains("level_start"));
}

TEST_P(Contract, AClientOfAnotherTitleIsToldSo) {
    Random random(1);
    const auto link = backend.NewLink();
    Clock& clock = GetParam() == QString("InProcess") ? static_cast<Clock&>(virtualTime) : realTime;
    Cloud whist(*link, clock, random, Project::Whist, {});
    Error refusal;
    QObject::connect(&whist.connection, &Connection::Refused, &owner, [&](const Error& error) { refusal = error; });
    ASSERT_TRUE(backend.RunUntil([&] { return bool(refusal); }));
    EXPECT_EQ(refusal.code, ErrorCode::WrongTitle);
    EXPECT_TRUE(refusal.message.contains("Zamrok"));
    EXPECT_FALSE(whist.connection.Reachable());
}

TEST_P(Contract, UpdatesMadeOfflineArriveOnceAcrossARestartOfTheGame) {
    ASSERT_EQ(UpdateOwn(backend, ann, {{"coins", 100}}), ok);
    ann.link().Cut();
    EXPECT_EQ(UpdateOwn(backend, ann, {{"coins", Value::Increment(10)}, {"bio", "first"}}), ok);
    EXPECT_EQ(UpdateOwn(backend, ann, {{"verified", true}}), ok);  // The server will refuse this one.
    ann.Restart();
    const Recording own(ann, ann.document());
    EXPECT_EQ(UpdateOwn(backend, ann, {{"coins", Value::Increment(1)}, {"bio", "second"}}), ok);
    EXPECT_EQ(own.Last()["coins"], 111);
    EXPECT_EQ(own.Last()["verified"], true);

    ann.link().Restore();
    const Recording bobSees(bob, ann.document());
    ASSERT_TRUE(backend.RunUntil([&] { return bobSees.Last()["bio"] == "second"; }));
    const Value stored = ReadDocument(backend, ann, ann.document());
    EXPECT_EQ(stored["coins"], 111);
    EXPECT_EQ(own.Last(), stored);
    for (const Value& shown : own.values) EXPECT_THAT(shown["coins"].AsInteger(), testing::AnyOf(110, 111));
}

}  // namespace
}  // namespace tavlo
