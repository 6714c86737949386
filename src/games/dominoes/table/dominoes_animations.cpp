/*
 * Shows one recorded action of a match at a time, as coroutines over the table's pieces.
 * AnimateAction picks the step by match.action; a deal or a pass is awaited to its end, while a
 * draw or a play returns without waiting for any movement. The steps read a match that already
 * holds the result of the action, so the seat that acted is worked out back from the turn. A deal
 * clears the table and builds the hands anew, whereas a play needs its tile to lie in a hand
 * already.
 */
#include <stdexcept>

#include "games/common/dealing.h"
#include "games/dominoes/rules/dominoes_match.h"
#include "games/dominoes/table/dominoes_graphics.h"
#include "games/dominoes/table/dominoes_tile.h"
#include "rooms/seat_map.h"
#include "ui/audio/audio_manager.h"

// How DominoesGraphics shows each action.
namespace tavlo::dominoes {
namespace {

constexpr double dealDelay = 3;
constexpr double passTime = 1;
constexpr double moveDelay = 0.75;

constexpr double toCentreTime = 0.4;
constexpr double toCornerTime = 0.5;
constexpr double scoresTime = 3;
constexpr double pauseAfterScores = 0.5;

constexpr int setSize = 28;
constexpr double dealtScale = 0.5;

}  // namespace

Routine DominoesGraphics::AnimateAction(ShownMatch clone) {
    const DominoesMatch& match = AsDominoes(*clone);
    switch (match.action) {
        case Event::Deal: co_await AnimateDeal(match); break;
        case Event::Pass: co_await AnimatePass(match.PrevTurn()); break;
        // The opening went to the partner, so the seat that gave it up is the partner of the one
        // now on turn.
        case Event::PassTurn: co_await AnimatePass(match.turn.Partner()); break;
        case Event::DrawTile: AnimateDraw(match); break;
        case Event::Play: AnimatePlay(match); break;
        case Event::None: break;
    }
}

double DominoesGraphics::GetDelay(const QString& act) const {
    if (act == "deal") return dealDelay;
    return act == "pass" || act == "passTurn" ? passTime : moveDelay;
}

Routine DominoesGraphics::RoundEndAnimation() {
    co_await scoreboard.ShowFor(scoresTime, true);
    co_await WaitSeconds(pauseAfterScores);
}

// The match is taken by value: the copy lives in the coroutine's frame through every wait, and
// `make` holds it by reference.
Routine DominoesGraphics::AnimateDeal(DominoesMatch match) {
    ClearGraphics(false, false);
    deck.Set("size", setSize);
    deck.Trigger("toCenter");
    co_await WaitSeconds(toCentreTime);

    Dealing dealing;
    dealing.sound = "DrawDominoes";
    for (const Seat seat : allSeats) {
        dealing.hands[seat] = HandOf(seat);
        dealing.counts[seat] = static_cast<int>(match.tiles[seat].size());
    }
    dealing.make = [this, &match](Seat seat, int index) {
        const Node tile = TileFor(seat, match.tiles[seat][index]);
        tile.SetLocalScale(dealtScale);
        return tile;
    };
    co_await Deal(&context, dealing);

    ShowBoneyard(match);
    // With nothing left over the deck is not moved, and the wait is skipped.
    if (!match.deck.empty()) {
        deck.Trigger("toCorner");
        co_await WaitSeconds(toCornerTime);
    }
    board.middles.SetLocalScale(1);
    passTurn.Show();
}

Routine DominoesGraphics::AnimatePass(Seat seat) {
    passes.Set("position", context.seats.FixTurn(seat));
    co_await WaitSeconds(passTime);
    HidePassMarkers(true);
}

void DominoesGraphics::AnimateDraw(const DominoesMatch& match) {
    context.audio.PlaySound("DrawDominoes");
    ShowBoneyard(match);
    const Node tile = TileFor(match.turn, match.update.tile);
    tile.SetPosition(deck.Position());
    tile.SetParent(HandOf(match.turn));
}

void DominoesGraphics::AnimatePlay(const DominoesMatch& match) {
    const Seat seat = match.PrevTurn();
    // SetShape named the tile after its code, which is how it is found here.
    const Node tile = HandOf(seat).Find(QString::number(match.update.tile.Code()));
    if (!tile) {
        throw std::runtime_error(QString("DISCARD IS NULL p=%1 w=%2 idx=%3 update=%4")
                                     .arg(seat.Index())
                                     .arg(context.seats.FixTurn(seat))
                                     .arg(context.seats.GetGraphicalIndex().Index())
                                     .arg(match.UpdateText())
                                     .toStdString());
    }
    // A tile from another seat was made face down, so it is turned up before it joins the line.
    tile.Component<DominoesTile>()->SetShape(match.update.tile, true);
    board.Add(tile, match.update.end);
    context.audio.PlaySound("PlaceDominoes", false, true);
}

}  // namespace tavlo::dominoes
