#pragma once

#include "platform/base/value.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Documents;
struct Title;

// "Leaderboards"/year is not stored, but made from the indexes of "Users" when somebody asks.
class Leaderboards {
public:
    Leaderboards(const Title& title, const Clock& clock, Documents& documents)
        : title(title), clock(clock), documents(documents) {}

    // Null for an id that is no year. "time" is always the present: the menu sets its clock by it.
    Value Read(const QString& year);

private:
    ValueMap Compute(const QString& year);
    ValueList Best(const QString& field, const QString& key, const QString& year);

    const Title& title;
    const Clock& clock;
    Documents& documents;
    QString cachedYear;
    Duration cachedUntil{};
    ValueMap cached;
};

}  // namespace tavlo::server
