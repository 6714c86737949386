#pragma once

#include "games/zamrok/rules/zamrok_match.h"
#include "journeys/harness/world.h"

namespace tavlo::zamrok {

class ZamrokGraphics;

// Plays Zamrok in a player's window, by taps and drags alone, offline or online. Make it once the table is shown.
// Whatever does not happen as it should throws.
class ZamrokPlayer : public QObject {
public:
    ZamrokPlayer(World& world, Player& player);

    const ZamrokMatch& Live() const;
    Seat OwnSeat() const;
    // The table has caught up with the player's turn, and takes their move.
    bool OnTurn() const;
    void WaitForTurn();
    bool SeesEnd() const;
    // How often the table did not hold what it should have, and was drawn afresh.
    int Redraws() const { return redraws; }

    // Makes the gestures for one action, and waits until the table shows it.
    void Play(const Action& action);
    // Votes, or plays the rest of the turn, as the best robot would.
    void PlayTurn();
    // Until the end panel opens. Nobody else is played for: take turns with OnTurn and PlayTurn where there are
    // several.
    void PlayMatch();

    // The own hand, from left to right.
    Cards Hand() const;
    Node CardInHand(CardId card) const;
    Node MeldOnTable(Seat owner, int index) const;
    void Select(const Cards& cards);
    // Where a card must be dropped for this meld, rather than an earlier one, to get it: at that end, if it can be.
    QPointF AimAt(Seat owner, int index, bool closest) const;

    Player& window;

private:
    void Perform(const Action& action);
    void Lay(const Meld& meld);
    void Await(const std::function<bool()>& condition, const char* what, double limit);

    VirtualTime& time;
    ZamrokGraphics& table;
    Random random{1};
    int redraws = 0;
};

}  // namespace tavlo::zamrok
