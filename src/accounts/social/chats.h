#pragma once

#include <QObject>

#include <map>

#include "accounts/accounts_context.h"
#include "accounts/social/conversation.h"
#include "platform/base/clock.h"
#include "platform/cloud/callback.h"
#include "platform/cloud/listener.h"

namespace tavlo {

// The conversations opened in this run, each kept up to date from then on.
class Chats : public QObject {
    Q_OBJECT

public:
    explicit Chats(const AccountsContext& context) : context(context) {}

    QString GetChatId(const QString& friendId) const;

    // Call it whenever the conversation is opened. ChatChanged follows: from inside the call when it is cached.
    void ListenToChat(const QString& friendId);
    void StopListeners() { chatListeners.clear(); }
    // Whose conversation was opened last.
    const QString& currentChat() const { return lastOpened; }
    // Null until its first snapshot. Each later one replaces what it points to.
    const Conversation* With(const QString& friendId) const;
    // Reads a conversation once, without following it.
    void GetInfoFromChat(const QString& chatId, Callback<Conversation> answer);

    void SetTyping(const QString& friendId);
    // Whether the friend is typing to the player; with `me`, whether the player's own mark still counts.
    bool IsTyping(const QString& friendId, bool me = false) const;

signals:
    // `manual` when it answers an opening rather than tells of a change.
    void ChatChanged(const QString& friendId, bool manual);
    // The friend's typing mark has aged out, which changes no document.
    void TypingEnded(const QString& friendId);

private:
    void OnChatSnapshot(const QString& friendId, const QString& chatId, const Value& fields);
    void Create(const QString& friendId, const QString& chatId);
    void Show(const QString& friendId, const QString& chatId, Conversation conversation);
    void AwaitEndOfTyping(const QString& friendId);

    AccountsContext context;
    QString lastOpened;
    // By conversation id, so that nothing carries over to another account.
    std::map<QString, Conversation> chats;
    std::map<QString, Listener> chatListeners;
    std::map<QString, Clock::TimerId> typingTimers;
};

}  // namespace tavlo
