#include "games/whist/table/teams.h"

#include "games/whist/rules/whist_match.h"
#include "rooms/seat_map.h"

namespace tavlo::whist {

Teams::Teams(const SeatMap& seats, Clock& clock) : seats(seats), totals(clock, teamCount), tricks(clock, teamCount) {}

void Teams::ShowTotals(const WhistMatch& match) { totals.Set(OursFirst(match.scores)); }

void Teams::CountTotals(const WhistMatch& match) { totals.CountTo(OursFirst(match.scores)); }

void Teams::ShowPlay(const WhistMatch& match) {
    if (!match.trump) return;

    // A spectator who follows no seat stands with neither team, whatever side his counters are on.
    const Seat viewer = seats.GetGraphicalIndex();
    const bool ours = viewer.IsValid() && match.declarer.Team() == viewer.Team();
    const Text side = ours ? Text{"US", "نحن"} : Text{"THEM", "هم"};
    contract = Text{"%1 | %2"}.Arg(HighestCall(match.bids), side);
    trump = static_cast<int>(*match.trump);
    emit contractChanged();
    tricks.Set(OursFirst(match.tricks));
    tricks.SetShown(true);
}

// A spectator who follows no seat sides with the first team.
int Teams::OurTeam() const {
    const Seat viewer = seats.GetGraphicalIndex();
    return viewer.IsValid() ? viewer.Team() : 0;
}

QList<int> Teams::OursFirst(std::span<const int> byTeam) const { return {byTeam[OurTeam()], byTeam[1 - OurTeam()]}; }

}  // namespace tavlo::whist
