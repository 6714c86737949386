/*
 * Builds the rows of the friends' conversations. Each friend is paired with the chat summary that
 * bears their id; the pairs are sorted by time, split by the search text and cut to the limit, and
 * what remains becomes rows. The pairs hold pointers into the user and the local summaries, so
 * they must not outlive the call.
 */
#include "screens/menu/friends/conversation_list.h"

#include <algorithm>

#include "accounts/time_format.h"
#include "accounts/user_manager.h"
#include "screens/menu/friends/player_row.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {
namespace {

constexpr std::size_t mostRows = 100;

struct Contact {
    const User* user;
    // Null when nothing was ever said.
    const ChatSummary* summary;
};

// Friends with a chat go before those without. Two without compare as equal, so the stable sort
// leaves them in the order of the friend list.
bool SortByChatLastMessage(const Contact& a, const Contact& b) {
    return a.summary && (!b.summary || a.summary->lastMessageTime > b.summary->lastMessageTime);
}

ConversationRow RowOf(const Contact& contact, const MenuContext& context) {
    const PlayerRow player = PlayerRow::Of(*contact.user, context);
    ConversationRow row{player.userId, player.handle, player.avatar, player.crowned, player.presence};
    if (!contact.summary) return row;

    // A friend without a summary has returned by now, with the row's default text, even if they
    // are typing.
    row.isRemark = context.users.social.chats.IsTyping(player.userId);
    row.message = row.isRemark ? PresenceStatus::Typing().caption : Text{contact.summary->lastMessage.simplified()};
    row.time = FormatTime(contact.summary->lastMessageTime, context.clock.UtcNow());
    row.unread = contact.summary->unreadCount;
    return row;
}

}  // namespace

std::vector<ConversationRow> ListConversations(const User& me, const QString& search, const MenuContext& context) {
    const std::vector<ChatSummary> summaries = SummariesOf(me);
    QHash<QString, const ChatSummary*> summaryWith;
    for (const ChatSummary& summary : summaries) summaryWith.insert(summary.otherID, &summary);

    std::vector<Contact> contacts;
    // For an id that has no summary, value gives a null pointer.
    for (const User& user : me.friends) contacts.push_back({&user, summaryWith.value(user.id)});
    std::ranges::stable_sort(contacts, SortByChatLastMessage);
    // Being stable, the split keeps the order by time within both halves. An empty search text is
    // contained in every handle and moves nobody.
    std::ranges::stable_partition(
        contacts, [&](const Contact& contact) { return contact.user->handle.contains(search, Qt::CaseInsensitive); });
    // The cut follows the split, so matches are the last to go: of 130 friends with 5 matches,
    // those 5 and the 95 latest others stay.
    contacts.resize(std::min(contacts.size(), mostRows));

    std::vector<ConversationRow> rows;
    for (const Contact& contact : contacts) rows.push_back(RowOf(contact, context));
    return rows;
}

}  // namespace tavlo
