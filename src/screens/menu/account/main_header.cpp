/*
 * Feeds the account's figures into the menu's shell and header strip. UpdateAccountView refreshes
 * the marks on two menu entries, then sends the coin and star totals to counters that run on the
 * menu's clock. Rank progress is read from the stars shown at the moment, so it moves along with
 * the count.
 */
#include "screens/menu/account/main_header.h"

#include "accounts/social/entries.h"
#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "screens/menu/home/main_page.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

constexpr double coinsSeconds = 1.5;
constexpr double starsSeconds = 2;

// Pending requests and unread messages share one badge: 2 requests and chats with 3 and 1 unread
// give 6. The sum is kept in 64 bits until the end.
int UnreadOf(const User& me) {
    auto total = static_cast<qint64>(me.friendRequests.size());
    for (const auto& summary : SummariesOf(me)) total += summary.unreadCount;
    return static_cast<int>(total);
}

}  // namespace

MainHeader::MainHeader(MenuShell& shell, MainPage& main)
    : AccountView(shell), main(main), curCoins(context.clock, coinsSeconds), curStars(context.clock, starsSeconds) {
    connect(&curStars, &Counter::changed, this, &MainHeader::counted);
    connect(this, &AccountView::changed, this, &MainHeader::counted);
}

void MainHeader::Start() {
    AccountView::Start();
    Embed("HeaderStrip.qml", main.Header());
}

void MainHeader::UpdateAccountView() {
    const QString userId = context.account.GetUserId();
    // Set before the entry is changed, because the callback reads the member. An empty user id is
    // never looked up.
    isTopPlayer = !userId.isEmpty() && context.users.leaderboards.IsTopUser(userId);
    shell.entries.Change("Leaderboard", [this](MenuEntry& entry) { entry.lit = isTopPlayer; });
    shell.entries.Change("Friends", [this](MenuEntry& entry) { entry.unread = UnreadOf(Me()); });
    curCoins.CountTo(Me().coins);
    curStars.CountTo(Me().stars);
}

}  // namespace tavlo
