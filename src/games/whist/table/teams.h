#pragma once

#include <span>

#include "core/texts/text.h"
#include "games/common/tricks/counters.h"

namespace tavlo {
class SeatMap;
}

namespace tavlo::whist {

class WhistMatch;

// How the two teams stand, the viewer's first: their totals, their tricks, and the contract that they play for.
class Teams : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(tavlo::Counters* totals READ Totals CONSTANT)
    Q_PROPERTY(tavlo::Counters* tricks READ Tricks CONSTANT)
    Q_PROPERTY(tavlo::Text contract MEMBER contract NOTIFY contractChanged)
    Q_PROPERTY(int trump MEMBER trump NOTIFY contractChanged)

public:
    Teams(const SeatMap& seats, Clock& clock);

    Counters* Totals() { return &totals; }
    Counters* Tricks() { return &tricks; }

    void ShowTotals(const WhistMatch& match);
    void CountTotals(const WhistMatch& match);
    // The tricks and the contract, from the opening lead on.
    void ShowPlay(const WhistMatch& match);
    void HidePlay() { tricks.SetShown(false); }

signals:
    void contractChanged();

private:
    int OurTeam() const;
    QList<int> OursFirst(std::span<const int> byTeam) const;

    const SeatMap& seats;
    Counters totals;
    Counters tricks;
    Text contract;
    int trump = -1;
};

}  // namespace tavlo::whist
