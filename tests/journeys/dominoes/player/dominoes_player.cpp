/*
 * Plays Dominoes through the client's screen while choosing moves from the match state itself.
 * PlayUntil finds a player who may move and calls TakeTurn, which asks MoveAt for a legal move and
 * hands it to Play, or presses the deck. Play drags from TileInHand to PlaceOf and then watches
 * Live for a change. Table dereferences the active UIController, so it and whatever reads it can
 * be used only while the table's scene is up.
 */
#include "journeys/dominoes/player/dominoes_player.h"

#include <gtest/gtest.h>

#include "app/client.h"
#include "games/dominoes/rules/turns.h"
#include "screens/table/ui_controller.h"
#include "table/graphics_controller.h"

namespace tavlo::dominoes {
namespace {

constexpr double settleTime = 0.6;
constexpr double longestWait = 120;
constexpr int mostTurns = 400;

}  // namespace

DominoesPlayer::DominoesPlayer(World& world, const PlayerSetup& setup) : player(world.Join(setup)), time(world.time) {
    // The queue is reached through the scene's controller, so it can be connected only once the
    // scene has loaded, and again on each later load.
    connect(&player.Game().scenes, &Scenes::Loaded, this, [this](const QString& scene) {
        if (scene != "Game") return;
        connect(&Table().queue, &AnimationQueue::Drifted, this, [] { ADD_FAILURE() << "The table had to be redrawn"; });
    });
}

GraphicsController& DominoesPlayer::Table() const { return *player.Game().scenes.Active<UIController>()->table; }

const DominoesMatch& DominoesPlayer::Live() const { return AsDominoes(*player.Game().rooms.state.match); }

const DominoesMatch* DominoesPlayer::Shown() const {
    return static_cast<const DominoesMatch*>(Table().queue.curAnimMatch().get());
}

const Tiles& DominoesPlayer::Hand() const { return Live().tiles[player.Game().rooms.seats.GetGraphicalIndex()]; }

bool DominoesPlayer::CanMove() const { return Table().GetAllowed(); }

bool DominoesPlayer::SeesEnd() const { return Table().context.host.TopPanel() == "End"; }

Node DominoesPlayer::TileInHand(Tile tile) const {
    return player.Find(QString("GRAPHICS/tiles/0/%1").arg(tile.Code()));
}

std::vector<Node> DominoesPlayer::Line() const { return player.Find("GRAPHICS/middles").Children(); }

Node DominoesPlayer::Guide() const {
    for (const Node& tile : Line())
        if (tile.Tag() == "guide") return tile;
    return {};
}

QPointF DominoesPlayer::PlaceOf(End end) const {
    // Enough to tell the two ends of a single tile apart, and to keep to the end's own half of the screen.
    const double aside = end == End::Left ? -20 : 20;
    const std::vector<Node> line = Line();
    if (line.empty()) return {aside, 0};
    // For the left end, a tile at x -100 gives min(-120, -20) = -120, and one at 50 gives min(30,
    // -20) = -20.
    const QPointF tile = (end == End::Left ? line.front() : line.back()).Position();
    // A line that has wound round may have brought an end into the other half; it is reached from the middle.
    const double x = end == End::Left ? std::min(tile.x() + aside, aside) : std::max(tile.x() + aside, aside);
    return {x, tile.y()};
}

std::optional<Move> DominoesPlayer::MoveAt(End end) const {
    for (const Tile tile : Hand())
        if (CanLay(Live(), {tile, end})) return Move{tile, end};
    return std::nullopt;
}

void DominoesPlayer::Play(Move move) {
    time.Wait(settleTime);
    // Taken after the wait, so that a change still arriving in that time is not mistaken for this
    // move.
    const int before = Live().GetHashCode();
    player.Drag(TileInHand(move.tile), PlaceOf(move.end));
    if (!time.WaitUntil([&] { return Live().GetHashCode() != before; }, 2))
        throw std::runtime_error("The line did not take tile " + std::to_string(move.tile.Code()));
}

void DominoesPlayer::TakeTurn() {
    // A tile that fits both ends goes to the right.
    for (const End end : {End::Right, End::Left})
        if (const std::optional<Move> move = MoveAt(end)) return Play(*move);
    player.Tap("GRAPHICS/deck");
}

bool PlayUntil(World& world, const std::vector<DominoesPlayer*>& players, const std::function<bool()>& done) {
    const auto onTurn = [&] { return std::ranges::find_if(players, &DominoesPlayer::CanMove); };
    // Each TakeTurn counts, so pressing the deck uses up one of mostTurns as well.
    for (int turn = 0; turn < mostTurns; ++turn) {
        if (!world.time.WaitUntil([&] { return done() || onTurn() != players.end(); }, longestWait)) return false;
        if (done()) return true;
        (*onTurn())->TakeTurn();
    }
    return false;
}

}  // namespace tavlo::dominoes
