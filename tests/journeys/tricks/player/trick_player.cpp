/*
 * Turns the choices of a robot into taps on a window, so that whole matches run through the same
 * controls a person uses. TakeTurns is the core: it waits until one of its players is on turn,
 * lets that one make a single move, and repeats until its condition holds. Waits run on the
 * world's clock and throw when their limit passes, which ends the test. Table and what builds on
 * it need the game scene to be active, so PlayRobots or SeatOnline comes first.
 */
#include "journeys/tricks/player/trick_player.h"

#include "app/client.h"
#include "core/game_rules.h"
#include "games/common/cards/table_cards.h"
#include "games/hearts/rules/pass.h"
#include "games/whist/rules/calls.h"
#include "screens/table/ui_controller.h"
#include "table/graphics_controller.h"

namespace tavlo {

namespace {

constexpr double longestMatch = 3600;

// Throws where an ASSERT would leave just the current function: the exception passes through all
// the helpers, and the caller cannot go on with a table that never got ready.
void Await(World& world, const std::function<bool()>& condition, double limit, const char* what) {
    if (!world.time.WaitUntil(condition, limit)) throw std::runtime_error(std::string("Waited in vain for ") + what);
}

void TakeTurns(World& world, const std::vector<TrickPlayer*>& players, const std::function<bool()>& done) {
    const auto next = [&] { return std::ranges::find_if(players, &TrickPlayer::OnTurn); };
    const auto deadline = world.time.clock.UtcNow() + Seconds(longestMatch);
    while (world.time.clock.UtcNow() < deadline) {
        Await(
            world, [&] { return done() || next() != players.end(); }, VirtualTime::defaultLimit, "a turn");
        // The condition goes before a turn, so no move is made past it. If it is false, the wait
        // ended because somebody is on turn, and next() can be dereferenced.
        if (done()) return;
        (*next())->TakeTurn();
    }
    throw std::runtime_error("The match does not end");
}

}  // namespace

TrickPlayer::TrickPlayer(World& world, Player& player) : window(player), world(world) {
    connect(&player.Game().audio, &AudioManager::SoundStarted, this, [this](const QString& name) { sounds << name; });
    // A new scene brings a new table with its own queue, so the check is connected again at each
    // load. Scenes without a table are skipped.
    connect(&player.Game().scenes, &Scenes::Loaded, this, [this] {
        if (!window.Game().scenes.Active<UIController>()) return;
        connect(&Table().queue, &AnimationQueue::Drifted, this, [] { ADD_FAILURE() << "The table had to be redrawn"; });
    });
}

void TrickPlayer::PlayRobots(const QString& firstDeal) {
    TableState& state = window.Game().rooms.state;
    // Connected before the table is, so that it never hears of the shuffled deal.
    const auto stackDeck = [&] { state.OnMatchChanged({{"0/0", EncodeDeal(harness::OrderOf(firstDeal)).ToValue()}}); };
    // Answers a single update. A lasting connection would write the first deal again on later
    // ones. The lambda refers to firstDeal, so that update must come before this method returns.
    if (!firstDeal.isEmpty()) connect(&state, &TableState::MatchUpdated, this, stackDeck, Qt::SingleShotConnection);
    window.Tap("Main/Single");
    window.Tap("Single/start");
    window.WaitForScene("Game");
}

GraphicsController& TrickPlayer::Table() const { return *window.Game().scenes.Active<UIController>()->table; }

const TrickMatch& TrickPlayer::Live() const { return dynamic_cast<TrickMatch&>(*window.Game().rooms.state.match); }

Seat TrickPlayer::OwnSeat() const { return window.Game().rooms.seats.GetRealIndex(); }

Cards TrickPlayer::CardsAt(const QString& path) const {
    Cards cards;
    for (const int id : IdsIn(window.Find("GRAPHICS").Find(path))) cards.emplace_back(id);
    return cards;
}

// Qt gives an invalid value for an unknown property, which reads as false, so a misspelt name
// yields an empty list and no error.
Cards TrickPlayer::Marked(const char* property) const {
    Cards cards;
    for (CardItem* card : CardsIn(window.Find("GRAPHICS").Find("cards/0"))) {
        if (card->property(property).toBool()) cards.emplace_back(card->id());
    }
    return cards;
}

bool TrickPlayer::OnTurn() const {
    return Table().GetAllowed() && !Table().queue.curAnimMatch()->isAnimating && !Live().inactivePlayers[OwnSeat()];
}

void TrickPlayer::WaitForTurn() {
    Await(
        world, [this] { return OnTurn(); }, VirtualTime::defaultLimit, "a turn");
}

void TrickPlayer::TapCard(Card card) { window.Tap(window.Find("GRAPHICS").Find(QString("cards/0/%1").arg(card.Id()))); }

void TrickPlayer::TapCards(const QString& cards) {
    for (const Card card : harness::CardsOf(cards)) TapCard(card);
}

void TrickPlayer::TakeTurn() {
    // The hash tells when the move has reached the match. Returning earlier could find the same
    // turn still open and tap the move twice.
    const int before = Live().GetHashCode();
    Random unused(0);
    const Action action = RulesOf(world.title.project()).RobotTurn(Live(), {}, unused).actions.front();
    if (Live().BiddingOver())
        TapCard(CardInBits(TrickPayloadOf(action)));
    else
        TapBid(TrickPayloadOf(action));
    Await(
        world, [&] { return Live().GetHashCode() != before; }, 2, "the move to be written");
}

// Needs a hand with no card raised, since a tap on a raised card lowers it. In Whist a wanted call
// without a visible button becomes a pass, and a call that asks for confirmation is tapped again.
void TrickPlayer::TapBid(qint64 payload) {
    if (world.title.project() == Project::Hearts) {
        for (const Card card : hearts::DecompressDees(payload).cards) TapCard(card);
        return window.Tap("meldOptions/confirm");
    }
    const auto button = [](int call) { return QString("bidding/%1").arg(call); };
    const int wanted = whist::CallInBits(payload);
    const QString call = button(window.Sees(button(wanted)) ? wanted : whist::pass);
    window.Tap(call);
    if (window.Sees("verify")) window.Tap(call);
}

void TrickPlayer::PlayUntil(const std::function<bool()>& done) { TakeTurns(world, {this}, done); }

void PlayToTheEnd(World& world, const std::vector<TrickPlayer*>& players) {
    TakeTurns(world, players, [&] { return std::ranges::all_of(players, &TrickPlayer::SeesTheEnd); });
}

void SeatOnline(World& world, const std::vector<TrickPlayer*>& players) {
    world.time.Wait(2);
    for (TrickPlayer* player : players) player->window.Game().rooms.presence.AttachPresenceCheck();
    world.time.Wait(1);

    RoomController& host = players.front()->window.Game().rooms;
    // Goes in seat order, so the host's room exists before others join it. With two players, seats
    // 0 and 1 are theirs and robots get 2 and 3.
    for (const Seat seat : allSeats) {
        if (seat.Index() >= std::ssize(players)) {
            host.management.UpdateSeat(seat, robotSeat);
        } else {
            Player& player = players[seat.Index()]->window;
            RoomJoiner& joiner = player.Game().rooms.joiner;
            if (seat == allSeats.front())
                joiner.CreateRoom(false, {}, {});
            else
                joiner.JoinRoom(host.state.room->id, seat, host.state.room);
            player.WaitForScene("Game");
        }
        world.time.Wait(0.5);
    }
}

}  // namespace tavlo
