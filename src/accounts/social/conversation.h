#pragma once

#include <QHash>

#include <optional>
#include <vector>

#include "core/calendar.h"
#include "platform/wire/document.h"

namespace tavlo {

// The two ids joined by "_", the one that sorts later first. Every client must order them alike.
QString ChatIdOf(const QString& oneId, const QString& otherId);

inline DocumentPath ChatDocument(const QString& chatId) { return {"Chats", chatId}; }

// A message together with its entry in "edites".
struct ChatMessage {
    // The edit, else the content.
    QString ShownText() const { return edit.value_or(content); }
    bool VisibleTo(const QString& userId) const;
    // Only the sender edits, only text, and only once.
    bool EditableBy(const QString& userId) const;
    // Whatever has happened to its position or its entry since.
    bool IsSameAs(const ChatMessage& other) const;
    // As an element of "messages".
    ValueMap Stored() const;

    QString content;
    QString senderId;
    Instant sentAt = neverTime;
    QString type;

    // Its position, which a trim changes.
    int index = 0;
    std::optional<QString> edit = {};
    // True: its sender deleted it for both. False: the receiver hid it from themselves.
    std::optional<bool> deleted = {};
};

// One reading of a "Chats" document.
struct Conversation {
    static constexpr std::chrono::seconds typingLasts{5};

    static Conversation Read(const Value& fields);

    // Null once it has been trimmed away.
    const ChatMessage* Find(const ChatMessage& message) const;
    // The newest that neither player has deleted or hidden; null when none is left.
    const ChatMessage* LastStanding() const;
    // A mark counts while it is fresh and its writer has sent nothing since.
    bool IsTyping(const QString& userId, Instant now) const;

    // Oldest first, the deleted ones too.
    std::vector<ChatMessage> messages;
    QHash<QString, Instant> typing;
};

inline const QString typingPrefix = QStringLiteral("typing_");

// The update that drops the oldest messages of an overlong document and renumbers the edits of the rest; else empty.
ValueMap TrimOf(const Value& fields);

}  // namespace tavlo
