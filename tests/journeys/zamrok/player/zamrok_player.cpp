/*
 * Turns a rules action into the taps and drags that a person would make, and waits until the table
 * has shown the result. PlayTurn asks the robot for a whole turn and sends each action through
 * Play, which notes the match as it was, has Perform make the gesture and then watches the
 * animation queue. Positions and cards are read from the table's nodes, while turns and legality
 * come from the live match. Waits for the match go through Await, which saves a picture and throws
 * when the limit passes.
 */
#include "journeys/zamrok/player/zamrok_player.h"

#include <QLineF>

#include "app/client.h"
#include "games/zamrok/rules/actions.h"
#include "games/zamrok/rules/arrangements.h"
#include "games/zamrok/rules/robot_turn.h"
#include "games/zamrok/table/zamrok_card.h"
#include "games/zamrok/table/zamrok_graphics.h"
#include "platform/base/utility.h"
#include "screens/table/ui_controller.h"

namespace tavlo::zamrok {
namespace {

constexpr double moveLimit = 10;
// An eliminated player watches the rest of the match.
constexpr double turnLimit = 3600;
// A moved card is at rest, and a dropped one takes taps again.
constexpr double settleTime = 0.25;

// Needs the table screen to be the active scene, since the result is dereferenced unchecked.
UIController& ScreenOf(Player& player) { return *player.Game().scenes.Active<UIController>(); }

double DistanceTo(QPointF point, const Node& card) { return QLineF(point, card.Position()).length(); }

// How far the point is from the nearest of these cards.
double DistanceTo(QPointF point, const std::vector<Node>& cards) {
    // Without cards the distance stays infinite, so a meld with none before it passes the test in
    // AimAt that earlier cards are far enough away.
    double nearest = std::numeric_limits<double>::infinity();
    for (const Node& card : cards) nearest = std::min(nearest, DistanceTo(point, card));
    return nearest;
}

}  // namespace

ZamrokPlayer::ZamrokPlayer(World& world, Player& player)
    : window(player), time(world.time), table(dynamic_cast<ZamrokGraphics&>(*ScreenOf(player).table)) {
    // The table is looked up once and kept by reference, so a player serves only the table that
    // was on screen when it was made. The cast throws std::bad_cast if that table belongs to
    // another game.
    connect(&table.queue, &AnimationQueue::Drifted, this, [this] { ++redraws; });
}

const ZamrokMatch& ZamrokPlayer::Live() const { return table.moves.Live(); }

Seat ZamrokPlayer::OwnSeat() const { return table.context.seats.GetRealIndex(); }

bool ZamrokPlayer::OnTurn() const {
    if (!table.GetAllowed() || Live().RoundOver() || ScreenOf(window).TopPanel() != "HUD") return false;
    // During the vote the player also waits for the shown match to stop animating. Once the voting
    // is over, being allowed to move is enough.
    return Live().VotingFinished() || !table.queue.curAnimMatch()->isAnimating;
}

void ZamrokPlayer::WaitForTurn() {
    Await([this] { return OnTurn(); }, "The turn did not come", turnLimit);
}

bool ZamrokPlayer::SeesEnd() const { return ScreenOf(window).TopPanel() == "End"; }

void ZamrokPlayer::Play(const Action& action) {
    // Live() returns a reference, so the state before the gesture has to be cloned to have
    // something to compare with. The end panel also ends the wait.
    const MatchPtr before = Live().Clone();
    Perform(action);
    Await([&] { return SeesEnd() || *table.queue.curAnimMatch() > *before; }, "The move was not shown", moveLimit);
    time.Wait(settleTime);
}

void ZamrokPlayer::PlayTurn() {
    // The whole turn is chosen from the match as it stands before the first gesture.
    const Turn turn = PlayRobotTurn(Live(), Difficulty::hard, random);
    for (const Action& action : turn.actions) {
        // A robot allows itself a few moves that the table does not, such as adding to a meld before it has opened.
        if (table.context.rooms.context.rules.IsLegal(Live(), action)) {
            Play(action);
            continue;
        }
        // The remaining actions were planned around the refused one, so they are dropped. The
        // penalty robot plans anew from the live match, which already holds the actions played so
        // far.
        const Turn rest = PenaltyRobot(Live(), random);
        for (const Action& plain : rest.actions) Play(plain);
        return;
    }
}

void ZamrokPlayer::PlayMatch() {
    while (true) {
        Await([this] { return OnTurn() || SeesEnd(); }, "The match stalled", turnLimit);
        // Either condition may have ended the wait, so the end is looked for before another turn
        // is tried.
        if (SeesEnd()) return;
        PlayTurn();
    }
}

Cards ZamrokPlayer::Hand() const { return HeldBy(table.pieces.Hand(OwnSeat())); }

Node ZamrokPlayer::CardInHand(CardId card) const {
    for (const Node& held : table.pieces.Hand(OwnSeat()).Children())
        if (IdOf(held) == card && !table.selection.IsSelected(held)) return held;
    throw std::runtime_error("The hand lacks " + GetCardName(card).toStdString());
}

Node ZamrokPlayer::MeldOnTable(Seat owner, int index) const { return table.pieces.MeldRow(owner).Child(index); }

void ZamrokPlayer::Select(const Cards& cards) {
    for (const CardId card : cards) window.Tap(CardInHand(card.AsHeld()));
}

// Searches a grid of points around both end cards of the meld and returns the best one that
// touches this meld and stays clear of those before it.
QPointF ZamrokPlayer::AimAt(Seat owner, int index, bool closest) const {
    const Node target = MeldOnTable(owner, index);
    const std::vector<Node> cards = target.Children();
    std::vector<Node> earlier;
    // Gathers the cards of the melds that come before the target: whole rows for the seats at
    // lower positions, then the owner's row up to the target. For position 2 and index 1 that is
    // rows 0 and 1 and the first meld of row 2. The break leaves only the inner loop, but the
    // owner's position is also the last.
    for (int position = 0; position <= table.context.seats.FixTurn(owner); ++position) {
        for (const Node& meld : table.pieces.MeldRow(table.context.seats.UnFixTurn(position)).Children()) {
            if (meld == target) break;
            std::ranges::copy(meld.Children(), std::back_inserter(earlier));
        }
    }

    // Only places at which the dropped card touches the meld will do.
    constexpr int reach = 140;
    // From -140 to 140 in tens makes 29 values each way, so 841 points are tried around each end
    // card.
    constexpr int step = 10;
    // Keeps the point 6 units inside the target's radius and 6 outside that of earlier cards, so
    // that a small error in the drop does not change which meld gets the card.
    constexpr double margin = 6;
    const Node end = closest ? cards.back() : cards.front();
    const Node otherEnd = closest ? cards.front() : cards.back();
    // Pairs compare by their first part, and false sorts before true, so a point clearly nearer
    // the wanted end beats one that is not, whatever the distances. With 20 to the wanted end and
    // 30 to the other, 26 > 30 is false and the cost is (false, 20). With 5 and 10, 11 > 10 is
    // true, and (true, 5) loses.
    const auto cost = [&](QPointF point) {
        return std::pair(DistanceTo(point, end) + margin > DistanceTo(point, otherEnd), DistanceTo(point, end));
    };
    std::optional<QPointF> best;
    // The other end is tried too, since the wanted one may be covered by earlier melds.
    for (const Node& card : {end, otherEnd}) {
        for (int x = -reach; x <= reach; x += step) {
            for (int y = -reach; y <= reach; y += step) {
                const QPointF point = card.Position() + QPointF(x, y);
                const bool hits = DistanceTo(point, card) < ZamrokCard::meldRadius - margin &&
                                  DistanceTo(point, earlier) > ZamrokCard::meldRadius + margin;
                if (hits && (!best || cost(point) < cost(*best))) best = point;
            }
        }
    }
    if (!best) throw std::runtime_error("A meld is out of reach");
    return *best;
}

// Only makes the gesture and returns; waiting for the table is left to Play.
void ZamrokPlayer::Perform(const Action& action) {
    const zamrok::Move move = Decode(action);
    switch (move.kind) {
        case ActionKind::redealVote: return window.Tap(move.hak ? "bidding/1" : "bidding/0");
        case ActionKind::drawDeck: return window.Tap("GRAPHICS/deck");
        case ActionKind::drawDiscard: return window.Tap(move.fifty ? "GRAPHICS/fifty" : "GRAPHICS/discard");
        case ActionKind::meld: return Lay(move.cards);
        case ActionKind::removeMeld: return window.Tap(MeldOnTable(OwnSeat(), move.meldIndex));
        case ActionKind::removeFromMeld: return window.Tap(MeldOnTable(move.owner, move.meldIndex));
        case ActionKind::addToMeld:
            return window.Drag(CardInHand(move.card), AimAt(move.owner, move.meldIndex, move.closest));
        case ActionKind::discard: return window.Drag(CardInHand(move.card), table.pieces.discard.Position());
        case ActionKind::deal: throw std::logic_error("Nobody deals by hand");
    }
}

// Taps the cards, then picks the option that gives this meld. The option's number is its place in
// GetCandidates, so the buttons must stand in that same order: a match at place 1 taps
// "meldOptions/1".
void ZamrokPlayer::Lay(const Meld& meld) {
    Meld held;
    // A laid joker names the card it stands for, as in "*C9", while the one in the hand does not,
    // so the cards are turned back into their held form before they are looked up.
    std::ranges::transform(meld, std::back_inserter(held), &CardId::AsHeld);
    Select(held);
    const Melds options = GetCandidates(held);
    const auto option = std::ranges::find_if(options, [&](const Meld& laid) { return IsEquivalent(laid, meld); });
    window.Tap(QString("meldOptions/%1").arg(option - options.begin()));
}

void ZamrokPlayer::Await(const std::function<bool()>& condition, const char* what, double limit) {
    if (time.WaitUntil(condition, limit)) return;
    // Saved before the throw, while the screen still shows what went wrong.
    window.SavePicture("failures/zamrok");
    throw std::runtime_error(what);
}

}  // namespace tavlo::zamrok
