#include "server/rights/user_rights.h"

#include <QRegularExpression>

#include <algorithm>

#include "core/constants.h"
#include "core/validation.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/base/values.h"
#include "server/documents/handle_skeleton.h"
#include "server/documents/indexes.h"
#include "server/rights/chat_rights.h"
#include "server/rights/others_lists.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

using Kind = Placeholder::Kind;

constexpr int bestRating = 5;

const QStringList operatorFields{"admin", "verified", "tester", "warnings", "notifications"};
const QStringList othersFields{"ratingSum", "ratingNumber", "blockedBy"};
const QStringList banTimes{"bannedUntil", "bannedFrom"};
const QStringList banTexts{"adminId", "unbanner", "bannedBy", "banReason"};

bool IsBanField(const QString& field) {
    return field == "banned" || banTimes.contains(field) || banTexts.contains(field);
}

bool AnyAbout(const Value& entries, const QString& userId) {
    return std::ranges::any_of(ItemsOf(entries), [&](const Value& entry) { return IsAbout(entry, userId); });
}

// The owner sees the whole document, so the owner's writes are judged by what they change.

bool OnlyRemoves(const Value& before, const Value& after) {
    auto kept = ItemsOf(after).begin();
    for (const Value& entry : ItemsOf(before)) {
        if (kept != ItemsOf(after).end() && *kept == entry) ++kept;
    }
    return (after.IsNull() || after.IsList()) && kept == ItemsOf(after).end();
}

// A handle as the game stores one: what its own check lets a player choose, trimmed as the game trims it. That check
// trims first, so it would pass blanks and line breaks around a handle, and with them a copy of one that is held.
bool IsValidHandle(const Value& handle) {
    if (!handle.IsText()) return false;
    const QString& text = handle.AsText();
    return text == text.trimmed() && !HandleValid(text);
}

// A claim is free where no account holds the handle in lower case, and no other one a handle that looks the same.
// Handles that looked alike before the server compared looks stay with their holders.
bool IsFree(const Caller& owner, const QString& handleLower) {
    return !owner.world.IsHandleTaken(handleLower) &&
           !owner.world.IsTakenByAnother(skeletonField, HandleSkeleton(handleLower), owner.id);
}

// "handleLower" claims the handle: it is the handle in lower case, and nobody else's. The game writes a new handle
// with its claim, so a handle is only changed to one that is claimed; an older version left handles unclaimed, and
// one of those would otherwise be copied before its holder claims it.
bool MayName(const Caller& owner, const QString& field, const Value& after, const Value& document) {
    if (!IsValidHandle(document["handle"])) return false;
    const QString lower = document["handle"].AsText().toLower();
    return document["handleLower"] == lower && (field == "handle" || IsFree(owner, after.AsText()));
}

// "username" is what others see of a player without a handle. The game writes it as the handle with each claim, and
// alone from the name field, where the name check takes it; but it never reads, or looks, as somebody else's handle.
bool MayShowName(const Caller& owner, const Value& name, const Value& document) {
    if (name.IsNull()) return true;
    if (!name.IsText()) return false;
    const QString& text = name.AsText();
    if (!text.isEmpty() && text == TextOf(document["handle"])) return true;
    return text == text.trimmed() && NameValid(text) &&
           !owner.world.IsTakenByAnother("handleLower", text.toLower(), owner.id) &&
           !owner.world.IsTakenByAnother(skeletonField, HandleSkeleton(text.toLower()), owner.id);
}

// A player's own game raises his stars by the daily wheel's prizes, and the server's count keeps them within what every
// client reads them as, a 32-bit number; so do his own writes, since beyond it his profile and every list that holds
// it, the leaderboards too, would be unreadable.
bool IsOwnStars(const Value& stars) { return FitsInt(stars); }

bool OwnerMayChange(const Caller& owner, const QString& field, const Value& before, const Value& after,
                    const Value& document) {
    if (operatorFields.contains(field) || othersFields.contains(field)) return false;
    if (field == "stars") return IsOwnStars(after);
    if (IsMatchStatistic(field, owner.world.Game())) return false;
    if (IsBanField(field) || field == "adminActions") return owner.IsAdministrator();
    if (field == "userId") return after == owner.id;
    if (field == "handle" || field == "handleLower") return MayName(owner, field, after, document);
    if (field == "username") return MayShowName(owner, after, document);
    if (field == "friendRequests") return OnlyRemoves(before, after);
    return true;
}

// Everybody else's are judged by what they ask for. Were a write that changes nothing let through, its fate would
// tell what a private field holds.

struct FieldWrite {
    const Caller& writer;
    const DocumentWrite& write;
    const Value& target;
    const QString& field;
    const Value& value;
};

// Null unless the value is a placeholder of that kind.
Value Operand(const Value& value, Kind kind) {
    return value.IsPlaceholder() && value.AsPlaceholder().kind == kind ? value.AsPlaceholder().operand : Value();
}

bool AddsWriter(const FieldWrite& w) { return w.value == Value::ArrayUnion({w.writer.id}); }
bool RemovesWriter(const FieldWrite& w) { return w.value == Value::ArrayRemove({w.writer.id}); }
bool IsWritersSummary(const FieldWrite& w) { return w.field == "friendsDict." + w.writer.id; }

// Each side's own list counts, whatever the other's "blockedBy" says.
bool EitherBlocks(const FieldWrite& w) {
    return Lists(w.target["blockedPlayers"], w.writer.id) ||
           Lists(w.writer.Profile()["blockedPlayers"], w.write.path.id);
}

// Sends a request, or withdraws the own one.
bool Requester(const FieldWrite& w) {
    if (w.field != "friendRequests") return false;
    const Value withdrawn = Operand(w.value, Kind::ArrayRemove);
    if (withdrawn.IsList()) {
        const auto isOwn = [&](const Value& entry) { return IsAbout(entry, w.writer.id); };
        return !withdrawn.AsList().empty() && std::ranges::all_of(withdrawn.AsList(), isOwn);
    }
    const ValueList added = ItemsOf(Operand(w.value, Kind::ArrayUnion));
    if (added.size() != 1 || !IsFriendRequest(added[0]) || !IsAbout(added[0], w.writer.id)) return false;
    if (!ShowsWriter(w.writer, added[0]["username"], added[0]["p"])) return false;
    return !EitherBlocks(w) && !AnyAbout(w.target[w.field], w.writer.id) && !w.writer.IsBanned();
}

bool IsAcceptance(const QString& writerId, const QString& field, const Value& value) {
    return (field == "friends" && value == Value::ArrayUnion({writerId})) ||
           (field == "friendsDict." + writerId && IsShortMap(value));
}

// The request is used up by the same batch (see RequestsUsedUp), so that an unfriending needs a new one.
bool Accepter(const FieldWrite& w) {
    return IsAcceptance(w.writer.id, w.field, w.value) && !EitherBlocks(w) &&
           AnyAbout(w.writer.Profile()["friendRequests"], w.write.path.id) &&
           (w.field == "friends" || ShowsWriter(w.writer, w.value["h"], w.value["p"]));
}

bool Unfriender(const FieldWrite& w) {
    if (w.field == "friends") return RemovesWriter(w);
    if (IsWritersSummary(w)) return w.value == Value::DeleteField();
    const Value removed = Operand(w.value, Kind::ArrayRemove);
    const auto isOwn = [&](const Value& entry) { return entry.IsNull() || IsAbout(entry, w.writer.id); };
    return w.field == "chatInfo" && removed.IsList() && std::ranges::all_of(removed.AsList(), isOwn);
}

// Each message counts once more as unread, whatever the count was read as.
bool CountsOneMore(const FieldWrite& w, const Value& entry) {
    const ValueList& stored = ItemsOf(w.target["chatInfo"]);
    const auto old = std::ranges::find_if(stored, [&](const Value& held) { return IsAbout(held, w.writer.id); });
    const Value unread = old != stored.end() ? (*old)["unreadCount"] : Value();
    return entry["unreadCount"] == std::int64_t{unread.IsNull() ? 0 : unread.ToString().toInt()} + 1;
}

// Only a partner who has said something in their conversation has anything to sum up. A partner who has not, and hides
// a message, brings the summary that the other's own sending left about him to the message now shown last.
bool IsPartner(const FieldWrite& w) {
    return AnyAbout(w.target["chatInfo"], w.writer.id) || HasSpokenTo(w.writer, w.write.path.id);
}

// A sender writes back the list as they read it, which for an administrator holds everybody's entries.
bool ChatSender(const FieldWrite& w) {
    if (w.field != "chatInfo" || !w.value.IsList() || !IsPartner(w)) return false;
    return std::ranges::all_of(w.value.AsList(), [&](const Value& entry) {
        if (!IsAbout(entry, w.writer.id)) return w.writer.IsAdministrator();
        return IsChatSummary(entry) && CountsOneMore(w, entry) &&
               (entry["username"].IsNull() || ShowsWriter(w.writer, entry["username"]));
    });
}

bool Blocker(const FieldWrite& w) { return w.field == "blockedBy" && (AddsWriter(w) || RemovesWriter(w)); }

bool IsRating(const DocumentWrite& write) {
    const std::int64_t rating = IntegerOf(Operand(write.fields.Get("ratingSum"), Kind::Increment));
    return write.fields.size() == 2 && rating >= 1 && rating <= bestRating &&
           write.fields.Get("ratingNumber") == Value::Increment(1);
}

bool Rater(const FieldWrite& w) {
    return (w.field == "ratingSum" || w.field == "ratingNumber") && IsRating(w.write) &&
           w.writer.world.MayRate(w.writer.id, w.write.path.id);
}

bool Administrator(const FieldWrite& w) {
    const bool isTime = w.value.IsInstant() || w.value == Value::ServerTime();
    const bool fits = banTimes.contains(w.field)   ? isTime
                      : banTexts.contains(w.field) ? w.value.IsText()
                                                   : w.value.IsFlag();
    return IsBanField(w.field) && fits && w.writer.IsAdministrator();
}

constexpr std::array roles{Requester, Accepter, Unfriender, ChatSender, Blocker, Rater, Administrator};

// The stored list, with the entry about the sender as in the written one.
ValueList MergeChatInfo(const Value& stored, const ValueList& written, const QString& senderId) {
    const auto aboutSender = [&](const Value& entry) { return IsAbout(entry, senderId); };
    ValueList merged = ItemsOf(stored);
    const auto fresh = std::ranges::find_if(written, aboutSender);
    const auto old = std::ranges::find_if(merged, aboutSender);
    if (fresh == written.end()) {
        std::erase_if(merged, aboutSender);
    } else if (old != merged.end()) {
        *old = *fresh;
    } else {
        merged.push_back(*fresh);
    }
    return merged;
}

Value WriteAsOwner(const Caller& owner, const Value& before, const DocumentWrite& write) {
    const Value after = ApplyWrite(before, write, owner.world.Now());
    for (const QString& field : ChangedKeys(before, after)) {
        if (!OwnerMayChange(owner, field, before[field], after[field], after)) {
            throw Refusal(ErrorCode::Denied, "Not the owner's to write: " + field);
        }
    }
    return after;
}

Value WriteAsOther(const Caller& writer, const Value& before, DocumentWrite write) {
    Require(write.kind == DocumentWrite::Kind::Update, "Another player's document can only be updated");
    for (const auto& [field, value] : write.fields) {
        const FieldWrite asked{writer, write, before, field, value};
        if (std::ranges::none_of(roles, [&](const auto& role) { return role(asked); })) {
            throw Refusal(ErrorCode::Denied, "Not another player's to write: " + field);
        }
    }
    if (const Value summaries = write.fields.Get("chatInfo"); summaries.IsList()) {
        write.fields["chatInfo"] = MergeChatInfo(before["chatInfo"], summaries.AsList(), writer.id);
    }
    // The blocker's own list is what blocks. One more blocks a player whom the most already block, and his note in
    // that player's full "blockedBy" is left out, as the game writes both in one batch.
    if (write.fields.Get("blockedBy") == Value::ArrayUnion({writer.id}) &&
        std::ssize(ItemsOf(before["blockedBy"])) >= blocked_limit) {
        write.fields.Erase("blockedBy");
    }
    Value after = ApplyWrite(before, write, writer.world.Now());
    CheckOthersLists(writer.id, before, after);
    return after;
}

}  // namespace

Value WriteUser(const Caller& caller, const Value& before, const DocumentWrite& write) {
    if (write.kind == DocumentWrite::Kind::Delete) {
        Require(caller.IsAdministrator(), "Only an administrator deletes an account");
        return {};
    }
    Require(!before.IsNull(), "Only the server creates an account");
    return write.path.id == caller.id ? WriteAsOwner(caller, before, write) : WriteAsOther(caller, before, write);
}

std::optional<DocumentWrite> RequestsUsedUp(const Caller& caller, const DocumentWrite& write) {
    const auto accepts = [&](const auto& entry) { return IsAcceptance(caller.id, entry.first, entry.second); };
    if (write.path.collection != collections::users || write.path.id == caller.id ||
        std::ranges::none_of(write.fields, accepts)) {
        return std::nullopt;
    }
    ValueList used;
    for (const Value& request : ItemsOf(caller.Profile()["friendRequests"])) {
        if (IsAbout(request, write.path.id)) used.push_back(request);
    }
    return DocumentWrite{DocumentWrite::Kind::Update,
                         {collections::users, caller.id},
                         {{"friendRequests", Value::ArrayRemove(std::move(used))}}};
}

bool RatesPlayer(const Caller& caller, const DocumentWrite& write) {
    return write.path.collection == collections::users && write.path.id != caller.id && IsRating(write);
}

bool IsMatchStatistic(const QString& field, const Title& title) {
    static const QRegularExpression weeklyMap(R"(Weekly[0-9]{4}\z)");
    const QStringList statistics{"totalMatches",
                                 "wins",
                                 "loses",
                                 "leaves",
                                 "runs",
                                 "playedWith",
                                 title.weeklyComp + "s",
                                 title.weeklyComp + "Loses"};
    return statistics.contains(QString(field).remove(weeklyMap));
}

}  // namespace tavlo::server
