#pragma once

#include <QStringList>

#include <map>
#include <vector>

#include "core/calendar.h"
#include "platform/base/project.h"
#include "platform/base/value.h"

namespace tavlo {

// What reading a "Users" document depends on besides the document.
struct ProfileContext {
    int defaultTheme = 0;
    int defaultTable = 0;
    int defaultCards = 0;
    QString leaderboard_comp;
    int year = 0;  // Whose weekly maps to read.
    Instant now;   // Stands in for a time that the server has yet to stamp.
};

using TextMap = std::map<QString, QString>;
// By WeekKey.
using WeeklyCounts = std::map<QString, qint64>;

// The profile of a player or a robot. Each snapshot makes a new one; profiles with the same id are equal.
// Both ways of reading one throw DecodeError rather than give a part of it.
struct User {
    // The id of a document that names none, and of a player who is not signed in.
    static constexpr const char* defaultId = "-         ";
    static constexpr const char* pushTokenKey = "PSH_token";

    // From the short map that travels in rooms and social lists; a null one gives a profile with nothing but its id.
    static User FromShortMap(const QString& id, const Value& shortMap = {}, bool isRobot = false);
    static User FromDocument(const ValueMap& document, const ProfileContext& context);

    // "h" handle, "a" avatar, "p" marks and "s" stars.
    ValueMap ShortDict() const;
    // Differs exactly when a stored short map is out of date.
    QString Summary() const;
    // The headline count that a title shows on the profile.
    int profileSeeks(Project project) const;
    QString ToString() const { return id; }

    bool operator==(const User& other) const { return id == other.id; }

    QString id;
    QString handle;
    QString handleLower;
    QString bio;
    QString email;
    QString rank;
    int avatar = 0;
    bool isRobot = false;
    bool verified = false;
    bool tester = false;
    bool admin = false;
    bool hideProfile = false;
    Instant createdAt = neverTime;
    Instant fsLastSeen = neverTime;

    // Results. A "Row" is the current run of consecutive ones.
    int stars = 0;
    int wins = 0;
    int winsRow = 0;
    int loses = 0;
    int runs = 0;
    int totalMatches = 0;
    int seeks = 0;
    int seeksRow = 0;
    int fifties = 0;
    int fiftiesRow = 0;
    int fiftyLoses = 0;
    int saimahs = 0;
    int saimahsRow = 0;
    int heartless = 0;
    int heartlessRow = 0;
    int eloRank = 0;
    WeeklyCounts winsWeekly;
    WeeklyCounts saimahsWeekly;  // The title's headline count, whatever its name.
    qint64 ratingSum = 0;
    qint64 ratingNumber = 0;

    // Belongings.
    int coins = 0;
    int trophyCount = 0;
    int retrievals = 0;
    int lastRenamePrice = 0;  // -1 makes the next change of handle free.
    int theme = 0;
    int table = 0;
    int cards = 0;
    bool addedCoinsV9 = false;
    Instant lastPrize = neverTime;
    Instant lastChargedForVoice = neverTime;
    QStringList achievements;
    QStringList purchases;
    QStringList unlockables;
    QStringList favorites;

    // Other players.
    std::vector<User> friends;
    std::vector<User> blockedPlayers;
    std::vector<User> playedWith;
    QStringList toDelete;  // Entries of "friendsDict" that are no friends any more.
    QStringList blockedBy;
    bool blockedByInitialized = false;
    // A damaged entry of these two is an empty map.
    std::vector<ValueMap> chatInfo;
    std::vector<ValueMap> friendRequests;

    // Moderation.
    Instant bannedFrom = neverTime;
    Instant bannedUntil = neverTime;
    QString bannedBy;
    QString bannedReason;
    std::vector<TextMap> warnings;
    std::vector<TextMap> reports;  // Not in the document: the administration page fills it.

    // The device last used.
    QString notificationToken;
    QString deviceId;
    QString deviceModel;
    QString gameVersion;
};

// The profile of every robot seat.
const User& robotProfile();

// The handle as markup, with the mark of a verified player; "Player" when there is none.
QString GetFullHandle(const User& user);

}  // namespace tavlo
