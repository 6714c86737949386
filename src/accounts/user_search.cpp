/*
 * Turns a query into a prefix search over the users' collection and answers with the profiles that
 * survive the filters. A search travels as a Search value that the callbacks copy, so several can
 * be under way without sharing state. The public calls fail with NoAccount before asking the
 * server when nobody is signed in.
 */
#include "accounts/user_search.h"

#include "accounts/failure.h"
#include "accounts/user_cache.h"
#include "core/account_state.h"
#include "core/ids.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"

namespace tavlo {
namespace {

constexpr int shortList = 10;
constexpr int longList = 30;
constexpr int administratorsList = 75;

DocumentQuery PrefixQuery(const QString& field, const QString& prefix, int limit) {
    return {usersCollection, field, DocumentQuery::Match::Prefix, prefix, limit};
}

}  // namespace

void UserSearch::FindUsers(const QString& query, Found answer) {
    FindUsersFilterred(query, {}, std::move(answer), shortList);
}

void UserSearch::FindUsersFilterred(const QString& query, const std::vector<UserPtr>& leaveOut, Found answer,
                                    int size) {
    if (!context.account.myAccount()) return FailSoon(context.clock, this, answer, NoAccount());

    const int mostAllowed = IsAdministrator() ? administratorsList : longList;
    // A size of -1 becomes 30, or 75 for an administrator, while the 10 of FindUsers stays 10.
    Search search{query, {}, size < 0 ? mostAllowed : size, std::move(answer)};
    for (const UserPtr& user : leaveOut) search.leaveOut << user->id;

    // A blank rules out an id, and so does any other length, so those queries go straight to the
    // handles.
    if (query.size() == user_id_max_length && !query.contains(' ')) return SearchIds(search);
    SearchHandles(search);
}

void UserSearch::SearchIds(const Search& search) {
    // What counts here is the raw documents, before Conclude filters them. An id that matches just
    // somebody in leaveOut therefore ends in an empty list, not in a second search by handle. An
    // error ends the search too.
    const auto answered = [this, search](const Error& error, const std::vector<Document>& documents) {
        // A handle may be ten characters long too.
        if (!error && documents.empty()) return SearchHandles(search);
        Conclude(search, error, documents);
    };
    context.documents.Query(PrefixQuery("userId", search.query, search.limit), {this, answered});
}

void UserSearch::SearchHandles(const Search& search) {
    context.documents.Query(PrefixQuery("handleLower", search.query.toLower(), search.limit),
                            {this, std::bind_front(&UserSearch::Conclude, this, search)});
}

// The server has already applied the limit when the filters run, so the answer can be shorter than
// the limit though more players match: with a limit of 10 and 3 of those left out, 7 remain.
void UserSearch::Conclude(const Search& search, const Error& error, const std::vector<Document>& documents) {
    if (error) TAVLO_DEBUG() << "[PROFILE] The search failed: " << error.message;
    std::vector<UserPtr> found;
    for (const Document& document : documents) {
        const UserPtr user = profiles.Read(document.fields);
        if (!user || search.leaveOut.contains(user->id)) continue;
        if (user->handle == "robot" && !IsAdministrator()) continue;
        cache.AddToCachedUsers(user);
        found.push_back(user);
    }
    search.answer(error, found);
}

void UserSearch::CheckHandleAvailable(const QString& handle, Callback<bool> answer) {
    if (!context.account.myAccount()) return FailSoon(context.clock, this, answer, NoAccount());

    // The player's own id is excepted, so changing just the capitals of one's own handle, say from
    // "Sam" to "SAM", finds it free. One holder is enough to settle the question, hence the limit
    // of 1.
    const DocumentQuery holders{.collection = usersCollection,
                                .field = "handleLower",
                                .match = DocumentQuery::Match::Equal,
                                .value = handle.toLower(),
                                .limit = 1,
                                .except = context.account.GetUserId()};
    const auto answered = [answer](const Error& error, const std::vector<Document>& documents) {
        answer(error, !error && documents.empty());
    };
    context.documents.Query(holders, {this, answered});
}

bool UserSearch::IsAdministrator() const {
    const UserPtr me = context.account.myAccount();
    return me && me->admin;
}

}  // namespace tavlo
