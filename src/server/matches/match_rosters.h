#pragma once

#include <vector>

#include "platform/base/value.h"
#include "platform/wire/document.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Configuration;
class Documents;
class Tree;
struct Title;

// The server counts each finished match itself, but the finishing write empties the seats. So it notes who holds each
// seat while a match runs, and in the commit of the write that ends it reads the match as the title's rules do: each
// player's statistics, stars and "playedWith", a tournament table's result, and which humans each member who saw the
// end may rate.
class MatchRosters {
public:
    MatchRosters(const Clock& clock, Tree& tree, const Title& title, Documents& documents,
                 const Configuration& configuration)
        : clock(clock), tree(tree), title(title), documents(documents), configuration(configuration) {}

    // For use inside the change of the GroupCommit that writes the room.
    void OnRoomWritten(const QString& roomId, const Value& before, const Value& after);
    // The "Users" documents that counting the match which a write of the running room ends would load: those of each
    // seat's last human holder, leavers included, and of each who went while holding a seat that was then freed for
    // another. So that its writer pays for them beforehand.
    std::vector<DocumentPath> Counted(const QString& roomId, const Value& before) const;

    bool MayRate(const QString& raterId, const QString& targetId) const;
    void SpendRating(const QString& raterId, const QString& targetId);

private:
    void Count(const Value& room, const Value& roster);
    void OfferRatings(const Value& room, const Value& roster);
    void DecideTable(const QString& roomId, const Value& room);

    const Clock& clock;
    Tree& tree;
    const Title& title;
    Documents& documents;
    const Configuration& configuration;
};

}  // namespace tavlo::server
