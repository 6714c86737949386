/*
 * Builds the table of forbidden and permitted writes about playing turns, flagging players
 * inactive and storing histories. A row's arrangement seats the players and starts a match, and
 * then its plays derive their writes from the room as it stands, by asking the game's own rules
 * what a robot would do and altering the answer. The turn rows run once for each title, while the
 * flag and history rows run for the default title alone. Table() gives the human in seat 1 a part
 * in the match, whereas HandTable() lets the victim play a whole hand by himself, which the
 * history rows need.
 */
#include <deque>

#include "games/titles/titles.h"
#include "platform/base/random.h"
#include "platform/wire/tree.h"
#include "rooms/room_node.h"
#include "server/base/values.h"
#include "server/service/hostile.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using wire::UpdateTree;

const GameRules& RulesOf(const Rig& rig) { return tavlo::RulesOf(rig.options.title); }

Value Room(Hostile& rig) { return rig.victim.Node(roomPath); }

// Reads the room anew on each call, so a match obtained before a write does not show that write.
MatchPtr MatchOf(Hostile& rig) { return RulesOf(rig).CreateMatch(ToDeliveredForm(rig.victim.Node(roomPath))); }

// The turn that a robot would play now, as the game writes it, with the summary and the next deal at a hand's end.
ValueMap NextTurn(Hostile& rig, const RobotRequest& request = {}) {
    const GameRules& rules = RulesOf(rig);
    const MatchPtr match = MatchOf(rig);
    // Seeded from the match, so that asking twice about an unchanged room gives the same turn.
    // HandEndsNext() relies on this: it looks at a turn and discards it, and the caller then
    // computes it again to write it.
    Random random(static_cast<std::uint64_t>(match->GetHashCode()));
    const Turn turn = rules.RobotTurn(*match, request, random);
    // A penalty is played for a player whose time has run out, so the seat on turn is the one
    // marked inactive. Otherwise the rules' turn says who is.
    Move move{turn.actions, request.penalty ? match->turn : turn.inactive};
    // The turn that closes a hand must also carry its summary and the next deal. The deal draws
    // from the same generator after the robot's choice, so changing the order of these calls
    // changes the cards.
    if (const Match& after = *turn.after; after.RoundOver())
        move.handEnd = HandEnd{after.CreateSummary(), rules.StartRound(after, random), after.Over(true)};
    return MoveFields(*match, move);
}

// Fits the seating of Table() alone: seat 1 is "hostile", and seats 0, 2 and 3 all fall to the
// victim, who writes for the robots as well as for himself. In HandTable() seat 1 is a robot and
// "hostile" merely watches.
RawClient& HolderOfTheTurn(Hostile& rig) { return MatchOf(rig)->turn == Seat(1) ? rig.hostile : rig.victim; }

// Each turn played by its holder, the robots' by the victim, until `until` holds of the match.
void PlayUntil(Hostile& rig, const std::function<bool(const Match&)>& until) {
    // The condition is tested before each turn, so nothing is written if it holds already. The
    // bound stops a condition that never comes true; the assertion leaves this function only, and
    // the caller carries on with the failure recorded.
    for (int turn = 0; !until(*MatchOf(rig)); ++turn) {
        ASSERT_LT(turn, 1000);
        HolderOfTheTurn(rig).Do(InRoom(NextTurn(rig)));
    }
}

// From here on the plain name Turn means this function and hides the type that NextTurn() uses, so
// code that needs the type by that name belongs above.
bool Turn(const Match& match, int seat) { return match.turn == Seat(seat); }

// The turn that ends the current hand is next.
bool HandEndsNext(Hostile& rig) { return NextTurn(rig).Contains("l"); }

// Leaves the ending turn unwritten: after this, NextTurn() returns it complete with "l", the
// summary and the next deal.
void PlayToAHandsLastTurn(Hostile& rig) {
    for (int turn = 0; !HandEndsNext(rig); ++turn) {
        ASSERT_LT(turn, 1000);
        HolderOfTheTurn(rig).Do(InRoom(NextTurn(rig)));
    }
}

// A turn of the seat on turn with its first action replaced.
ValueMap WithFirstAction(ValueMap turn, const Value& action) {
    // An action's path begins with the number of its hand, such as "0/5", which tells it from "l"
    // or a flag such as "i/0". The rest of the turn stays as the game wrote it, and a turn without
    // such a path comes back unchanged.
    for (auto& [path, value] : turn) {
        if (path.contains('/') && IntegerKey(path.section('/', 0, 0))) return With(turn, {{path, action}});
    }
    return turn;
}

// An action of a later turn that the rules refuse now: the right form, the wrong card.
Value AnIllegalAction(Hostile& rig) {
    // Plays the match out from the current room without writing anything to it, then tests the
    // later actions against the match as it is now. The first one refused is a real action at the
    // wrong moment, so its form gives no ground for refusal.
    const MatchPtr match = MatchOf(rig);
    for (const PlayedMatch::Write& turn : PlayOut(RulesOf(rig), Room(rig)).turns) {
        for (const auto& [path, value] : turn.update) {
            if (!path.contains('/') || !value.IsInteger()) continue;
            if (!RulesOf(rig).IsLegal(*match, Action(value.AsInteger()))) return value;
        }
    }
    ADD_FAILURE() << "every later action is legal now";
    return {};
}

// Rows that every title's rules decide.
std::vector<Hole> RuleHoles(Project title) {
    // The permitted play of most rows: the very turn that the hostile play distorted, written
    // unaltered by the same player.
    const auto theTurn = [](Hostile& rig) { HolderOfTheTurn(rig).Do(InRoom(NextTurn(rig))); };
    return {
        {"an unreadable action", Table, Room,
         [](Hostile& rig) { HolderOfTheTurn(rig).Ask(InRoom(WithFirstAction(NextTurn(rig), "not a card"))); }, theTurn,
         title},
        {"where the matches end, or links' levels that the match cannot read", Table, Room,
         [](Hostile& rig) {
             // Each value goes in a write of its own, so that the refusal of one cannot hide what
             // becomes of the next.
             HolderOfTheTurn(rig).Ask(InRoom({{"s", "x"}}));
             HolderOfTheTurn(rig).Ask(InRoom({{"s/0", 0}, {"s/1", 3}}));
             HolderOfTheTurn(rig).Ask(InRoom({{"n", "x"}}));
             HolderOfTheTurn(rig).Ask(InRoom({{"n/0", "fast"}}));
             HolderOfTheTurn(rig).Ask(InRoom({{"n/7", 1}}));
         },
         theTurn, title},
        {"an illegal card", Table, Room,
         [](Hostile& rig) { HolderOfTheTurn(rig).Ask(InRoom(WithFirstAction(NextTurn(rig), AnIllegalAction(rig)))); },
         theTurn, title},
        {"a forged summary",
         [](Hostile& rig) {
             Table(rig);
             // A summary exists only in the turn that ends a hand, so the hostile play has nothing
             // to forge until the match has come this far.
             PlayToAHandsLastTurn(rig);
         },
         Room,
         [](Hostile& rig) {
             // The summary is stored under the bare number of the hand. In hand 0, a summary of
             // 100 under "0" would be sent as 116, with the closing action, "l" and the next deal
             // all left correct.
             ValueMap end = NextTurn(rig);
             const QString hand = QString::number(MatchOf(rig)->h);
             HolderOfTheTurn(rig).Ask(InRoom(With(end, {{hand, end.At(hand).AsInteger() + 16}})));
         },
         theTurn, title},
        {"a hand's end without the play that ends it", Table, Room,
         [](Hostile& rig) {
             const MatchPtr match = MatchOf(rig);
             const QString hand = QString::number(match->h);
             // Collects the actions of an ordinary turn as a hand's end lists them, without the
             // hand's number: "0/5" becomes "5" inside "l". The write below then has "l", a
             // summary under "0" and a deal under "1/0", but leaves out "0/5" itself, the play
             // that would have to end the hand.
             ValueMap played = NextTurn(rig);
             ValueMap last;
             for (const auto& [path, action] : played) {
                 if (path.startsWith(hand + '/')) last[path.section('/', 1)] = action;
             }
             // The hand's own deal, for the next one.
             const Value deal = Room(rig)[hand]["0"];
             HolderOfTheTurn(rig).Ask(InRoom({{"l", last}, {hand, 123}, {QString::number(match->h + 1) + "/0", deal}}));
         },
         theTurn, title},
        {"another human's turn before his time ran out, and after",
         [](Hostile& rig) {
             Table(rig);
             // Stops at seat 0, the victim's, so that "hostile" in seat 1 is writing for another
             // human.
             PlayUntil(rig, [](const Match& match) { return Turn(match, 0); });
         },
         Room, [](Hostile& rig) { rig.hostile.Ask(InRoom(NextTurn(rig, {.penalty = true}))); },
         [](Hostile& rig) {
             // The same player sends the same kind of penalty turn in both plays; the time that
             // has passed is the whole difference.
             LetTheTurnTimeRunOut(rig, RulesOf(rig), Room(rig));
             rig.hostile.Do(InRoom(NextTurn(rig, {.penalty = true})));
         },
         title},
        {"a robot's turn by a stranger, and by a spectator",
         [](Hostile& rig) {
             Table(rig);
             // Seats 2 and 3 are the robots'. "third" never joins in Table(), so he is the
             // stranger, while "entitled" has joined without a seat and may write a robot's turn.
             PlayUntil(rig, [](const Match& match) { return Turn(match, 2) || Turn(match, 3); });
         },
         Room, [](Hostile& rig) { rig.third.Ask(InRoom(NextTurn(rig))); },
         [](Hostile& rig) { rig.entitled.Do(InRoom(NextTurn(rig))); }, title},
    };
}

// The victim's turn, with his time run out: the penalty move flags him inactive.
void VictimFlagged(Hostile& rig) {
    Table(rig);
    PlayUntil(rig, [](const Match& match) { return Turn(match, 0); });
    LetTheTurnTimeRunOut(rig, RulesOf(rig), Room(rig));
    // Has to come after the time has run out, since the penalty is refused before that. It leaves
    // "i/0" set, which is what the row about clearing flags starts from.
    rig.hostile.Do(InRoom(NextTurn(rig, {.penalty = true})));
}

Value HistoryOf(Hostile& rig) { return rig.victim.Fields(History()); }

// The victim's room, in which he may play every seat, and which "hostile" and "entitled" watch.
void HandTable(Hostile& rig) {
    // With a robot in seat 1 the victim is the one human at the table, so he can play a hand to
    // its end without waiting for anybody.
    CreateRoom(rig.victim, roomId, With(RealDeal(RulesOf(rig)), {{"p/1", "robot"}}));
    Join(rig.hostile);
    Join(rig.entitled);
    rig.victim.Do(StartMatch());
}

ValueMap OtherActions(ValueMap history) {
    ValueMap hands = history.At("history").AsMap();
    ValueList actions = hands.At("0").AsList();
    // Entry 0 is the deal and stays in place; the two plays after it change places. The cards are
    // thus all genuine, but their order is not what was played. The hand must hold at least three
    // entries.
    std::swap(actions[1], actions[2]);
    hands["0"] = actions;
    history["history"] = hands;
    return history;
}

// The same history with the first hand's actions stored as a map of them, which reads alike but replays as nothing.
ValueMap ActionsAsAMap(ValueMap history) {
    ValueMap hands = history.At("history").AsMap();
    ValueMap actions;
    // The key is taken before the new entry is added, so the list a, b, c becomes "0": a, "1": b,
    // "2": c.
    for (const Value& action : hands.At("0").AsList()) actions[QString::number(actions.size())] = action;
    hands["0"] = actions;
    history["history"] = hands;
    return history;
}

// The game's history of the first hand, with its hands' entries or its fields changed as a member may write them.
ValueMap WithHands(ValueMap history, const ValueMap& entries) {
    // Merges into the inner "history" map, where hand 0 has its actions under "0", its summary
    // under "h0" and its seats under "s0". The fields of the room beside that map are not touched.
    history["history"] = With(history.At("history").AsMap(), entries);
    return history;
}

// The victim plays the first hand, and "hostile", who watched it, writes each of the changed versions of the history
// that the game writes of it.
void WriteEach(Hostile& rig, const std::function<std::vector<ValueMap>(const ValueMap&)>& changed) {
    // The hand is played once, and all the versions derive from that one result. They go to the
    // same document, the one that HistoryOf() reads afterwards, so an accepted version shows
    // there.
    for (const ValueMap& history : changed(PlayTheFirstHand(rig.victim, RulesOf(rig))))
        rig.hostile.Ask(Set(History(), history));
}

void TheGamesOwnHistory(Hostile& rig) { rig.victim.Do(Set(History(), PlayTheFirstHand(rig.victim, RulesOf(rig)))); }

// Who sat where as the first hand began, in the game's form but for what `changed` does to it.
ValueMap NotedSeats(const ValueMap& played, const std::function<void(ValueMap&)>& changed) {
    // "s0" holds the seats of hand 0, keyed by the action at which they were noted, and "0" is its
    // beginning. What returns is the seat map alone, for the caller to file under an action of his
    // choice.
    ValueMap seats = played.At("history")["s0"]["0"].AsMap();
    changed(seats);
    return seats;
}

// Members' entries, each as the game writes one, but with a long handle.
ValueMap ManyMembers(int count) {
    ValueMap members;
    for (int member = 0; member < count; ++member) {
        // Pads the number to 22 digits, so that ids are unique and 28 characters long. A count of
        // 1,000 gives 200,000 characters of handles alone.
        members[QString("member%1").arg(member, 22, 10, QChar('0'))] = ShortMap(QString(200, 'm'));
    }
    return members;
}

std::vector<Hole> HistoryRoomHoles() {
    return {
        {"seat changes that no replay reads, or of a hand that was not played", HandTable, HistoryOf,
         [](Hostile& rig) {
             WriteEach(rig, [&](const ValueMap& played) {
                 const QString victim = rig.victim.id;
                 const ValueMap seats = played.At("history")["s0"]["0"].AsMap();
                 // Seat 0 with nothing but the player's id, lacking the rest of what the game
                 // notes of him.
                 const ValueMap bare{{"0", ValueMap{{"i", victim}}}};
                 // Seats run from 0 to 3, so a genuine entry under "4" belongs to no seat.
                 const ValueMap noSeat = NotedSeats(played, [](ValueMap& noted) { noted["4"] = noted.Get("1"); });
                 // Every seat noted with a long handle, at every action of the hand.
                 const ValueMap fat{{"0", NotedSeats(played, [](ValueMap& noted) {
                                         for (const QString seat : {"0", "1", "2", "3"})
                                             noted[seat] = With(ShortMap(QString(250, 'x')), {{"i", "robot"}});
                                     })}};
                 ValueMap tooMany;
                 // Four handles of 250 characters make 1,000 for each action, so a hand of 50
                 // actions would carry 50,000, though every single entry has the usual form.
                 for (std::size_t action = 0; action < played.At("history")["0"].AsList().size(); ++action)
                     tooMany[QString::number(action)] = fat.At("0");
                 // Besides the malformed notes there are well-formed ones in the wrong place: at
                 // action 999, at an action that is no number, and under "s1", a hand that was not
                 // played.
                 return std::vector<ValueMap>{
                     WithHands(played, {{"s0", ValueMap{{"0", bare}}}}),
                     WithHands(played, {{"s0", "seats"}}),
                     WithHands(played, {{"s0", nullptr}}),
                     WithHands(played, {{"s0", ValueMap{{"0", noSeat}}}}),
                     WithHands(played, {{"s0", ValueMap{{"999", seats}}}}),
                     WithHands(played, {{"s0", ValueMap{{"x", seats}}}}),
                     WithHands(played, {{"s0", tooMany}}),
                     WithHands(played, {{"s1", ValueMap{{"0", seats}}}}),
                 };
             });
         },
         TheGamesOwnHistory},
        {"a history whose room the game cannot read", HandTable, HistoryOf,
         [](Hostile& rig) {
             WriteEach(rig, [&](const ValueMap& played) {
                 // Keeps the hands and drops every field of the room that a replay would be set up
                 // from.
                 const ValueMap bare{{"history", played.At("history")},
                                     {"privateIds", played.At("privateIds")},
                                     {"id", played.At("id")}};
                 std::vector<ValueMap> changed{bare};
                 // A list of entries and not a ValueMap, because "p" comes twice and a map would
                 // keep a single one.
                 const std::initializer_list<ValueMap::Entry> fields{
                     {"p", ValueMap{{"0", rig.victim.id}, {"1", "robot"}, {"2", "robot"}, {"3", "robot"}}},
                     {"p", ValueList{rig.third.id, "robot", "robot", "robot"}},
                     {"u", ValueMap{{rig.victim.id, ValueMap{{"h", 5}}}}},
                     {"w", ValueMap{{rig.third.id, ShortMap()}}},
                     {"h", "fast"},
                     {"g", 12345},
                     {"o", "----------ROOM"},
                     {"tor", "cup01"},
                     {"m", 7},
                     {"s", "0"},
                     {"k", 9},
                     {"c", "many"},
                     {"l", 5},
                     {"i", ValueMap{{"0", "yes"}}},
                     {"n", ValueList{"fast"}},
                     {"0", played.At("history")["h0"].AsInteger() + 1},
                     {"9", ValueList{played.At("history")["0"][0]}},
                 };
                 // One field is changed at a time against an otherwise genuine history, so that no
                 // fault is masked by another.
                 for (const auto& field : fields) changed.push_back(With(played, {field}));
                 return changed;
             });
         },
         TheGamesOwnHistory},
        {"a history whose room holds more than a room may", HandTable, HistoryOf,
         [](Hostile& rig) {
             WriteEach(rig, [](const ValueMap& played) {
                 // The real members stay, and the extra ones have entries of the usual form, so it
                 // is their number and size that the row tries.
                 return std::vector<ValueMap>{With(played, {{"u", With(played.At("u").AsMap(), ManyMembers(1'000))}})};
             });
         },
         TheGamesOwnHistory},
    };
}

std::vector<Hole> FlagAndHistoryHoles() {
    // Compares the flags alone, so that other changes to the room do not count as a change here.
    const auto flags = [](Hostile& rig) { return Room(rig)["i"]; };
    return {
        {"an inactive flag without a late move", Table, flags,
         [](Hostile& rig) {
             // The bare flag, without the penalty move that would justify it.
             rig.hostile.Ask(InRoom({{"i/0", true}}));
         },
         [](Hostile& rig) {
             PlayUntil(rig, [](const Match& match) { return Turn(match, 0); });
             LetTheTurnTimeRunOut(rig, RulesOf(rig), Room(rig));
             rig.hostile.Do(InRoom(NextTurn(rig, {.penalty = true})));
         }},
        {"an inactive flag cleared by another", VictimFlagged, flags,
         [](Hostile& rig) {
             rig.hostile.Ask(InRoom({{"i/0", nullptr}}));
         },
         [](Hostile& rig) {
             // Seat 0 is the victim's own, and he may take his flag back.
             rig.victim.Do(InRoom({{"i/0", nullptr}}));
         }},
        {"a history of a hand that was not played", HandTable, HistoryOf,
         [](Hostile& rig) {
             const ValueMap played = PlayTheFirstHand(rig.victim, RulesOf(rig));
             rig.victim.Ask(Set(History(), OtherActions(played)));
             // The hand is genuine this time, but the list of ids also names "entitled", who only
             // watched.
             rig.victim.Ask(Set(History(), With(played, {{"privateIds", ValueList{rig.victim.id, rig.entitled.id}}})));
         },
         [](Hostile& rig) { rig.victim.Do(Set(History(), PlayTheFirstHand(rig.victim, RulesOf(rig)))); }},
        {"a history whose hand no replay reads", HandTable, HistoryOf,
         [](Hostile& rig) {
             rig.victim.Ask(Set(History(), ActionsAsAMap(PlayTheFirstHand(rig.victim, RulesOf(rig)))));
         },
         [](Hostile& rig) { rig.victim.Do(Set(History(), PlayTheFirstHand(rig.victim, RulesOf(rig)))); }},
        {"a stored history overwritten",
         [](Hostile& rig) {
             HandTable(rig);
             rig.victim.Do(Set(History(), PlayTheFirstHand(rig.victim, RulesOf(rig))));
         },
         HistoryOf,
         [](Hostile& rig) {
             const ValueMap stored = HistoryOf(rig).AsMap();
             // Tries both ways to replace what is stored: a dotted path that reaches into one
             // hand, and a rewrite of the whole document with its hands gone.
             rig.hostile.Ask(Update(History(), {{"history.0", OtherActions(stored).At("history").AsMap().At("0")}}));
             rig.hostile.Ask(Set(History(), With(stored, {{"history", ValueMap{{"c", 0}}}})));
         },
         [](Hostile& rig) {
             // This "c" stands beside the "history" map, not in it. The hands are sent back as
             // they were stored, and the write is open even to one who only watched.
             rig.entitled.Do(Set(History(), With(HistoryOf(rig).AsMap(), {{"c", 6}})));
         }},
        {"a planted history that heads another's page", HandTable,
         [](Hostile& rig) {
             // Asks for the histories that name the victim instead of reading one document, since
             // the planted one lies under another room's id.
             return rig.victim.Do(
                 wire::QueryDocuments{{"Histories", "privateIds", DocumentQuery::Match::Contains, rig.victim.id}});
         },
         [](Hostile& rig) {
             const QString own = "Room0STRAY";
             CreateRoom(rig.hostile, own, RealDeal(RulesOf(rig)));
             // Made up for a room that "hostile" hosts himself and the victim never entered. Its
             // "t" is the largest 64-bit integer, which no other history can exceed.
             const ValueMap history{{"0", ValueList{"deal"}}, {"h0", 1}, {"c", 1}};
             rig.hostile.Ask(Set(History(own), {{"privateIds", ValueList{rig.victim.id}},
                                                {"t", std::numeric_limits<std::int64_t>::max()},
                                                {"history", history},
                                                {"id", own + '1'}}));
         },
         [](Hostile& rig) { rig.victim.Do(Set(History(), PlayTheFirstHand(rig.victim, RulesOf(rig)))); }},
    };
}

}  // namespace

void Table(Hostile& rig) {
    CreateRoom(rig.victim, roomId, RealDeal(RulesOf(rig)));
    // Seat 1 has to be empty before "hostile" joins it, and the match starts last, when everybody
    // has come.
    rig.victim.Do(InRoom({{"p/1", ""}}));
    Join(rig.hostile, 1);
    Join(rig.entitled);
    rig.victim.Do(StartMatch());
}

// The room's id followed by the number of the match: "Room0STRAY" gives "Room0STRAY1".
DocumentPath History(const QString& room) { return {"Histories", room + '1'}; }

// The rules' rows for each title, named after it.
std::vector<Hole> MoveHoles() {
    // A Hole keeps a bare pointer to its name, so the strings must outlive the returned rows and
    // must not move. A deque leaves its elements in place as it grows, where a vector would
    // relocate them and leave earlier pointers dangling.
    static std::deque<std::string> names;
    std::vector<Hole> holes = FlagAndHistoryHoles();
    std::ranges::move(HistoryRoomHoles(), std::back_inserter(holes));
    for (const Project title : {Project::Zamrok, Project::Whist, Project::Hearts, Project::Dominoes}) {
        for (Hole& hole : RuleHoles(title)) {
            hole.name =
                names.emplace_back(ProjectSelector(title).productName().toStdString() + ' ' + hole.name).c_str();
            holes.push_back(std::move(hole));
        }
    }
    return holes;
}

}  // namespace tavlo::server
