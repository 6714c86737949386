#pragma once

#include <QObject>

#include <map>

#include "accounts/accounts_context.h"
#include "platform/cloud/callback.h"
#include "platform/wire/document.h"
#include "rooms/room.h"

namespace tavlo {

class HandHistory;

// The preference that holds the name which the player gave to a stored match, if any.
inline QString RecordingTitleKey(const QString& historyId) { return "recording_title_" + historyId; }

// The player's stored matches, a page at a time, and the matches that others share.
class MatchHistory : public QObject {
public:
    using Rooms = std::vector<RoomPtr>;

    MatchHistory(const AccountsContext& context, HandHistory& playback);

    // Pages count from 0, newest first. A cached one is answered from inside the call; a failed read shows its banner
    // before it answers.
    void FetchHistory(const QString& userId, int page, bool favorites, Callback<Rooms> answer = {});
    // Starts the playback of that document, from the player's seat if they had one.
    void FetchSentHistory(const QString& historyId, Done done = {});
    void ForgetPages();

    // Set by whoever adds or removes a favourite.
    bool favoritesUpdated = false;

private:
    struct Page {
        Rooms rooms;
        QString lastDocument;  // Where the next page starts, even if it could not be listed.
    };

    void FetchFavorites(int page, const Callback<Rooms>& answer);
    void FetchPlayed(const QString& userId, int page, const Callback<Rooms>& answer);
    void QueryPlayed(const QString& userId, int page, const QString& after, const Callback<Rooms>& answer);
    RoomPtr Decode(const Document& document) const;
    RoomPtr DecodePlayable(const Document& document) const;

    AccountsContext context;
    HandHistory& playback;
    std::map<int, Page> fullMatchHistory;
    std::map<int, Page> favoriteMatchHistory;
};

}  // namespace tavlo
