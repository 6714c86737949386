#include "sim/online/fault_run.h"

#include <QRegularExpression>

#include "core/calendar.h"
#include "core/game_rules.h"
#include "core/ids.h"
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
// How long a step of a seat's taking over waits for the last one to be seen.
constexpr Duration takeOverRetry = 5s;

// Half the tables are open to all. Of the others, one half is closed, its seats given by request, and the other is left
// out of the lobby, its link how its players come.
Seating SeatingOf(Random& random) {
    constexpr std::array drawn{Seating::Free, Seating::Free, Seating::ByRequest, Seating::Unlisted};
    return drawn[random.Range(0, drawn.size())];
}

// Half the matches are played in June. The others begin in the last eight minutes of a year, to end on its last day or
// on the first of the next: 2025's last day lies in the next year's first week, and 2026 ends in its 53rd.
Instant StartOf(Random& random) {
    if (random.Range(0, 2) == 0) return VirtualClock::defaultStart;
    const std::chrono::year next(random.Range(2026, 2028));
    return std::chrono::sys_days(next / 1 / 1) - std::chrono::seconds(random.Range(0, 480));
}

bool AtYearsEnd(QDate day) { return day.dayOfYear() == 1 || (day.month() == 12 && day.day() == 31); }

// Thousands of saved matches: more than the server reads while the others wait (128 KiB), so that its owner's requests
// that go through it are put off and served again, and well within what a request and a document may hold.
ValueMap LargeProfile(Random& random) {
    ValueList saved;
    for (int count = random.Range(8'000, 30'000); count > 0; --count) saved.emplace_back(GenerateRoomId(random) + '1');
    return {{"favorites", std::move(saved)}};
}

// Short matches. A game ignores the keys of the others.
std::map<QString, int> TableSettings(Random& random, Seating seating) {
    return {{"playerCount", random.Range(0, 3)},
            {"hand_limit", random.Range(1, 4)},
            {"time", 10},
            {"elimination", 0},
            {"scoringSystem", 1},
            {"min_meld", 0},
            {"diff", 2},
            {"seatingPermissions", static_cast<int>(seating)}};
}

}  // namespace

FaultRun::FaultRun(Project game, std::uint64_t seed, TestBackend::Disk planted)
    : random(seed),
      startsAt(StartOf(random)),
      seating(SeatingOf(random)),
      largeProfiles(random.Range(0, 3) == 0),
      world(
          game, random.Bits(),
          [this, planted](std::unique_ptr<server::Store> store) {
              std::unique_ptr<server::Store> watched = disk.Watch(std::move(store), world.time.clock);
              return planted ? planted(std::move(watched)) : std::move(watched);
          },
          startsAt) {
    // Nothing here is looked at, so the pictures may decode at their own pace while the matches go on.
    world.time.awaitsPictures = false;
}

Reached FaultRun::Play() {
    SeatEverybody();
    PlayUnderFaults();
    Calm();
    const Value node = ServerNode();
    CheckClients(node);
    CheckStatistics();
    CheckHistory(node);
    const std::set<QString> putOff = disk.PutOff();
    return {.closed = seating != Seating::Free,
            .takenOver = disk.TakenOver(),
            .acrossYears = AtYearsEnd(UtcDate(disk.FinishedAt())),
            .putOff = std::ranges::any_of(actors, [&](Actor& actor) { return putOff.contains(actor.Id()); })};
}

void FaultRun::SeatEverybody() {
    const std::map<QString, int> prefs = TableSettings(random, seating);
    const auto arrive = [&]() -> Actor& {
        const std::chrono::seconds skew(random.Range(0, 2) * random.Range(-120, 120));
        const ValueMap account = largeProfiles && random.Range(0, 2) == 0 ? LargeProfile(random) : ValueMap();
        return actors.emplace_back(world, PlayerSetup{.account = account, .prefs = prefs, .clockSkew = skew}, ledger);
    };
    const auto awaitTable = [&] {
        Require(world.time.WaitUntil([&] { return actors.back().Screen() != nullptr; }), "a join failed");
    };

    RoomController& host = arrive().Game().rooms;
    host.joiner.CreateRoom(false, {}, {});
    awaitTable();
    roomId = host.state.room->id;
    disk.Follow(roomId);
    for (const Seat seat : allSeats) {
        if (SeatValue(host.state.room->dict, seat) != freeSeat) continue;
        Actor& guest = arrive();
        Admit(guest);
        guest.Game().rooms.joiner.JoinRoom(roomId, seat, host.state.room);
        awaitTable();
    }
    // The spectator is let sit too, should a seat come free.
    Actor& spectator = arrive();
    Admit(spectator);
    spectator.Game().rooms.joiner.JoinRoom(roomId, Seat::None());
    awaitTable();
    for (Actor& actor : actors) accountsBefore[actor.Id()] = disk.Document(server::collections::users, actor.Id());
    disk.ForgetPutOff();
    // Some leave a seat that one who watches takes over; it needs a guest to leave it.
    if (actors.size() > 2 && random.Range(0, 3) == 0) takeOver = TakeOver{.due = world.time.clock.Now() + Span(60)};
}

// At a closed table a guest asks the host for a seat, and the host lets him in.
void FaultRun::Admit(Actor& guest) {
    if (seating != Seating::ByRequest) return;
    RoomController& host = actors.front().Game().rooms;
    const auto asked = [&](bool answered) {
        const JoinRequest* request = host.state.room ? host.state.room->FindRequest(guest.Id()) : nullptr;
        return request && (!answered || request->status == JoinRequest::Status::Accepted);
    };
    guest.Game().rooms.management.SendJoinRequest(roomId);
    Require(world.time.WaitUntil([&] { return asked(false); }), "a join request never reached the host");
    host.management.AcceptJoinRequest(roomId, guest.Id());
    Require(world.time.WaitUntil([&] { return asked(true); }), "the host's answer to a join request was lost");
}

// A guest leaves the room while the match runs; the master clears his seat, as the seat menu offers for one who is
// absent, and the spectator sits down in it, as a tap on the free seat does. The leaver comes back to watch.
void FaultRun::TakeOverStep() {
    const Duration now = world.time.clock.Now();
    if (!takeOver || now < takeOver->due) return;
    if (!takeOver->leaver) {
        Actor& leaver = actors[random.Range(1, static_cast<int>(actors.size()) - 1)];
        takeOver->seat = leaver.Game().rooms.seats.GetRealIndex();
        if (!takeOver->seat.IsValid() || !leaver.ShowsMatch()) return takeOver.reset();
        takeOver->leaver = &leaver;
        const Duration away = Span(60) + 60s;
        leaver.Leave(away);
        return MendAfter(away, [] {});
    }
    if (now < takeOver->triedAt + takeOverRetry) return;
    const QString& leaverId = takeOver->leaver->Id();
    const Seat seat = takeOver->seat;
    for (Actor& actor : actors) {
        RoomController& rooms = actor.Game().rooms;
        const RoomPtr room = rooms.state.room;
        if (!actor.Screen() || !room || !room->Running()) continue;
        const QString holder = SeatValue(room->dict, seat);
        const int position = rooms.seats.FixTurn(seat);
        SeatActions& seats = actor.Screen()->seats;
        if (&actor == &actors.back()) {
            if (rooms.seats.GetRealIndex() == seat) return takeOver.reset();
            if (holder != freeSeat) continue;
            seats.ShowUserProfile(position);
            takeOver->triedAt = now;
        } else if (holder == leaverId && seats.property("removable").value<QList<bool>>().value(position)) {
            seats.RemoveFromTable(position);
            takeOver->triedAt = now;
        }
    }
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
        TakeOverStep();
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
