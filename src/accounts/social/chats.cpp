/*
 * Follows each opened conversation with one listener and caches its latest content by conversation
 * id. A snapshot goes to Show, which stores it, restarts the wait for the friend's typing mark and
 * then signals. If the document does not exist, Create makes it first and sees that the opening is
 * answered.
 */
#include "accounts/social/chats.h"

#include <algorithm>

#include "accounts/social/refusal.h"
#include "platform/cloud/documents.h"

namespace tavlo {

QString Chats::GetChatId(const QString& friendId) const { return ChatIdOf(context.account.GetUserId(), friendId); }

void Chats::ListenToChat(const QString& friendId) {
    if (RefusalToAddress(context.account, friendId)) return;
    lastOpened = friendId;
    const QString chatId = GetChatId(friendId);
    if (!chatListeners.contains(chatId)) {
        chatListeners[chatId] = context.documents.Listen(
            ChatDocument(chatId), std::bind_front(&Chats::OnChatSnapshot, this, friendId, chatId));
    }
    // A listener that is already running is not started again for a reopening, so the cached
    // conversation answers it.
    if (chats.contains(chatId)) emit ChatChanged(friendId, true);
}

const Conversation* Chats::With(const QString& friendId) const {
    const auto cached = chats.find(GetChatId(friendId));
    return cached != chats.end() ? &cached->second : nullptr;
}

void Chats::GetInfoFromChat(const QString& chatId, Callback<Conversation> answer) {
    const auto read = [answer](const Error& error, const Document& document) {
        answer(error, Conversation::Read(document.fields));
    };
    context.documents.Get(ChatDocument(chatId), {this, read});
}

void Chats::OnChatSnapshot(const QString& friendId, const QString& chatId, const Value& fields) {
    if (fields.IsNull()) return Create(friendId, chatId);
    Show(friendId, chatId, Conversation::Read(fields));
}

// A merge, because the friend's first message may get there first.
void Chats::Create(const QString& friendId, const QString& chatId) {
    const auto showAnyway = [this, friendId, chatId](const Error&) {
        // If the merge failed, or its snapshot has not come yet, the opening still gets an empty
        // conversation. One that did come is not overwritten.
        if (!chats.contains(chatId)) Show(friendId, chatId, {});
    };
    context.documents.Merge(ChatDocument(chatId), {}, {this, showAnyway});
}

void Chats::Show(const QString& friendId, const QString& chatId, Conversation conversation) {
    // `second` is true for an insertion, so the first content of a conversation counts as the
    // answer to its opening, and later content as a change.
    const bool isFirst = chats.insert_or_assign(chatId, std::move(conversation)).second;
    AwaitEndOfTyping(friendId);
    emit ChatChanged(friendId, isFirst);
}

void Chats::SetTyping(const QString& friendId) {
    if (RefusalToAddress(context.account, friendId)) return;
    context.documents.Update(ChatDocument(GetChatId(friendId)),
                             {{typingPrefix + context.account.GetUserId(), context.clock.UtcNow()}});
}

bool Chats::IsTyping(const QString& friendId, bool me) const {
    const Conversation* conversation = With(friendId);
    return conversation && conversation->IsTyping(me ? context.account.GetUserId() : friendId, context.clock.UtcNow());
}

void Chats::AwaitEndOfTyping(const QString& friendId) {
    Clock::TimerId& timer = typingTimers[friendId];
    // There is one timer for a friend. Without the cancel, the timer of an older mark would go off
    // as well.
    context.clock.Cancel(timer);
    if (!IsTyping(friendId)) return;

    // The mark is by the friend's clock, which may be ahead by any amount.
    const Instant now = context.clock.UtcNow();
    // Capped at now, so the wait is at most typingLasts. With a mark an hour ahead, the timer
    // looks again after every typingLasts until IsTyping turns false.
    const Instant mark = std::min(With(friendId)->typing.value(friendId), now);
    timer = context.clock.After(mark + Conversation::typingLasts - now, this, [this, friendId] {
        if (IsTyping(friendId)) return AwaitEndOfTyping(friendId);
        emit TypingEnded(friendId);
    });
}

}  // namespace tavlo
