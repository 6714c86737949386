#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/room_settings.h"
#include "core/seat.h"
#include "core/texts/text.h"
#include "core/user.h"
#include "platform/base/value.h"

namespace tavlo {

class GameRules;
class Match;

// What a seat of a room node holds when it is not a user's id.
inline const QString freeSeat = QStringLiteral("");
inline const QString excludedSeat = QStringLiteral(" ");
inline const QString robotSeat = QStringLiteral("robot");

// The room key "k".
enum class RoomLock { Gathering, Finished, Running };

// The room key "text_chat" counts the other way.
enum class TextChat { None, Phrases, Free };

using UserPtr = std::shared_ptr<const User>;

struct JoinRequest {
    enum class Status { Pending, Rejected, Accepted };

    UserPtr user;
    Status status;
};

// Who holds each seat; null for nobody.
using SeatedUsers = PerSeat<UserPtr>;

// Compares by id; none when the user holds no seat.
Seat SeatOf(const SeatedUsers& seats, const QString& userId);

// One table, decoded from its node.
class Room {
public:
    // Throws when the node cannot be decoded. `now` stands in for the times that it lacks. The room as it stood
    // before this node names those who held a seat there and have gone since.
    Room(QString id, const ValueMap& node, Instant now, const Room* before = nullptr);

    // Whether both the room and the game's match can be decoded.
    static bool IsValid(const GameRules& rules, const QString& id, const Value& node);
    // The room, when both it and the game's match can be decoded; nothing otherwise.
    static std::shared_ptr<const Room> Read(const GameRules& rules, const QString& id, const Value& node, Instant now,
                                            const Room* before = nullptr);

    bool Excluded(const GameRules& rules, Seat seat) const;
    // Whether that user may sit.
    bool HasPermission(const QString& userId) const;
    // Null for somebody who is not in the room.
    UserPtr FindUser(const QString& userId) const;
    // Whoever holds that seat, present or gone; null for a free or excluded seat.
    const UserPtr& Holder(Seat seat) const { return seats[seat] ? seats[seat] : absent[seat]; }
    const JoinRequest* FindRequest(const QString& userId) const;
    bool Running() const { return locked == RoomLock::Running; }
    bool IsTournament() const { return !tournamentId.isEmpty(); }
    // A finished match clears the seats; this holds until somebody sits again.
    bool ClearedByFinish() const;

    QString id;
    QString name;
    QString primaryHost;  // The creator's short id.
    RoomLock locked = RoomLock::Gathering;
    qint64 c = 0;
    qint64 curMatch = 0;
    qint64 s = 0;      // The first hand of the current match.
    qint64 sLast = 0;  // The first hand of the latest match that was dealt.
    Instant t;

    RoomSettings settings;  // As stored. The two below are what they come to.
    bool autoStart = true;
    TextChat textChat = TextChat::Phrases;

    std::vector<UserPtr> users;  // In the order of their ids, which all clients share.
    std::vector<UserPtr> spectators;
    SeatedUsers seats;  // Of the room's users and robots; a seat whose holder has gone reads as null here.
    // Seats whose holder has gone out of the room and is still kept there, for the count of the match. Only his id is
    // known of one who left before this client saw him.
    SeatedUsers absent;
    SeatedUsers reservations;
    int availableSeats = 0;
    std::vector<JoinRequest> joinRequests;

    QString tournamentId;
    Instant creationTime;
    Instant startDeadline = Instant::max();

    ValueMap dict;  // The node itself.
    Value history;  // A stored match's hands; null for a live room.
    // The game's match, as Read decoded it to check the node; null for a room made otherwise.
    std::shared_ptr<const Match> match;

private:
    void ReadMatchStarts();
    void ReadPeople(const Room* before);
    void ReadTournament(Instant now);
};

using RoomPtr = std::shared_ptr<const Room>;

// The value of a seat in a room or a tournament's table, under its flat key ("p/2") or in the list "p".
QString SeatValue(const ValueMap& node, Seat seat);

// Who a seat's value stands for among these users.
UserPtr SeatedUser(const QString& seatValue, const std::vector<UserPtr>& users);

// The profiles of a map from user id to short map, which may be absent.
std::vector<UserPtr> DecodeUsers(const Value& shortMaps);

// "p/2" and the like.
QString SeatKey(const char* array, Seat seat);

// The name that a first start gives the player's tables, "Room 512".
QString StockRoomName(int number);
// A room's name as each reader sees it: a stock name reads in the reader's language, any other as it was typed.
Text ShownRoomName(const QString& name);

// Throws for a span that no table has, rather than overflow.
Instant AddMinutes(Instant start, qint64 minutes);

}  // namespace tavlo
