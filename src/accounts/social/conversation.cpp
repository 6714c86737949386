/*
 * Decodes a conversation's document and answers questions about it. Edits and deletions lie apart
 * from the messages, under "edites", keyed by position. Read joins the two, and TrimOf renumbers
 * the keys when old messages go, so that a position means the same in both.
 */
#include "accounts/social/conversation.h"

#include <algorithm>

#include "accounts/social/lenient.h"
#include "accounts/social/message_content.h"
#include "core/constants.h"

namespace tavlo {
namespace {

using namespace lenient;

// Four fifths of the limit, and the message that set the trim off.
constexpr int keptByTrim = doc_size_limit * 4 / 5 + 1;

// Dictionary order, which for letters and digits needs no locale: case only breaks a tie, lower case first.
bool SortsAfter(const QString& a, const QString& b) {
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    // At a tie the code order is turned round: "AB" < "ab" holds, as A is 65 and a is 97, so "AB"
    // sorts after "ab".
    return ignoringCase != 0 ? ignoringCase > 0 : a < b;
}

ChatMessage ReadMessage(const Value& stored, int index, const Value& entry) {
    ChatMessage message{TextOf(stored["content"]), TextOf(stored["senderId"]), InstantOf(stored["sentAt"]),
                        TextOf(stored["type"]), index};
    if (entry["edit"].IsText()) message.edit = entry["edit"].AsText();
    if (entry["delete"].IsFlag()) message.deleted = entry["delete"].AsFlag();
    return message;
}

}  // namespace

// Both players reach the same id, whatever the order of the arguments: "a1" and "b2" give "b2_a1"
// either way.
QString ChatIdOf(const QString& oneId, const QString& otherId) {
    return SortsAfter(oneId, otherId) ? oneId + '_' + otherId : otherId + '_' + oneId;
}

// Without a mark everyone sees the message, with false its sender alone, with true nobody.
bool ChatMessage::VisibleTo(const QString& userId) const { return !deleted || (!*deleted && senderId == userId); }

bool ChatMessage::EditableBy(const QString& userId) const {
    return type == messageTypes::message && senderId == userId && !edit;
}

// The index is left out because a trim shifts it. An edit need not be compared, as it leaves
// `content` as it was.
bool ChatMessage::IsSameAs(const ChatMessage& other) const {
    return sentAt == other.sentAt && senderId == other.senderId && content == other.content;
}

// ArrayRemove compares this whole map, so another field here would stop it from matching messages
// stored without that field.
ValueMap ChatMessage::Stored() const {
    return {{"content", content}, {"senderId", senderId}, {"sentAt", sentAt}, {"type", type}};
}

Conversation Conversation::Read(const Value& fields) {
    Conversation conversation;
    const Value& edits = fields["edites"];
    for (int index = 0; const Value& stored : ListOf(fields["messages"])) {
        conversation.messages.push_back(ReadMessage(stored, index, edits[QString::number(index)]));
        ++index;
    }
    for (const auto& [field, mark] : MapOf(fields)) {
        if (field.startsWith(typingPrefix)) conversation.typing[field.mid(typingPrefix.size())] = InstantOf(mark);
    }
    return conversation;
}

const ChatMessage* Conversation::Find(const ChatMessage& message) const {
    const auto found = std::ranges::find_if(messages, [&](const ChatMessage& held) { return held.IsSameAs(message); });
    return found != messages.end() ? &*found : nullptr;
}

const ChatMessage* Conversation::LastStanding() const {
    const auto last = std::find_if(messages.rbegin(), messages.rend(), [](const auto& held) { return !held.deleted; });
    return last != messages.rend() ? &*last : nullptr;
}

bool Conversation::IsTyping(const QString& userId, Instant now) const {
    const Instant mark = typing.value(userId, neverTime);
    if (mark <= now - typingLasts) return false;
    // The user's own latest message ends the mark: one sent at 12:00:07 overrides a mark of
    // 12:00:05.
    const auto last = std::ranges::find(messages.rbegin(), messages.rend(), userId, &ChatMessage::senderId);
    return last == messages.rend() || last->sentAt < mark;
}

ValueMap TrimOf(const Value& fields) {
    const ValueList messages = ListOf(fields["messages"]);
    if (std::ssize(messages) <= doc_size_limit) return {};

    // With a limit of 100, say, 81 are kept: 120 messages lose 39, the entry at "40" moves to "1"
    // and the one at "10" goes.
    const auto dropped = std::ssize(messages) - keptByTrim;
    ValueMap edits;
    for (const auto& [position, entry] : MapOf(fields["edites"])) {
        // A key that is no integer becomes -1 and is dropped along with those of the lost
        // messages.
        const auto index = IntegerKey(position).value_or(-1);
        if (index >= dropped) edits[QString::number(index - dropped)] = entry;
    }
    return {{"messages", ValueList(messages.begin() + dropped, messages.end())}, {"edites", std::move(edits)}};
}

}  // namespace tavlo
