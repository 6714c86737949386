/*
 * Answers questions about the player's friendships from the cached account, and changes them by
 * writing to the "Users" documents. A request is first checked by AdmitRequest, then added to the
 * target's list; accepting it writes both players' documents in one batch, and ending a friendship
 * does so in a transaction. Nothing here alters the cached account. Refusals found before a write
 * go through FailSoon, while later results come from the cloud call.
 */
#include "accounts/social/friends.h"

#include <algorithm>

#include "accounts/profile_reader.h"
#include "accounts/social/push_message.h"
#include "accounts/social/refusal.h"
#include "core/banners.h"
#include "core/constants.h"
#include "platform/cloud/documents.h"

namespace tavlo {
namespace {

const Text blockedByThem{"You are blocked by this player", "أنت محظور بواسطة هذا اللاعب"};
const Text ownLimitReached{"Your account's friends limit is %1", "حد عدد الاصدقاء لحسابك: %1"};
const Text theirLimitReached{"This user has reached their account's maximum friend count",
                             "هذا المستخدم وصل للحد الاقصى لعدد الاصدقاء في حسابه"};

bool Lists(const std::vector<User>& users, const QString& id) {
    return std::ranges::find(users, id, &User::id) != users.end();
}

// The part of the update that is the same on both sides: the id joins the "friends" array, and the
// short profile goes under that id in "friendsDict". The dotted key touches that one entry and
// leaves the other friends' profiles alone.
ValueMap Befriending(const QString& id, ValueMap shortMap) {
    return {{"friends", Value::ArrayUnion({id})}, {"friendsDict." + id, std::move(shortMap)}};
}

// The owner's document must be freshly read, because ArrayRemove drops an element only when the
// whole value matches. A summary whose unread count has changed since would stay in the list.
ValueMap Unfriending(const QString& id, const Document& owner) {
    ValueMap update{{"friends", Value::ArrayRemove({id})}, {"friendsDict." + id, Value::DeleteField()}};
    ValueList summaries = ChatInfoOf(owner.fields);
    const auto summary = FindEntryAbout(summaries, id);
    // Without a summary the update has no "chatInfo" key, and the friendship is still ended.
    if (summary != summaries.end()) update["chatInfo"] = Value::ArrayRemove({*summary});
    return update;
}

}  // namespace

bool Friends::IsMe(const QString& userId) const { return userId == context.account.GetUserId(); }

bool Friends::IsFriend(const QString& userId) const {
    const UserPtr me = context.account.myAccount();
    return me && Lists(me->friends, userId);
}

bool Friends::FriendRequestExists(const User& user) const {
    return std::ranges::any_of(RequestsOf(user),
                               [this](const FriendRequest& request) { return IsMe(request.otherID); });
}

// The own ids go into a set first, so each of the other player's friends costs one lookup instead
// of a walk through the whole list. With no account loaded the answer is 0.
int Friends::GetMutualsCount(const User& user) const {
    const UserPtr me = context.account.myAccount();
    if (!me) return 0;
    QSet<QString> mine;
    for (const User& known : me->friends) mine << known.id;
    return static_cast<int>(
        std::ranges::count_if(user.friends, [&](const User& their) { return mine.contains(their.id); }));
}

Error Friends::AdmitRequest(const User& target) const {
    // Has to come first: the lines below use the account without a null check and rely on this one
    // to have turned back a missing account.
    if (const Error refusal = RefusalToAddress(context.account, target.id)) return refusal;
    const auto refuse = [this](ErrorCode code, const Text& reason) {
        context.banners.ShowBanner(reason);
        return Error{code, reason.english};
    };
    const UserPtr me = context.account.myAccount();
    // The target's profile may have been cached before the block; the own one is live.
    if (Lists(target.blockedPlayers, me->id) || me->blockedBy.contains(target.id)) {
        return refuse(ErrorCode::Denied, blockedByThem);
    }
    if (std::ssize(me->friends) > friends_limit) return refuse(ErrorCode::ListFull, ownLimitReached.Arg(friends_limit));
    return {};
}

void Friends::SendFriendRequest(const User& user, Done done) {
    if (const Error refusal = AdmitRequest(user)) return FailSoon(context.clock, this, done, refusal);

    const UserPtr me = context.account.myAccount();
    // The token and the account are captured by value, since the answer arrives after this call
    // has returned and the caller's user may be gone by then.
    const auto written = [this, me, token = user.notificationToken, done](const Error& error) {
        // Only the server can count another player's requests.
        if (error.code == ErrorCode::ListFull) context.banners.ShowBanner(theirLimitReached);
        // The push goes out only once the request is stored, so nobody is notified of a request
        // that they cannot find.
        if (!error) {
            SendNotification(context.functions, token, "👥 " + me->handle, "طلب صداقة جديد", pushTypes::request, me->id);
        }
        done(error);
    };
    const ValueMap entry = FriendRequest::EntryFrom(*me, context.clock.UtcNow());
    context.documents.Update(UserDocument(user.id), {{"friendRequests", Value::ArrayUnion({entry})}}, {this, written});
}

void Friends::RemoveFriendRequest(const FriendRequest& request, Done done) {
    if (!context.account.myAccount()) return FailSoon(context.clock, this, done, NoAccount());
    // The stored map is sent back whole, as a rebuilt one that differs in any field would match
    // nothing.
    context.documents.Update(UserDocument(context.account.GetUserId()),
                             {{"friendRequests", Value::ArrayRemove({request.entry})}}, std::move(done));
}

void Friends::AddFriend(const FriendRequest& request, Done done) {
    const QString& userId = request.otherID;
    if (const Error refusal = RefusalToAddress(context.account, userId))
        return FailSoon(context.clock, this, done, refusal);

    const UserPtr me = context.account.myAccount();
    // The new friend's short profile is made from what the request carried, so accepting needs no
    // read of their document. It may therefore be as old as the request.
    ValueMap own = Befriending(
        userId, {{"h", request.username}, {"a", request.avatar}, {"p", request.marks}, {"s", request.stars}});
    // Goes into the same update as the new friend, so the request cannot outlive its acceptance or
    // vanish without it.
    own["friendRequests"] = Value::ArrayRemove({request.entry});
    Batch batch;
    batch.Update(UserDocument(me->id), std::move(own));
    batch.Update(UserDocument(userId), Befriending(me->id, me->ShortDict()));
    context.documents.Commit(std::move(batch), std::move(done));
}

void Friends::RemoveFriend(const QString& userId, Done done) {
    if (const Error refusal = RefusalToAddress(context.account, userId))
        return FailSoon(context.clock, this, done, refusal);

    const QString ownId = context.account.GetUserId();
    // The documents arrive in the order in which the paths are listed below: read[0] is the
    // player's own, read[1] the former friend's. Swapping one list without the other would look
    // for each summary in the wrong document.
    const auto part = [ownId, userId](const std::vector<Document>& read, Batch& batch) {
        batch.Update(UserDocument(ownId), Unfriending(userId, read[0]));
        batch.Update(UserDocument(userId), Unfriending(ownId, read[1]));
    };
    context.documents.RunTransaction({UserDocument(ownId), UserDocument(userId)}, this, part, std::move(done));
}

}  // namespace tavlo
