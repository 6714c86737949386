#pragma once

#include <map>
#include <set>

#include "platform/wire/document.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Documents;
struct Title;

// "Leaderboards"/year is not stored, but made from the indexes of "Users" when somebody asks. A reader pays only for
// the answer, so making it may load next to nothing, however large the profiles on the boards are: what a board shows
// of a player is read from his profile once, as he first comes onto one, and then taken from each commit of it.
class Leaderboards {
public:
    Leaderboards(const Title& title, const Clock& clock, Documents& documents);

    // Null for an id that is no year. "time" is always the present: the menu sets its clock by it.
    Value Read(const QString& year);

private:
    ValueMap Compute(const QString& year);
    ValueList Best(const QString& field, const QString& key, const QString& year);
    const Value& Shown(const QString& userId);
    // The fields of a profile that the boards show, for any year.
    Value ShownOf(const Value& fields) const;
    void OnCommitted(const DocumentPath& path, const Value& fields);

    const Title& title;
    const Clock& clock;
    Documents& documents;
    QString cachedYear;
    Duration cachedUntil{};
    ValueMap cached;
    // Of the players on the boards lately. Those on none of them are let go once there are many.
    std::map<QString, Value> shown;
    std::set<QString> onBoards;
};

}  // namespace tavlo::server
