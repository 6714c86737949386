#pragma once

#include <QObject>

#include "games/harness/trick_fixtures.h"
#include "journeys/harness/world.h"

namespace tavlo {

class GraphicsController;

// Plays Whist or Hearts by taps, choosing as a robot would. It fails the test whenever its table has to be redrawn.
class TrickPlayer : public QObject {
public:
    TrickPlayer(World& world, Player& player);

    // From the menu to a table with robots. `firstDeal` gives the four hands, as OrderOf reads them.
    void PlayRobots(const QString& firstDeal = {});

    GraphicsController& Table() const;
    const TrickMatch& Live() const;
    Seat OwnSeat() const;
    // The ids in a container of the table, such as "cards/0", in order.
    Cards CardsAt(const QString& path) const;
    // The cards of the own hand for which that property holds.
    Cards Marked(const char* property) const;

    // The table is waiting for this player.
    bool OnTurn() const;
    void WaitForTurn();
    // Taps each of these cards, as CardsOf reads them.
    void TapCards(const QString& cards);
    void TakeTurn();
    bool SeesTheEnd() const { return window.Sees("End/ribbon"); }
    // Plays until the condition holds, which is asked in every frame.
    void PlayUntil(const std::function<bool()>& done);

    Player& window;
    QStringList sounds;

private:
    void TapCard(Card card);
    void TapBid(qint64 payload);

    World& world;
};

// All of them play until each sees the end panel.
void PlayToTheEnd(World& world, const std::vector<TrickPlayer*>& players);

// The first hosts an online match with its own settings and the others sit down in turn. Robots get the seats left.
void SeatOnline(World& world, const std::vector<TrickPlayer*>& players);

}  // namespace tavlo
