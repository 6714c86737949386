/*
 * Builds the Dominoes table from a match, compares what lies on it with a match, and takes the
 * player's press on the boneyard. ResetGraphics clears the table and makes each tile anew, whereas
 * Displays only reads the tiles back from the pieces. Tiles for the hands are made by TileFor,
 * here and in the animations, so that is where the player's own become draggable. A press on the
 * boneyard changes no pieces itself; it hands a draw to the logic controller.
 */
#include "games/dominoes/table/dominoes_graphics.h"

#include <algorithm>

#include "games/dominoes/table/dominoes_scores.h"
#include "games/dominoes/table/dominoes_tile.h"
#include "games/dominoes/table/live_match.h"
#include "platform/base/log.h"
#include "platform/engine/stage.h"
#include "rooms/logic_controller.h"
#include "rooms/seat_map.h"

namespace tavlo::dominoes {
namespace {

constexpr int mostTilesCounted = 10;

}  // namespace

DominoesGraphics::DominoesGraphics(const TableContext& context)
    : GameTable(context, {.graphics = "Tavlo/Games/Dominoes/DominoesTable.qml",
                          .properties = {{"tagged", !context.state.Offline()}},
                          .winDecoration = "Tavlo/Games/Dominoes/WinningTiles.qml"}) {}

void DominoesGraphics::InitializeGraphics() {
    // Both names are matched at run time, so a renamed signal or slot is not caught by the
    // compiler.
    connect(deck.Item(), SIGNAL(clicked()), this, SLOT(OnBoneyardPressed()));
    context.stage.GetTemplates().Instantiate("Tavlo/Games/Dominoes/PassOfferCard.qml", graphics,
                                             {{"offer", QVariant::fromValue(&passTurn)}});
}

void DominoesGraphics::ResetGraphics(const Match& clone, bool forceClear) {
    const DominoesMatch& match = AsDominoes(clone);
    ClearGraphics(false, forceClear);
    for (const Seat seat : allSeats)
        for (const Tile tile : match.tiles[seat]) TileFor(seat, tile).SetParent(HandOf(seat));
    // Made from left to right, since the board reads the order of the line from its children; they
    // lie at the centre until the call below lays them out.
    for (const Tile tile : match.middles) MakeTile(context.stage.GetTemplates(), board.middles, tile, true);
    board.OnChildrenUpdated();
    deck.Trigger("returnIm");
    ShowBoneyard(match);
}

void DominoesGraphics::ClearGraphics(bool anim, bool) {
    for (const Node& hand : graphics.Find("tiles").Children()) DestroyPieces(hand, anim);
    DestroyPieces(board.middles, anim);
    scoreboard.Close();
    deck.Set("counted", false);
    HidePassMarkers(anim);
    passTurn.Hide();
}

// The player's time may run out in mid-drag, and a pass may be cut short by the next state.
void DominoesGraphics::ClearTurnGraphics() {
    drag.RemoveGuide();
    HidePassMarkers(true);
}

// In any order: a hand is sorted only as it is laid out, and a guide is no tile of the line.
bool DominoesGraphics::Displays(const Match& clone) const {
    const DominoesMatch& match = AsDominoes(clone);
    if (const Tiles cast = TilesIn(board.middles); !std::ranges::is_permutation(cast, match.middles)) {
        TAVLO_LOG("ResetGraphics") << "middles are not the same\nmiddles: " << JoinCodes(match.middles)
                                   << "\ncast: " << JoinCodes(cast);
        return false;
    }
    for (const Seat seat : allSeats) {
        // An excluded seat is passed over, whatever lies in its hand.
        if (match.Excluded(seat) || std::ranges::is_permutation(TilesIn(HandOf(seat)), match.tiles[seat])) continue;
        TAVLO_LOG("ResetGraphics") << "players[" << seat.Index() << "] tiles are not the same";
        return false;
    }
    return true;
}

// Only the deal is worth waiting for: a move would cut it short, and leave the hands half dealt.
bool DominoesGraphics::GetAllowed() const {
    if (!GameTable::GetAllowed()) return false;
    const ShownMatch shown = queue.curAnimMatch();
    return !shown->RoundOver() && !(shown->isAnimating && AsDominoes(*shown).action == Event::Deal);
}

ScoreFormat DominoesGraphics::GetScoreFormat(const Match* live) const {
    return live ? ScoreFormatOf(AsDominoes(*live)) : ScoreFormat();
}

ScoreSheet DominoesGraphics::GetScoreSheet(const Match& shown) const { return ScoreSheetOf(AsDominoes(shown)); }

MatchOutcome DominoesGraphics::GetOutcome(const Match& finished) const { return OutcomeOf(AsDominoes(finished)); }

void DominoesGraphics::OnBoneyardPressed() {
    if (!GetAllowed()) return;
    const auto match = LiveMatch(context);
    // A draw is sent only when no tile in hand fits the line, judged by the live match rather than
    // the one on show.
    if (!CanPlay(match->middles, match->tiles[match->turn])) context.logic.CheckEndOfRound(DrawTile());
}

Node DominoesGraphics::TileFor(Seat seat, Tile tile) {
    // Only tiles of this seat are made face up and can be dragged.
    const bool mine = seat == context.seats.GetGraphicalIndex();
    DominoesTile& made = MakeTile(context.stage.GetTemplates(), graphics, tile, mine);
    if (mine) drag.Enable(made);
    return Node(&made);
}

void DominoesGraphics::ShowBoneyard(const DominoesMatch& match) {
    // Only a two-player match shows its deck; otherwise the size is 0. With 14 tiles left
    // `counted` is false, and it turns true once 10 are left.
    const int size = match.players == PlayerCode::Two ? static_cast<int>(match.deck.size()) : 0;
    deck.Set("size", size);
    deck.Set("counted", size <= mostTilesCounted);
}

void DominoesGraphics::HidePassMarkers(bool anim) {
    passes.Set("lingers", anim);
    passes.Set("position", -1);
}

}  // namespace tavlo::dominoes
