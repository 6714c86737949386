// A room node as another player may have written it: the first byte names the game, the rest is the node in CBOR.
// The listener refuses a node that does not decode, by any exception; a node that does must then bear whatever a
// table asks of it. A question may still be refused by an exception, but nothing may crash, hang or leak.
#include "common/games.h"
#include "core/game_rules.h"
#include "core/match.h"
#include "fuzz/fuzz_entry.h"
#include "games/titles/titles.h"
#include "platform/base/random.h"
#include "platform/wire/cbor.h"
#include "rooms/room.h"

namespace tavlo::fuzz {
namespace {

void AskAtTheEnd(const GameRules& rules, const Match& match, Random& random) {
    match.CreateSummary();
    match.Over(true);
    rules.StartRound(match, random);
}

void AskAsATable(const GameRules& rules, const Room& room, const Match& match, Random& random) {
    for (const UserPtr& user : room.users) room.HasPermission(user->id);
    room.ClearedByFinish();
    match.ToString();
    match.ActualTurn();
    match.Over(false);
    rules.GetRealTurn(match);
    rules.IsSaimah(match);
    for (const Seat seat : allSeats) {
        match.Excluded(seat);
        rules.HasWon(seat, match);
        rules.GetReceivedPoints(seat, 0, match);
    }
    if (match.RoundOver()) return AskAtTheEnd(rules, match, random);
    const Turn turn = rules.RobotTurn(match, {.diff = 2, .penalty = random.Range(0, 2) == 0}, random);
    for (const Action& action : turn.actions) rules.IsLegal(match, action);
    if (turn.after->RoundOver()) AskAtTheEnd(rules, *turn.after, random);
}

}  // namespace
}  // namespace tavlo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavlo;
    if (size == 0) return 0;
    const GameRules& rules = RulesOf(tools::allGames[data[0] % tools::allGames.size()]);
    Random random(size);
    try {
        const Value node = FromCbor(fuzz::BytesOf(data + 1, size - 1));
        const Room room(QStringLiteral("room"), node.AsMap(), Instant());
        const MatchPtr match = rules.CreateMatch(node);
        fuzz::AskAsATable(rules, room, *match, random);
    } catch (const std::exception&) {
    }
    return 0;
}
