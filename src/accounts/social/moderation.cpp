/*
 * Carries out player reports and administrator actions as chains of asynchronous requests to the
 * document store. A method first checks the account or the id, then sends one request, and a
 * lambda handles the answer and starts the next step if there is one. The lambdas hold copies of
 * the arguments, since the references passed in may be gone by the time they run. Reports also
 * touch shared state: the set behind WasReported, and the profile in the user cache.
 */
#include "accounts/social/moderation.h"

#include "accounts/social/lenient.h"
#include "accounts/social/refusal.h"
#include "accounts/user_cache.h"
#include "core/banners.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"

namespace tavlo {
namespace {

const QString reportsCollection = QStringLiteral("Reports");
const QString deletedUsersCollection = QStringLiteral("DeletedUsers");
const Error noPlayer{ErrorCode::NotFound, "There is no such player"};

// A read can succeed and still find nothing, so the two cases are tested and logged apart. Callers
// may use the fields only after true.
bool WasRead(const Error& error, const Document& document) {
    if (error) TAVLO_DEBUG() << "Failed to get document: " << error.message;
    if (!error && !document.Exists()) TAVLO_DEBUG() << "Document does not exist.";
    return !error && document.Exists();
}

TextMap AsTexts(const Document& document) {
    TextMap texts;
    for (const auto& [field, value] : document.fields.AsMap()) texts[field] = lenient::TextOf(value);
    return texts;
}

// Entries "by" = "ann" and "reason" = "spam" come out as "by,ann reason,spam", in the map's own
// order.
QString Describe(const TextMap& entries) {
    QStringList parts;
    for (const auto& [key, text] : entries) parts << key + ',' + text;
    return parts.join(' ');
}

}  // namespace

void Moderation::SubmitReport(const QString& playerId, const QString& reason, const QString& comments, Done done) {
    // This also refuses the player's own id, so nobody can report themselves.
    if (const Error refusal = RefusalToAddress(context.account, playerId))
        return FailSoon(context.clock, this, done, refusal);

    const ValueMap report{{"reporter", context.account.GetUserId()},
                          {"against", playerId},
                          {"reason", reason},
                          {"comments", comments},
                          {"createdAt", context.clock.UtcNow()}};
    const auto stored = [this, playerId, done](const Error& error) {
        if (error) {
            TAVLO_DEBUG() << "The report was not stored: " << error.message;
        } else {
            // Marked only once the write has succeeded, so after a failure WasReported stays false
            // and the report can be sent again.
            reportedPlayers << playerId;
        }
        done(error);
    };
    context.documents.Add(reportsCollection, report, {this, stored});
}

void Moderation::RemovePlayers(const QString& userId, const QString& deleteReason) {
    const UserPtr me = context.account.myAccount();
    // The archive has to name an administrator, and the id becomes part of a document path. If
    // either check fails, the call ends without a banner.
    if (!me || !IsSafeId(userId)) return;

    // Holding `me` makes the archive name the account that gave the order, even if another one is
    // current when the read answers.
    const auto read = [this, me, userId, deleteReason](const Error& error, const Document& document) {
        if (!WasRead(error, document)) return;
        // The archive is the whole profile plus four entries, which replace profile fields of the
        // same name.
        ValueMap archive = document.fields.AsMap();
        archive["admin"] = me->handle;
        archive["adminId"] = me->id;
        archive["date"] = context.clock.UtcNow();
        archive["delete"] = deleteReason;
        ArchiveAndDelete(userId, std::move(archive));
    };
    context.documents.Get(UserDocument(userId), {this, read});
}

// The delete is sent only from the archive's success callback, so a profile is not removed before
// its copy is stored. If the delete then fails, the copy remains, and another attempt writes to
// the same path.
void Moderation::ArchiveAndDelete(const QString& userId, ValueMap archive) {
    const auto deleted = [this](const Error& error) {
        context.banners.ShowBanner(error ? Text{"Delete failed", "فشل مسح الحساب"}
                                         : Text{"Account deleted successfully", "تم مسح الحساب بنجاح"});
    };
    const auto archived = [this, userId, deleted](const Error& error) {
        if (error)
            return context.banners.ShowBanner({"You don't have sufficient privileges", "ليس لديك صلاحيات كافية"});
        context.documents.Delete(UserDocument(userId), {this, deleted});
    };
    context.documents.Set({deletedUsersCollection, userId}, std::move(archive), {this, archived});
}

// A transaction, so that of two actions in quick succession neither is lost.
void Moderation::UpdateAdminAction(const QString& actionType, const Value& newAction) {
    if (!context.account.myAccount()) return;

    const DocumentPath own = UserDocument(context.account.GetUserId());
    const auto append = [own, actionType, newAction](const std::vector<Document>& read, Batch& batch) {
        // The transaction is given one path, so read[0] is the own document. Starting from it, and
        // not from myAccount(), keeps an action that was stored a moment ago.
        ValueMap actions = lenient::MapOf(read[0].fields["adminActions"]);
        // With {"ban": [a]} stored, a new "ban" action b gives {"ban": [a, b]}. Lists under other
        // types are written back as they were.
        actions[actionType].EditList().push_back(newAction);
        batch.Update(own, {{"adminActions", std::move(actions)}});
    };
    context.documents.RunTransaction({own}, this, append, [](const Error& error) {
        if (error) TAVLO_DEBUG() << "The action was not recorded: " << error.message;
    });
}

// The profile read here goes only to `answer`. A cached copy keeps the warnings it had.
void Moderation::PlayerWarnings(const User& target, Callback<std::vector<TextMap>> answer) {
    if (!IsSafeId(target.id)) {
        TAVLO_DEBUG() << "Target user is null or has no ID.";
        return FailSoon(context.clock, this, answer, noPlayer);
    }
    const auto read = [this, answer](const Error& error, const Document& document) {
        const UserPtr user = WasRead(error, document) ? profiles.Read(document.fields) : nullptr;
        // The user is null after an error, for a missing document and for an unreadable profile.
        // The last two carry no error, so noPlayer stands in.
        if (!user) return answer(error ? error : noPlayer, {});
        for (const TextMap& warning : user->warnings) TAVLO_DEBUG() << "warnings " << Describe(warning);
        answer({}, user->warnings);
    };
    context.documents.Get(UserDocument(target.id), {this, read});
}

// Works only on a profile that UserCache already holds, so look the player up there first.
void Moderation::GetPlayerReports(const QString& userId, Done done) {
    TAVLO_LOG("GetPlayerReport") << "getting for: " << userId;
    const UserPtr cached = cache.GetCachedUser(userId);
    if (!cached) return FailSoon(context.clock, this, done, noPlayer);
    // Reports that are present count as complete. An empty list does not, so a player without
    // reports is queried again at each call.
    if (!cached->reports.empty()) return context.clock.Post(this, [done] { done({}); });

    const auto found = [this, userId, done](const Error& error, const std::vector<Document>& documents) {
        if (error) {
            TAVLO_DEBUG() << "Query failed: " << error.message;
            return done(error);
        }
        TAVLO_DEBUG() << "all good, now reading (" << documents.size() << ") reports";
        // Looked up again because the profile may have been replaced during the query, and writing
        // back the earlier pointer's data would undo that.
        User user = *cache.GetCachedUser(userId);
        // Two calls may both query before either is answered. Without this, the second answer
        // would list each report twice.
        user.reports.clear();
        for (const Document& document : documents) user.reports.push_back(AsTexts(document));
        // Cached profiles are const and may be held elsewhere, so an edited copy takes the place
        // of the old one.
        cache.SetCachedUser(userId, std::make_shared<const User>(std::move(user)));
        done({});
    };
    context.documents.Query({reportsCollection, "against", DocumentQuery::Match::Equal, userId}, {this, found});
}

}  // namespace tavlo
