#pragma once

#include "core/match.h"
#include "games/dominoes/rules/actions.h"
#include "games/dominoes/rules/settings.h"

namespace tavlo::dominoes {

// What the last action turned out to be.
enum class Event { None, Deal, Play, DrawTile, Pass, PassTurn };

// `firstTurn` is none when the best double opens the hand: in a match's first hand, and after a blocked line.
class DominoesMatch final : public Match {
public:
    explicit DominoesMatch(const Value& node);

    Seat ActualTurn() const override;
    MatchPtr Clone() const override;
    bool Excluded(Seat seat) const override;
    void UpdateWithAction(const Action& next) override;
    bool Over(bool addSummary) const override;
    bool RoundOver() const override;
    Seat PrevTurn() const override;
    qint64 CreateSummary() const override;
    QString ActionName() const override;
    QString UpdateText() const override;

    int playerCount() const { return PlayersOf(players); }
    bool HasTeams() const { return players == PlayerCode::Four; }
    // Nobody can lay a tile, and none is left to draw.
    bool IsMatchDeadlocked() const;
    // This hand's points: all 0 but the winner's.
    PerSeat<int> GetScores() const;

    PlayerCode players = PlayerCode::Two;
    int maxScore = 0;
    int handLimit = 0;  // 0 for none
    int blankScore = 0;
    PerSeat<Tiles> tiles{};
    Tiles middles;  // the line, from left to right
    Tiles deck;     // the boneyard; a draw takes its first tile
    Event action = Event::None;
    Move update{Tile(0), End::Left};  // the tile last played and its end, or the tile last drawn

private:
    void ReadSettings(const Value& node);
    void AddToScores(const HandSummary& summary);

    void Deal(const Tiles& order);
    void Lay(Move move);
    void DrawOrPass();

    bool IsDealt() const;
    Seat NextInPlay(Seat from, int direction) const;
    Seat GetFirstTurn() const;
};

// Throws for a match of another game.
inline const DominoesMatch& AsDominoes(const Match& match) { return dynamic_cast<const DominoesMatch&>(match); }

}  // namespace tavlo::dominoes
