/*
 * Appends messages to a conversation's document, and records edits and deletions beside them,
 * keyed by position. An append or an amendment that succeeded is followed by a new summary through
 * the inbox, an append also by a trim if the list has grown too long. Amendments look the message
 * up in the conversation that Chats holds, so it must have been opened.
 */
#include "accounts/social/chat_sender.h"

#include "accounts/social/chats.h"
#include "accounts/social/inbox.h"
#include "accounts/social/refusal.h"
#include "core/banners.h"
#include "core/constants.h"
#include "core/texts/stored_language.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"

namespace tavlo {

void ChatSender::SendChatMessageTransaction(const QString& friendId, const QString& content, const QString& type,
                                            bool sendToChat, Done done) {
    if (const Error refusal = RefusalToAddress(context.account, friendId))
        return FailSoon(context.clock, this, done, refusal);
    TAVLO_DEBUG() << "[CHAT] to " << friendId << ", type " << type;
    if (!sendToChat) return Summarise(friendId, content, type, std::move(done));

    const auto stored = [=, this](const Error& error) {
        if (!error) {
            // Both are started, not awaited: the answer below speaks for the append, and a failure
            // of either does not reach it.
            Summarise(friendId, content, type);
            TrimIfOverlong(friendId);
        }
        done(error);
    };
    const ChatMessage message{content, context.account.GetUserId(), context.clock.UtcNow(), type};
    // A merge also works when the conversation has no document yet. ArrayUnion adds without
    // reading the list first, and takes a message equal in content, sender, time and type for one
    // already there.
    context.documents.Merge(ChatDocument(chats.GetChatId(friendId)),
                            {{"messages", Value::ArrayUnion({message.Stored()})}}, {this, stored});
}

// In the sender's language, for both players.
void ChatSender::Summarise(const QString& friendId, const QString& content, const QString& type, Done done) {
    inbox.Announce(friendId, DisplayText(content, type).In(StoredLanguage(context.prefs)), std::move(done));
}

// It follows the append rather than replaces it, so that no message waits for a transaction or is lost with one.
void ChatSender::TrimIfOverlong(const QString& friendId) {
    const Conversation* conversation = chats.With(friendId);
    // The cached conversation already holds the new message, so one is taken off. With a limit of
    // 100, say, 102 messages count as 101 and set off the trim, while 101 do not. A conversation
    // that is not cached counts as 0 and is left alone.
    const auto heldBefore = conversation ? std::ssize(conversation->messages) - 1 : 0;
    if (heldBefore <= doc_size_limit) return;

    const DocumentPath chat = ChatDocument(chats.GetChatId(friendId));
    // TrimOf judges the document as the transaction reads it, not the cached copy. If it has been
    // trimmed meanwhile, there is nothing to write.
    context.documents.RunTransaction({chat}, this, [chat](const std::vector<Document>& read, Batch& batch) {
        if (ValueMap trim = TrimOf(read[0].fields); !trim.empty()) batch.Update(chat, std::move(trim));
    });
}

void ChatSender::EditMessage(const QString& friendId, const ChatMessage& message, const QString& text, Done done) {
    Amend(friendId, message, "edit", text, std::move(done));
}

void ChatSender::HideMessage(const QString& friendId, const ChatMessage& message, Done done) {
    // True marks an own message as deleted for both; false marks the friend's, which VisibleTo
    // still shows to its sender.
    Amend(friendId, message, "delete", message.senderId == context.account.GetUserId(), std::move(done));
}

void ChatSender::Amend(const QString& friendId, const ChatMessage& message, const QString& field, Value newData,
                       Done done) {
    const Conversation* conversation = chats.With(friendId);
    // The caller's copy may carry an old index, so the message is matched by its sender, time and
    // content, and the index comes from the one found.
    const ChatMessage* current = conversation ? conversation->Find(message) : nullptr;
    if (!current) return FailSoon(context.clock, this, done, {ErrorCode::NotFound, "The message is gone"});

    // A writer hears of its change before the answer, so the conversation already shows it.
    const auto amended = [this, friendId, done](const Error& error) {
        if (const Conversation* changed = chats.With(friendId); changed && !error) {
            const ChatMessage* last = changed->LastStanding();
            Summarise(friendId, last ? last->ShownText() : QString(), last ? last->type : QString());
        }
        done(error);
    };
    UpdateChatFolder(chats.GetChatId(friendId), current->index, field, std::move(newData), {this, amended});
}

void ChatSender::UpdateChatFolder(const QString& chatId, int chatIndex, const QString& field, Value newData,
                                  Done done) {
    const auto written = [this, chatId, field, done](const Error& error) {
        TAVLO_DEBUG() << "[CHAT] " << field << " in " << chatId << ' ' << error.message;
        done(error);
        if (!error) context.banners.ShowBanner(Text{"%1 updated successfully", "%1 تم تحديثه بنجاح"}.Arg(field));
    };
    // For example "edites.4.edit": the path reaches a single field, so a "delete" at the same
    // position stays.
    const QString path = QString("edites.%1.%2").arg(QString::number(chatIndex), field);
    context.documents.Update(ChatDocument(chatId), {{path, std::move(newData)}}, {this, written});
}

void ChatSender::RemoveMessage(const ChatMessage& message, const QString& friendId, Done done) {
    if (const Error refusal = RefusalToAddress(context.account, friendId))
        return FailSoon(context.clock, this, done, refusal);
    // ArrayRemove needs an equal value, hence the stored form. An edit lies outside it, so an
    // edited message still matches by its original content.
    context.documents.Update(ChatDocument(chats.GetChatId(friendId)),
                             {{"messages", Value::ArrayRemove({message.Stored()})}}, std::move(done));
}

}  // namespace tavlo
