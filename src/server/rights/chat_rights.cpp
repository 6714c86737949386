#include "server/rights/chat_rights.h"

#include <algorithm>
#include <span>

#include "core/constants.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/tree/shapes.h"

namespace tavlo::server {
namespace {

// A conversation may be trimmed once it is longer than the one, down to the other.
constexpr std::size_t longChat = doc_size_limit;
constexpr std::size_t trimmedChat = longChat * 4 / 5;

struct ChatWrite {
    const Caller& writer;
    const QString& writerId = writer.id;
    const Value& before;
    const Value& after;
    const ValueList& old = ItemsOf(before["messages"]);
    const ValueList& fresh = ItemsOf(after["messages"]);

    bool IsOwn(const Value& message) const { return message["senderId"] == writerId; }
};

// A rewritten message may carry its position, which means nothing to readers.
Value Bare(Value message) {
    if (!message["index"].IsNull()) message.EditMap().Erase("index");
    return message;
}

bool IsPosition(const Value& index) { return index.IsNull() || FitsInt(index); }

// Every field of a message is its sender's. The other side only writes it back as it stands, or, in a trim, with the
// position that it had before, as the chat screen numbers what it holds.
bool Keeps(const ChatWrite& w, const Value& old, const Value& fresh, std::size_t position, bool trimming) {
    if (fresh == old) return true;
    if (Bare(fresh) != Bare(old)) return false;
    if (w.IsOwn(old)) return IsPosition(fresh["index"]);
    return trimming && fresh["index"] == Value(static_cast<std::int64_t>(position));
}

// An invitation names its room first, and admits to it (see MayJoin) only as a member's: one who has gone out of the
// room writes none, while those that he wrote as a member stand.
bool InvitesAsAMember(const ChatWrite& w, const Value& message) {
    return message["type"] != "invite" || w.writer.IsMemberOf(TextOf(message["content"]).section('|', 0, 0));
}

// The messages are the old ones from `first` on, followed by new ones of the writer.
bool ContinuesFrom(const ChatWrite& w, std::size_t first, bool trimming) {
    const auto kept = std::span(w.old).subspan(first);
    if (w.fresh.size() < kept.size()) return false;
    for (std::size_t at = 0; at < kept.size(); ++at) {
        if (!Keeps(w, kept[at], w.fresh[at], first + at, trimming)) return false;
    }
    const auto isOwnMessage = [&](const Value& message) {
        return IsChatMessage(Bare(message)) && w.IsOwn(message) && IsPosition(message["index"]) &&
               InvitesAsAMember(w, message);
    };
    return std::ranges::all_of(std::span(w.fresh).subspan(kept.size()), isOwnMessage);
}

// Only own messages go, and every edit moves with its message: positions key "edites", and an edit left behind
// would land on the next message, perhaps the partner's.
bool RemovesOwnMessages(const ChatWrite& w) {
    ValueMap moved;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < w.old.size(); ++at) {
        if (kept < w.fresh.size() && w.fresh[kept] == w.old[at]) {
            const Value& edit = w.before["edites"][QString::number(at)];
            if (!edit.IsNull()) moved[QString::number(kept)] = edit;
            ++kept;
        } else if (!w.IsOwn(w.old[at])) {
            return false;
        }
    }
    return kept == w.fresh.size() && EntriesOf(w.after["edites"]) == moved;
}

// The sender edits a message or deletes it for both ("delete" true); the receiver only hides it ("delete" false).
bool MayAmend(const ChatWrite& w, const QString& position) {
    const Value& message = w.before["messages"][position];
    const Value& before = w.before["edites"][position];
    const Value& after = w.after["edites"][position];
    const auto mayChange = [&](const QString& key) {
        if (key == "edit") return w.IsOwn(message) && after[key].IsText();
        return key == "delete" && after[key] == w.IsOwn(message) && before[key] != true;
    };
    return !message.IsNull() && after.IsMap() && std::ranges::all_of(ChangedKeys(before, after), mayChange);
}

ValueMap Renumbered(const Value& edits, std::size_t dropped) {
    ValueMap renumbered;
    for (const auto& [position, edit] : EntriesOf(edits)) {
        const std::int64_t moved = IntegerKey(position).value_or(-1) - static_cast<std::int64_t>(dropped);
        if (moved >= 0) renumbered[QString::number(moved)] = edit;
    }
    return renumbered;
}

// The oldest messages go, perhaps as one is added, and the edits move up with the rest.
bool Trims(const ChatWrite& w) {
    if (w.old.size() <= longChat || w.fresh.size() >= w.old.size()) return false;
    const std::size_t shorterBy = w.old.size() - w.fresh.size();
    return std::ranges::any_of(std::array{shorterBy, shorterBy + 1}, [&](std::size_t dropped) {
        return dropped + trimmedChat <= w.old.size() && ContinuesFrom(w, dropped, true) &&
               EntriesOf(w.after["edites"]) == Renumbered(w.before["edites"], dropped);
    });
}

bool Converses(const ChatWrite& w) {
    const auto mayAmend = [&](const QString& position) { return MayAmend(w, position); };
    if (w.before["messages"] == w.after["messages"] || ContinuesFrom(w, 0, false)) {
        return std::ranges::all_of(ChangedKeys(w.before["edites"], w.after["edites"]), mayAmend);
    }
    return RemovesOwnMessages(w);
}

}  // namespace

bool TakesPartIn(const QString& userId, const QString& chatId) {
    const QStringList players = chatId.split('_');
    return players.size() == 2 && players.contains(userId);
}

bool HasSpokenTo(const Caller& writer, const QString& partnerId) {
    // The game names a conversation by an order of the two ids that the server need not know: either is theirs.
    for (const QString& chatId : {writer.id + '_' + partnerId, partnerId + '_' + writer.id}) {
        const Value chat = writer.world.Fields({collections::chats, chatId});
        const auto isOwn = [&](const Value& message) { return message["senderId"] == writer.id; };
        if (std::ranges::any_of(ItemsOf(chat["messages"]), isOwn)) return true;
    }
    return false;
}

bool MayChangeChat(const Caller& writer, const Value& before, const Value& after) {
    const QString& userId = writer.id;
    const auto isWellFormed = [&](const QString& field) {
        if (field == "messages") return after[field].IsList();
        if (field == "edites") return after[field].IsMap() || !EntriesOf(after).Contains(field);
        return field == "typing_" + userId && after[field].IsInstant();
    };
    const ChatWrite write{.writer = writer, .before = before, .after = after};
    return after.IsMap() && std::ranges::all_of(ChangedKeys(before, after), isWellFormed) &&
           (Converses(write) || Trims(write));
}

}  // namespace tavlo::server
