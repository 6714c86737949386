#pragma once

#include <QLocale>
#include <QObject>

#include "accounts/social/conversation.h"
#include "core/texts/text.h"

namespace tavlo {

// A bubble, and what stands above it.
struct MessageRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int position READ Position)
    Q_PROPERTY(QString type READ Type)
    Q_PROPERTY(tavlo::Text body MEMBER body)
    Q_PROPERTY(tavlo::Text time MEMBER time)
    Q_PROPERTY(tavlo::Text day MEMBER day)
    Q_PROPERTY(bool own MEMBER own)
    Q_PROPERTY(bool canEnter MEMBER canEnter)
    Q_PROPERTY(bool firstUnread MEMBER firstUnread)

public:
    int Position() const { return message.index; }
    QString Type() const { return message.type; }

    ChatMessage message;
    // Unlike the position, it outlasts a trim.
    QString key;
    // Plain text.
    Text body;
    Text time;
    // Empty unless the message is the first of its day.
    Text day = {};
    bool own = false;
    bool canEnter = false;
    bool firstUnread = false;
};

// Who looks at a conversation, and when.
struct ChatReader {
    QString userId;
    QDate today;
    QLocale locale;
    // How many of the newest bubbles go below the unread marker.
    int unread = 0;
};

// The bubbles of the messages from `first` on, the newest first.
std::vector<MessageRow> ListMessages(const Conversation& conversation, int first, const ChatReader& reader);

}  // namespace tavlo
