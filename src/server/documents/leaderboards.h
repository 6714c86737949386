#pragma once

#include "platform/wire/document.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class BoardStandings;
struct Title;

// "Leaderboards"/year is not stored, but made when somebody asks from who stands on this week's boards and what they
// show of him, which the server keeps as its own housekeeping. A reader pays only for the answer, so making it loads
// nothing, however large the profiles on the boards are.
class Leaderboards {
public:
    Leaderboards(const Title& title, const Clock& clock, const BoardStandings& standings)
        : title(title), clock(clock), standings(standings) {}

    // Null for an id that is no year. "time" is always the present: the menu sets its clock by it.
    Value Read(const QString& year);

private:
    ValueMap Compute(const QString& year) const;
    ValueList Best(const QString& field, const QString& key, const QString& year) const;

    const Title& title;
    const Clock& clock;
    const BoardStandings& standings;
    QString cachedYear;
    Duration cachedUntil{};
    ValueMap cached;
};

}  // namespace tavlo::server
