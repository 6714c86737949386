#pragma once

#include <QObject>

#include "accounts/accounts_context.h"
#include "accounts/social/conversation.h"
#include "accounts/social/message_content.h"
#include "platform/cloud/callback.h"

namespace tavlo {

class Chats;
class Inbox;

// Writes messages and what happens to them. The summaries and the push follow a write that succeeded.
class ChatSender : public QObject {
public:
    ChatSender(const AccountsContext& context, const Chats& chats, Inbox& inbox)
        : context(context), chats(chats), inbox(inbox) {}

    // The answer says whether the message was stored. Without `sendToChat` only the summaries are written, and it
    // speaks of those.
    void SendChatMessageTransaction(const QString& friendId, const QString& content, const QString& type,
                                    bool sendToChat, Done done = {});

    // These two act on an open conversation, wherever a trim has moved the message since it was drawn.
    void EditMessage(const QString& friendId, const ChatMessage& message, const QString& text, Done done = {});
    // Deletes an own message for both players, and hides the friend's from this one.
    void HideMessage(const QString& friendId, const ChatMessage& message, Done done = {});

    // Writes "edit" or "delete" of the message at that position, and confirms with a banner.
    void UpdateChatFolder(const QString& chatId, int chatIndex, const QString& field, Value newData, Done done = {});
    // Takes an own message out of the list. Later ones move up, but their edits do not.
    void RemoveMessage(const ChatMessage& message, const QString& friendId, Done done = {});

private:
    void Summarise(const QString& friendId, const QString& content, const QString& type, Done done = {});
    void TrimIfOverlong(const QString& friendId);
    void Amend(const QString& friendId, const ChatMessage& message, const QString& field, Value newData, Done done);

    AccountsContext context;
    const Chats& chats;
    Inbox& inbox;
};

}  // namespace tavlo
