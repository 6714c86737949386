/*
 * Fetches finished matches page by page, either those a user played or the account's favorites,
 * and keeps the pages in memory until the user changes. FetchHistory answers from these pages when
 * it can, and otherwise passes the request to FetchFavorites or FetchPlayed. Documents become
 * rooms through Decode, with a validity test first for played and sent matches. FetchSentHistory
 * stands apart: it loads one match and hands it to the playback.
 */
#include "accounts/match_history.h"

#include "accounts/failure.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/constants.h"
#include "core/ids.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"
#include "rooms/hand_history.h"

namespace tavlo {
namespace {

const Error noSuchMatch{ErrorCode::NotFound, "There is no such match"};

}  // namespace

MatchHistory::MatchHistory(const AccountsContext& context, HandHistory& playback)
    : context(context), playback(playback) {
    connect(&context.account, &AccountState::UserIdChanged, this, &MatchHistory::ForgetPages);
}

void MatchHistory::FetchHistory(const QString& userId, int page, bool favorites, Callback<Rooms> answer) {
    if (!context.account.myAccount()) return FailSoon(context.clock, this, answer, NoAccount());
    // The flag is read and lowered when favorites are asked for, so a request for played matches
    // in between does not use it up.
    if (favorites && std::exchange(favoritesUpdated, false)) favoriteMatchHistory.clear();

    const auto& pages = favorites ? favoriteMatchHistory : fullMatchHistory;
    // A copy, since the answer may forget the pages.
    if (pages.contains(page)) return answer({}, Rooms(pages.at(page).rooms));
    if (favorites) return FetchFavorites(page, answer);
    FetchPlayed(userId, page, answer);
}

void MatchHistory::FetchFavorites(int page, const Callback<Rooms>& answer) {
    std::vector<DocumentPath> paths;
    // With a limit of 10, page 2 would take the favorites from 20 to 29. Past the end of the list,
    // mid gives an empty one.
    for (const QString& id :
         context.account.myAccount()->favorites.mid(page * history_page_limit, history_page_limit)) {
        if (IsSafeId(id)) paths.push_back({historiesCollection, id});
    }
    const auto answered = [this, page, answer](const Error& error, const std::vector<Document>& documents) {
        Rooms rooms;
        for (const Document& document : documents) {
            if (RoomPtr room = Decode(document)) rooms.push_back(std::move(room));
        }
        if (error) {
            context.banners.ShowBanner({"Failed to retrieve favorites", "فشل استرجاع المفضلة"});
        } else {
            // A failed page is not kept, so asking again sends a new request.
            favoriteMatchHistory[page] = {rooms};
        }
        answer(error, rooms);
    };
    context.documents.GetAll(paths, {this, answered});
}

// Only the page before it says where a page starts.
void MatchHistory::FetchPlayed(const QString& userId, int page, const Callback<Rooms>& answer) {
    if (page <= 0) return QueryPlayed(userId, page, {}, answer);

    // Page 3 asks for page 2, and so on down to a page in memory or to page 0; the queries then
    // run upwards one after another. FetchHistory answers without an error once the page is
    // stored, which is what makes the lookup with `at` possible.
    const auto goOn = [this, userId, page, answer](const Error& error, const Rooms&) {
        if (error) return answer(error, {});
        const QString after = fullMatchHistory.at(page - 1).lastDocument;
        if (!after.isEmpty()) return QueryPlayed(userId, page, after, answer);
        // The page before held no documents, so the history has ended. Storing an empty page
        // spares the walk next time.
        fullMatchHistory[page] = {};
        answer({}, {});
    };
    FetchHistory(userId, page - 1, false, {this, goOn});
}

void MatchHistory::QueryPlayed(const QString& userId, int page, const QString& after, const Callback<Rooms>& answer) {
    const DocumentQuery query{.collection = historiesCollection,
                              .field = "privateIds",
                              .match = DocumentQuery::Match::Contains,
                              .value = userId,
                              .limit = history_page_limit,
                              .after = after};
    const auto answered = [this, page, answer](const Error& error, const std::vector<Document>& documents) {
        TAVLO_DEBUG() << "[HISTORY] " << page << " result=" << documents.size() << ' ' << error.message;
        Page read;
        for (const Document& document : documents) {
            if (RoomPtr room = DecodePlayable(document)) read.rooms.push_back(std::move(room));
            // Moves on for a document that cannot be shown as well. Otherwise a page full of such
            // documents would have no last one, and would pass for the end of the history.
            read.lastDocument = document.id;
        }
        if (error) {
            context.banners.ShowBanner({"Failed to retrieve history", "فشل استرجاع المباريات السابقة"});
        } else {
            fullMatchHistory[page] = read;
        }
        answer(error, read.rooms);
    };
    context.documents.Query(query, {this, answered});
}

void MatchHistory::FetchSentHistory(const QString& historyId, Done done) {
    if (!context.account.myAccount()) return FailSoon(context.clock, this, done, NoAccount());
    if (!IsSafeId(historyId)) return FailSoon(context.clock, this, done, noSuchMatch);

    const auto answered = [this, done](const Error& error, const Document& document) {
        const RoomPtr room = DecodePlayable(document);
        // A fetch can succeed and still bring no match to play, when the document is absent,
        // invalid or without a history map. The caller then gets noSuchMatch instead of an empty
        // error, which would mean success.
        if (!room || !room->history.IsMap()) return done(error ? error : noSuchMatch);
        // Handed over before the answer, so the playback has the match by the time the caller
        // hears of success.
        playback.Watch(room, SeatOf(room->seats, context.account.GetUserId()));
        done({});
    };
    context.documents.Get({historiesCollection, historyId}, {this, answered});
}

void MatchHistory::ForgetPages() {
    fullMatchHistory.clear();
    favoriteMatchHistory.clear();
}

RoomPtr MatchHistory::Decode(const Document& document) const {
    if (!document.Exists()) return nullptr;
    // Building a Room from stored fields can throw. Caught here, a bad document is left out and
    // the rest of its page survives.
    try {
        return std::make_shared<const Room>(document.id, document.fields.AsMap(), context.clock.UtcNow());
    } catch (const std::exception& error) {
        TAVLO_DEBUG() << "[HISTORY] " << document.id << " cannot be read: " << error.what();
        return nullptr;
    }
}

RoomPtr MatchHistory::DecodePlayable(const Document& document) const {
    return Room::IsValid(context.rules, document.id, document.fields) ? Decode(document) : nullptr;
}

}  // namespace tavlo
