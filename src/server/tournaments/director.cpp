/*
 * Moves each tournament on by at most one step per RunDue, from registration through its rounds to
 * the prizes and, days later, its removal. Step edits a copy of the node, and RunDue puts that
 * copy back in the same commit as the rooms and prizes written on the way. The state is read from
 * the node: "e" marks the end, "s" gives the round, and each round's tables lie under the round's
 * number.
 */
#include "server/tournaments/director.h"

#include "core/seat.h"
#include "games/titles/titles.h"
#include "platform/base/clock.h"
#include "platform/wire/tree.h"
#include "server/base/names.h"
#include "server/base/options.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/extras/pushes.h"
#include "server/matches/match_figures.h"
#include "server/store/group_commit.h"
#include "server/tournaments/bracket.h"
#include "server/tree/room_keeper.h"
#include "server/tree/tree.h"

namespace tavlo::server {

// With a seed in the options the shuffles and drawn results can be repeated; without one they
// start from entropy.
TournamentDirector::TournamentDirector(const Context& context)
    : context(context),
      title(context.options.title),
      random(context.options.seed ? Random(*context.options.seed) : Random::FromEntropy()) {}

void TournamentDirector::RunDue() {
    for (const auto& [id, before] : Tree::Nodes(context.tree.Children(roots::tournaments))) {
        const auto step = [this, id = id, before = before] {
            Value after = before;
            Step(after);
            // An unchanged tournament is not written, so a pass on which nothing is due leaves its
            // node alone.
            if (after != before) context.tree.Put(roots::tournaments, id, after);
        };
        context.commits.Run(step, [](const Error&) {});
    }
}

void TournamentDirector::Step(Value& tournament) {
    const Instant now = context.clock.UtcNow();
    if (tournament["e"] == true) {
        // The lifetime counts from creation, not from the end, and a tournament that has not ended
        // is never dropped here.
        if (now > bracket::CreatedAt(tournament) + bracket::lifetime) Drop(tournament);
        return;
    }
    // Taken before MakeRound can raise the round, since the deadline belongs to the round now
    // being played.
    const bool timeIsUp = now >= bracket::NextStepAt(tournament);
    if (bracket::CurrentRound(tournament) < 0) {
        if (timeIsUp) Begin(tournament);
        return;
    }

    const QString round = QString::number(bracket::CurrentRound(tournament));
    Value tables = tournament[round];
    // Judging comes before NextField, because Winners would read a table still without "r" as won
    // by seats 1 and 3.
    JudgeTables(tables, timeIsUp);
    PutNode(tournament, {round}, tables);
    if (!bracket::InFinal(tournament)) {
        // An earlier round lasts until its deadline even when all its tables are decided, whereas
        // the final pays as soon as its one table has a result.
        if (timeIsUp) MakeRound(tournament, bracket::NextField(tables));
        return;
    }
    const Value& final = tables[bracket::RoomId(TextOf(tournament["i"]), bracket::CurrentRound(tournament), 0)];
    if (final["r"].IsNull()) return;
    // The mark goes into the same commit as the prizes, so a later pass stops at "e" and does not
    // pay again. Each of the two winners gets the full rewards.
    PutNode(tournament, {"e"}, true);
    for (const QString& winner : bracket::Winners(final)) Pay(winner, tournament["r"]);
}

void TournamentDirector::Begin(Value& tournament) {
    if (!tournament["u"].IsNull()) return MakeRound(tournament, bracket::FirstField(tournament, random));
    // Nobody registered, so the tournament ends without rooms or prizes, and "s" becomes 1 as if
    // round 0 had been made.
    PutNode(tournament, {"e"}, true);
    PutNode(tournament, {"s"}, 1);
}

void TournamentDirector::MakeRound(Value& tournament, const QStringList& field) {
    const Instant now = context.clock.UtcNow();
    const int round = bracket::CurrentRound(tournament) + 1;
    for (int table = 0; table < field.size() / seatCount; ++table) {
        const QStringList players = field.sliced(table * seatCount, seatCount);
        const QString roomId = bracket::RoomId(TextOf(tournament["i"]), round, table);
        const ValueMap room = bracket::TableRoom(RulesOf(context.options.title), tournament, players, now);
        context.tree.Put(roots::rooms, roomId, ToStoredForm(room, now));
        PutNode(tournament, {QString::number(round), roomId, "p"},
                ToStoredForm(ValueList(players.begin(), players.end()), now));

        const Notification invite{TextOf(tournament["n"]), "Your table is ready\nطاولتك جاهزة", "invite", roomId};
        for (const QString& player : players) context.pushes.Send(player, invite);
    }
    // "s" is one more than the round, as CurrentRound expects: making round 0 leaves 1 here, which
    // also moves the next deadline on by one round.
    PutNode(tournament, {"s"}, round + 1);
}

void TournamentDirector::JudgeTables(Value& tables, bool timeIsUp) {
    // The loop walks a copy because PutNode changes the tables as it goes.
    const Value reported = tables;
    for (const auto& [roomId, table] : EntriesOf(reported)) {
        if (table["r"].IsNull() && timeIsUp) {
            // A match that ended before its result was kept with it still decides its table.
            const Value room = context.tree.Get(roots::rooms, roomId);
            if (const Value result = ReadTableResult(title, room); !result.IsNull()) {
                PutNode(tables, {roomId, "r"}, result["r"]);
                PutNode(tables, {roomId, "s"}, result["s"]);
                continue;
            }
            // With no result to be read, chance picks the team that goes on, so the next round can
            // still be filled.
            PutNode(tables, {roomId, "r"}, random.Range(0, 2) == 0);
            PutNode(tables, {roomId, "s"}, "0|0");
            // What is left cannot be decoded, which is how the players at the table learn that time is over.
            if (room.IsNull()) continue;
            context.tree.Put(roots::rooms, roomId,
                             ValueMap{{"tor", room["tor"]}, {"t", ToUnixMs(context.clock.UtcNow())}});
        } else if (context.options.title == Project::Hearts && TextOf(table["s"]).count('|') == seatCount - 1) {
            // Three bars mean four totals, one for each seat: "12|30|8|25" gives false, as seat 1
            // leads. The "0|0" of a drawn table has one bar and is not judged here.
            PutNode(tables, {roomId, "r"}, bracket::EvenSeatLeads(TextOf(table["s"])));
        }
    }
}

void TournamentDirector::Pay(const QString& userId, const Value& rewards) {
    const DocumentPath path{collections::users, userId};
    const Value fields = context.documents.Get(path).fields;
    if (fields.IsNull()) return;  // A robot, or an account that has been deleted.
    DocumentWrite prize{DocumentWrite::Kind::Update, path};
    // The server's own write: a winner's own coins or stars at an end of their range keep him from no prize, nor the
    // others from theirs.
    for (const auto& [kind, amount] : EntriesOf(rewards)) {
        // The kind is a dotted path into the user's fields, and the step is worked out from the
        // amount read there, so that read and the write below belong in one commit.
        prize.fields[kind] =
            Value::Increment(CountedStep(IntegerOf(NodeAt(fields, kind.split('.'))), IntegerOf(amount)));
    }
    context.documents.Put(path, ApplyWrite(fields, prize, context.clock.UtcNow()));
}

void TournamentDirector::Drop(Value& tournament) {
    for (const auto& [key, tables] : EntriesOf(tournament)) {
        // Rounds are the entries with integer keys; the others hold the tournament's own settings
        // and have no rooms.
        if (!IntegerKey(key)) continue;
        for (const auto& [roomId, table] : EntriesOf(tables)) context.keeper.Delete(roomId);
    }
    // Emptied only after the loop, which needs the room ids in it. RunDue then sees a change and
    // puts the empty value in the node's place.
    tournament = {};
}

}  // namespace tavlo::server
