#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/wire/document.h"
#include "server/store/store.h"

namespace tavlo::server {

class Documents;
struct Title;

// Who stands on each of this week's boards, and what the boards show of each of them. It is the server's own
// housekeeping: it reads a player's profile when he comes onto a board at the start, as a week turns, or as a commit of
// somebody else's profile lets him up, and otherwise takes it from the commits of his own. So a reader of the boards
// finds everything here, and his request loads nothing.
class BoardStandings {
public:
    // A board's index and its key: "" for those of all time, the year and week for the weekly ones.
    using Board = std::pair<QString, QString>;

    BoardStandings(const Title& title, Store& store, Documents& documents);

    // Sets the boards up for the week of `now`, where they stand for another.
    void KeepUp(Instant now);

    // The week that the boards stand for.
    const QString& Week() const { return week; }
    // Best first; empty for a board that nobody stands on.
    const std::vector<IndexEntry>& Best(const Board& board) const;
    // What the boards show of a player who stands on one: his handle, avatar, stars, trophies and weekly maps.
    const Value& Shown(const QString& userId) const;

private:
    std::vector<IndexEntry> Scan(const Board& board);
    std::vector<QString> YearsOf(const QString& index);
    // Whether the entry is one of this week's boards.
    bool IsCurrent(const IndexEntry& entry) const;
    void Place(std::vector<IndexEntry>& best, const Board& board, const QString& userId,
               const std::set<IndexEntry>& entries);
    // Only what the boards show, so that many can be kept.
    Value ShownOf(const Value& fields) const;
    // Of each player on a board who is not known yet: from the commit where it is his, else from his profile.
    void ReadThoseMissing(const QString& committedId, const Value& committed);
    void LetGo();
    void OnCommitted(const DocumentPath& path, const Value& fields);

    const Title& title;
    Store& store;
    Documents& documents;
    QString week;
    std::map<Board, std::vector<IndexEntry>> boards;
    // Of those on the boards, and of those who were lately: one who comes back needs no reading.
    std::map<QString, Value> shown;
};

}  // namespace tavlo::server
