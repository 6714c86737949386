#pragma once

#include <QObject>
#include <QSet>

#include "accounts/profile_reader.h"
#include "platform/cloud/callback.h"

namespace tavlo {

class UserCache;

// Anybody may report a player. The rest is for administrators, which the server alone checks.
class Moderation : public QObject {
public:
    Moderation(const AccountsContext& context, const ProfileReader& profiles, UserCache& cache)
        : context(context), profiles(profiles), cache(cache) {}

    void SubmitReport(const QString& playerId, const QString& reason, const QString& comments, Done done = {});
    // Whether a report against the player was stored in this run.
    bool WasReported(const QString& playerId) const { return reportedPlayers.contains(playerId); }

    // Archives the player's document in "DeletedUsers", then deletes it. A banner tells the outcome of the writes.
    void RemovePlayers(const QString& userId, const QString& deleteReason);
    // Appends to a list in the administrator's own "adminActions".
    void UpdateAdminAction(const QString& actionType, const Value& newAction);
    // Reads them afresh, and logs them.
    void PlayerWarnings(const User& target, Callback<std::vector<TextMap>> answer = {});
    // Fills `reports` of a cached profile, unless it has them. The profile is replaced: look it up again afterwards.
    void GetPlayerReports(const QString& userId, Done done = {});

private:
    void ArchiveAndDelete(const QString& userId, ValueMap archive);

    AccountsContext context;
    const ProfileReader& profiles;
    UserCache& cache;
    QSet<QString> reportedPlayers;
};

}  // namespace tavlo
