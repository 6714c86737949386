#include "accounts/social/inbox.h"

#include "accounts/profile_reader.h"
#include "accounts/social/entries.h"
#include "accounts/social/lenient.h"
#include "accounts/social/push_message.h"
#include "accounts/social/refusal.h"
#include "core/banners.h"
#include "core/constants.h"
#include "platform/cloud/documents.h"

namespace tavlo {
namespace {

constexpr Duration conflictPause = Seconds(0.5);
constexpr int mostPauses = 10;

const Text theirInboxFull{"Friend's inbox has reached its max limit", "صندوق رسائل الصديق وصل للحد الاقصى"};
const Text ownInboxFull{"Your inbox has reached max capacity", "صندوق رسائلك وصل الحد الاقصى"};

// What the transaction's last run found, to be acted on once it has committed.
struct Findings {
    QString pushToken;
    bool ownListFull = false;
};

ValueMap Summary(const QString& otherId, const QString& text, Instant time, qint64 unreadCount) {
    return {{"otherID", otherId}, {"lastMessage", text}, {"lastMessageTime", time}, {"unreadCount", unreadCount}};
}

ValueMap SummaryForReceiver(const Document& receiver, const User& sender, const QString& text, Instant time) {
    ValueList summaries = ChatInfoOf(receiver.fields);
    const auto old = FindEntryAbout(summaries, sender.id);
    const qint64 unread = old != summaries.end() ? lenient::IntOf((*old)["unreadCount"]) : 0;
    ValueMap summary = Summary(sender.id, text, time, unread + 1);
    summary["avatar"] = sender.avatar;
    summary["username"] = sender.handle;
    return summary;
}

// False when there is no room for another conversation.
bool Put(ValueList& summaries, const QString& otherId, ValueMap summary) {
    if (const auto old = FindEntryAbout(summaries, otherId); old != summaries.end()) {
        *old = std::move(summary);
        return true;
    }
    if (std::ssize(summaries) >= chats_limit) return false;
    summaries.push_back(std::move(summary));
    return true;
}

// The start of the text, as far as a summary holds it, with no character cut in two.
QString Preview(const QString& text) {
    if (text.size() <= chat_summary_limit) return text;
    const bool splitsPair = text[chat_summary_limit - 1].isHighSurrogate();
    return text.left(chat_summary_limit - (splitsPair ? 1 : 0));
}

}  // namespace

// The push says what the summary says: the server lets no other words through.
void Inbox::Announce(const QString& friendId, const QString& text, Done done) {
    announcements.push_back({friendId, Preview(text), std::move(done)});
    if (announcements.size() == 1) AnnounceFirst();
}

void Inbox::AnnounceFirst() {
    const QString friendId = announcements.front().friendId;
    const QString text = announcements.front().text;
    if (const Error refusal = RefusalToAddress(context.account, friendId)) {
        return context.clock.Post(this, [this, refusal] { Conclude(refusal); });
    }

    const UserPtr me = context.account.myAccount();
    const auto findings = std::make_shared<Findings>();
    const auto summarise = [=, this](const std::vector<Document>& read, Batch& batch) {
        const Instant now = context.clock.UtcNow();
        // The server merges this one entry into the friend's list, the rest of which is private.
        batch.Update(UserDocument(friendId), {{"chatInfo", ValueList{SummaryForReceiver(read[0], *me, text, now)}}});
        findings->pushToken = lenient::TextOf(read[0].fields[User::pushTokenKey]);

        ValueList own = ChatInfoOf(read[1].fields);
        findings->ownListFull = !Put(own, friendId, Summary(friendId, text, now, 0));
        if (!findings->ownListFull) batch.Update(UserDocument(me->id), {{"chatInfo", std::move(own)}});
    };
    const auto committed = [=, this](const Error& error) {
        if (error.code == ErrorCode::ListFull) context.banners.ShowBanner(theirInboxFull);
        if (!error && findings->ownListFull) context.banners.ShowBanner(ownInboxFull);
        if (!error)
            SendNotification(context.functions, findings->pushToken, me->handle, text, pushTypes::message, me->id);
        Conclude(error);
    };
    context.documents.RunTransaction({UserDocument(friendId), UserDocument(me->id)}, this, summarise, committed);
}

void Inbox::Conclude(const Error& error) {
    // A friend who is inviting everybody can win every one of a transaction's quick retries. That passes.
    if (error.code == ErrorCode::Conflict && announcements.front().pauses++ < mostPauses) {
        context.clock.After(conflictPause, this, [this] { AnnounceFirst(); });
        return;
    }
    const Done done = announcements.front().done;
    announcements.pop_front();
    if (!announcements.empty()) AnnounceFirst();
    done(error);
}

void Inbox::ResetUnreadCount(const QString& friendId) {
    const UserPtr me = context.account.myAccount();
    const auto known = me ? SummaryWith(*me, friendId) : std::nullopt;
    if (!known || known->unreadCount <= 0) return;

    // Read afresh: another friend may have written since the last snapshot.
    const DocumentPath own = UserDocument(me->id);
    context.documents.RunTransaction({own}, this, [own, friendId](const std::vector<Document>& read, Batch& batch) {
        ValueList summaries = ChatInfoOf(read[0].fields);
        const auto summary = FindEntryAbout(summaries, friendId);
        if (summary == summaries.end() || (*summary)["unreadCount"] == 0) return;
        summary->EditMap()["unreadCount"] = 0;
        batch.Update(own, {{"chatInfo", std::move(summaries)}});
    });
}

}  // namespace tavlo
