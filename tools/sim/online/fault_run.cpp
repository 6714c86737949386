#include "sim/online/fault_run.h"

#include <QRegularExpression>

#include "core/game_rules.h"
#include "platform/base/utility.h"
#include "rooms/room_paths.h"
#include "screens/table/ui_controller.h"
#include "server/base/names.h"
#include "sim/online/match_count.h"
#include "table/graphics_controller.h"

namespace tavlo::tools {
namespace {

using namespace std::chrono_literals;

constexpr double tickSeconds = 0.4;
constexpr double secondsBetweenFaults = 12;
constexpr Duration faultyTime = 10min;
// How long a table may stand still once nothing is wrong any more.
constexpr Duration stuckAfter = 90s;
constexpr Duration longestMatch = 4h;
constexpr double settleSeconds = 45;
// Longer than a display takes to show a whole hand.
constexpr Duration replayTime = 2min;

// Short matches. A game ignores the keys of the others.
std::map<QString, int> TableSettings(Random& random) {
    return {{"playerCount", random.Range(0, 3)},
            {"hand_limit", random.Range(1, 4)},
            {"time", 10},
            {"elimination", 0},
            {"scoringSystem", 1},
            {"min_meld", 0},
            {"diff", 2},
            {"seatingPermissions", static_cast<int>(Seating::Free)}};
}

}  // namespace

FaultRun::FaultRun(Project game, std::uint64_t seed, TestBackend::Disk planted)
    : random(seed), world(game, random.Bits(), [this, planted](std::unique_ptr<server::Store> store) {
          std::unique_ptr<server::Store> watched = disk.Watch(std::move(store), world.time.clock);
          return planted ? planted(std::move(watched)) : std::move(watched);
      }) {
    // Nothing here is looked at, so the pictures may decode at their own pace while the matches go on.
    world.time.awaitsPictures = false;
}

void FaultRun::Play() {
    SeatEverybody();
    PlayUnderFaults();
    Calm();
    const Value node = ServerNode();
    CheckClients(node);
    CheckStatistics();
    CheckHistory(node);
}

void FaultRun::SeatEverybody() {
    const std::map<QString, int> prefs = TableSettings(random);
    const auto arrive = [&]() -> RoomController& {
        const std::chrono::seconds skew(random.Range(0, 2) * random.Range(-120, 120));
        return actors.emplace_back(world, PlayerSetup{.prefs = prefs, .clockSkew = skew}, ledger).Game().rooms;
    };
    const auto awaitTable = [&] {
        Require(world.time.WaitUntil([&] { return actors.back().Screen() != nullptr; }), "a join failed");
    };

    RoomController& host = arrive();
    host.joiner.CreateRoom(false, {}, {});
    awaitTable();
    roomId = host.state.room->id;
    disk.Follow(roomId);
    for (const Seat seat : allSeats) {
        if (SeatValue(host.state.room->dict, seat) != freeSeat) continue;
        RoomController& guest = arrive();
        guest.joiner.JoinRoom(roomId, seat, host.state.room);
        awaitTable();
    }
    arrive().joiner.JoinRoom(roomId, Seat::None());
    awaitTable();
    for (Actor& actor : actors) accountsBefore[actor.Id()] = disk.Document(server::collections::users, actor.Id());
}

void FaultRun::PlayUnderFaults() {
    const Clock& clock = world.time.clock;
    const Duration start = clock.Now();
    Duration movedAt = start;
    const auto finished = [](Actor& actor) {
        const RoomPtr room = actor.Game().rooms.state.room;
        return room && room->locked == RoomLock::Finished;
    };
    while (std::ranges::none_of(actors, finished)) {
        const int progress = ledger.Progress();
        if (clock.Now() < start + faultyTime && random.Fraction() < tickSeconds / secondsBetweenFaults) Misbehave();
        Tick();
        if (ledger.Progress() != progress) movedAt = clock.Now();
        Require(clock.Now() < std::max(movedAt, mendedAt) + stuckAfter,
                QString("the table is stuck at %1").arg(progress));
        Require(clock.Now() < start + longestMatch, "the match does not end");
    }
}

void FaultRun::Tick() {
    for (Actor& actor : actors) actor.Act(roomId);
    world.time.Wait(tickSeconds);
    ledger.CheckAgreement();
}

void FaultRun::Misbehave() {
    Actor& actor = actors[random.Range(0, static_cast<int>(actors.size()))];
    FaultyLink& link = actor.Link();
    const auto restore = [&link] { link.Restore(); };
    const Duration span = Span(25);
    const std::vector<std::function<void()>> mishaps{
        [&] { link.SetDelay(Span(1.2)); },
        [&] { link.Break(); },
        [&] { link.Cut(), MendAfter(span, restore); },
        [&] { link.Silence(), MendAfter(span, restore); },
        // The worst moment: the move arrives, and its writer never learns of it.
        [&] { link.LoseAnswers(), actor.Rush(), MendAfter(span, restore); },
        [&] { actor.Idle(span * 2), MendAfter(span * 2, [] {}); },
        [&] { actor.Leave(span * 2), MendAfter(span * 2, [] {}); },
        [&] { actor.Rush(), actor.Crash(); },
        [&] { std::ranges::for_each(actors, &Actor::Rush); },
        [&] {
            if (std::exchange(serverDown, true)) return;
            world.backend.Stop();
            MendAfter(span, [this] { world.backend.Start(), serverDown = false; });
        },
    };
    mishaps[random.Range(0, static_cast<int>(mishaps.size()))]();
}

void FaultRun::MendAfter(Duration span, Clock::Task mend) {
    mendedAt = std::max(mendedAt, world.time.clock.Now() + span);
    world.time.clock.After(span, &owner, std::move(mend));
}

// Everybody comes back and the displays catch up. A display may fall up to a hand behind the table, and it shows each
// move at its own pace, so one that is still showing the match when the others have settled is given longer.
void FaultRun::Calm() {
    const Clock& clock = world.time.clock;
    const Duration settled = std::max(mendedAt, clock.Now()) + Seconds(settleSeconds);
    while (clock.Now() < settled) Tick();
    const Duration replayed = clock.Now() + replayTime;
    while (clock.Now() < replayed && std::ranges::any_of(actors, &Actor::ShowsMatch)) Tick();
}

Value FaultRun::ServerNode() {
    TestPlayer& auditor = world.backend.AddPlayer();
    const auto read = [&](auto answer) { auditor->realtime.Read(RoomPath(roomId), answer); };
    return world.backend.Await<Value>(read).result;
}

void FaultRun::CheckClients(const Value& node) {
    for (int index = 0; Actor & actor : actors) {
        const QString who = QString("client %1 ").arg(index++);
        Require(actor.Screen() && Value(actor.Game().rooms.state.snapshot) == node,
                who + "does not hold the server's state");
        Require(actor.Screen()->TopPanel() != "Connection Lost", who + "still says that the connection is lost");
        // A table that has shown the end, or has missed it, is cleared.
        Require(!actor.Screen()->table->queue.curAnimMatch(), who + "still shows the match as running");
    }
}

// Exactly once for every seat's last human holder, as the rules give it, with the leave penalty for each who had left
// by the finishing write or whose seat was given to another once he had gone, and nothing for anybody else.
void FaultRun::CheckStatistics() {
    Require(disk.Finishes() == 1,
            disk.Finishes() == 0 ? "the store never holds the match's end" : "the match ends twice");
    const Value& room = disk.Finished();
    const RoomsContext& context = actors.front().Game().rooms.context;
    const MatchCount count(context.rules, room, disk.FinishedAt(), context.account.remote().leavePenalty);
    const auto& holders = disk.LastHolders();
    for (Actor& actor : actors) {
        const QString& id = actor.Id();
        ValueMap expected = count.Figures(accountsBefore.at(id));
        const auto held = std::ranges::find(holders, id, &StoredRoom::Holder::id);
        if (held != holders.end()) {
            ValueMap others;
            for (const auto& [other, entry] : holders) {
                if (other != id && !other.isEmpty() && other != robotSeat) others[other] = entry;
            }
            const Seat seat(static_cast<int>(held - holders.begin()));
            expected = count.After(std::move(expected), seat, room["u"][id].IsMap(), others);
        } else if (const auto left = disk.Gone().find(id); left != disk.Gone().end()) {
            expected = count.After(std::move(expected), left->second, false, {});
        }
        const QString wrong = Difference(count.Figures(disk.Document(server::collections::users, id)), expected);
        Require(wrong.isEmpty(), "player " + id.left(6) + ' ' + wrong);
    }
}

void FaultRun::CheckHistory(const Value& node) {
    RoomController& rooms = actors.front().Game().rooms;
    const MatchPtr played = rooms.context.rules.CreateMatch(node);
    const Value stored = disk.Document(server::collections::histories, roomId + '1');
    CheckHistoryFields(stored, played->h);
    const Value& history = stored["history"];
    qint64 total = 0;
    for (qint64 hand = 0; hand < played->h; ++hand) {
        const QString key = QString::number(hand);
        Require(history[key].IsList(), "the history lacks hand " + key);
        ledger.CheckHand(hand, history[key].AsList(), history['h' + key]);
        total += std::ssize(history[key].AsList());
    }
    Require(history["c"] == total, "the history miscounts its actions");

    rooms.joiner.LeaveRoom();
    rooms.history.Watch(std::make_shared<Room>(roomId + '1', stored.AsMap(), world.time.clock.UtcNow()), Seat(0));
    CheckMoves(history, played->h);
    ValueMap replayed = rooms.history.SnapshotFromHistory(static_cast<int>(total - 2));
    const MatchPtr last = rooms.context.rules.CreateMatch(replayed);
    last->UpdateWithAction(Action::FromValue(history[QString::number(last->h)].AsList().back()));
    Require(last->RoundOver() && last->Over(true), "the replay does not reach the match's end");
    replayed[QString::number(last->h)] = last->CreateSummary();
    replayed[QString::number(last->h + 1)] = node[QString::number(played->h)];
    const std::vector<int> scores = rooms.context.rules.CreateMatch(replayed)->scores;
    Require(scores == played->scores, "the replay scores " + Join("|", scores) + ", not " + Join("|", played->scores));
}

// The history holds this match alone, under its own id, and names exactly those who held a seat while it ran, by whom
// the history page finds it; its time is the server's at the finishing commit.
void FaultRun::CheckHistoryFields(const Value& stored, qint64 hands) {
    Require(stored["id"] == roomId + '1', "the history is stored as " + stored["id"].ToString());
    QStringList named;
    for (const Value& id : stored["privateIds"].AsList()) named << id.AsText();
    QStringList seated(disk.Seated().begin(), disk.Seated().end());
    std::ranges::sort(named);
    Require(named == seated, "the history names " + named.join(',') + " rather than " + seated.join(','));
    static const QRegularExpression ofAHand(R"(\A[hs]?(\d+)\z)");
    for (const auto& [key, value] : stored["history"].AsMap()) {
        const QRegularExpressionMatch hand = ofAHand.match(key);
        Require(key == "c" || (hand.hasMatch() && hand.captured(1).toLongLong() < hands),
                "the history holds " + key + ", which the match does not have");
    }
    const Value& finished = disk.Finished();
    for (const char* own : {"o", "g"})
        Require(stored[own] == finished[own], QString("the history's %1 differs").arg(own));
    Require(stored["t"] == ToUnixMs(disk.FinishedAt()), "the history's time is " + stored["t"].ToString());
}

// Each stored hand played again from its deal, as the history shows it: it must end exactly at its last action, with
// the summary that its writer stored. A move written twice or two turns spliced shift the end, and a client that went
// on from a state of its own writes another summary. (Robots make a few moves that a player could not, so legality
// is not asked here; the rules' own tests judge the robots.)
void FaultRun::CheckMoves(const Value& history, qint64 hands) {
    RoomController& rooms = actors.front().Game().rooms;
    for (qint64 hand = 0, first = 0; hand < hands; ++hand) {
        const QString key = QString::number(hand);
        const ValueList& actions = history[key].AsList();
        const MatchPtr match =
            rooms.context.rules.CreateMatch(rooms.history.SnapshotFromHistory(static_cast<int>(first)));
        for (qint64 index = 1; index < std::ssize(actions); ++index) {
            Require(!match->RoundOver(), QString("hand %1 goes on after its end, at action %2").arg(hand).arg(index));
            match->UpdateWithAction(Action::FromValue(actions[index]));
        }
        Require(match->RoundOver(), "hand " + key + " does not end at its last action");
        const Value& summary = history['h' + key];
        Require(summary.IsNull() || summary == match->CreateSummary(),
                "hand " + key + " ends otherwise than its summary says");
        first += std::ssize(actions);
    }
}

}  // namespace tavlo::tools
