/*
 * Lets the player pick friends on behalf of a caller, who learns of each pick through the callback
 * passed to Share. Share has to come first, as it sets the callbacks and forgets the last round's
 * picks. Refresh then brings listed up to date and makes rows of those not yet picked.
 */
#include "screens/menu/friends/share_page.h"

#include "core/account_state.h"
#include "core/texts/markup.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Share");
constexpr double linkPause = 2;

}  // namespace

SharePage::SharePage(MenuShell& shell) : MenuPage(shell, panelName, "SharePanel.qml"), routines(context.clock) {
    connect(&context.account, &AccountState::AccountChanged, this, &SharePage::Refresh);
    connect(&context.account, &AccountState::PresenceChanged, this, &SharePage::Refresh);
}

void SharePage::Share(std::function<void(const User&)> onClick, std::function<void()> onLink) {
    onPicked = std::move(onClick);
    onLinkWanted = std::move(onLink);
    picked.clear();
    searchText.clear();
    // A link offer still pending from the last opening would otherwise show the control to a
    // caller without onLink.
    routines.StopAll();
    OfferLink(onLinkWanted != nullptr);
    shell.navigation.NavigateTo(panelName);
    Refresh();
}

void SharePage::ShareSearchOnChanged(const QString& text) {
    searchText = text;
    emit changed();
    // The search hides nobody: matches move to the front of listed and stay there. If just C
    // matches, A, B, C becomes C, A, B, and clearing the text does not undo it.
    std::ranges::stable_partition(listed,
                                  [&](const User& user) { return user.handle.contains(text, Qt::CaseInsensitive); });
    Refresh();
}

void SharePage::Pick(const QString& friendId) {
    const auto user = std::ranges::find(listed, friendId, &User::id);
    if (user == listed.end()) return;
    // Noted before the callback, so that a refresh during the call already leaves this friend out.
    picked << friendId;
    // The callback gets a copy, since a refresh during the call would replace listed and the user
    // in it.
    onPicked(User(*user));
    Refresh();
}

void SharePage::ShareLink() {
    onLinkWanted();
    OfferLink(false);
    // The control is gone for the length of linkPause after each use, then returns.
    routines.Invoke([this] { OfferLink(true); }, linkPause);
}

void SharePage::OfferLink(bool offered) {
    linkOffered = offered;
    emit changed();
}

void SharePage::Refresh() {
    if (shell.navigation.TopPanel() != panelName) return;
    const auto me = context.account.myAccount();
    FollowFriendList(me ? *me : User());

    std::vector<PlayerRow> rows;
    for (const User& user : listed) {
        if (picked.contains(user.id)) continue;
        // The full handle from PlayerRow::Of gives way to the bare one, escaped because the field
        // is markup.
        rows.emplace_back(PlayerRow::Of(user, context)).handle = markup::Escape(user.handle);
    }
    friends.SetRows(std::move(rows));
}

// Former friends go, and new ones join at the end, the easiest to reach first.
void SharePage::FollowFriendList(const User& me) {
    QHash<QString, std::size_t> places;
    for (std::size_t place = 0; place < listed.size(); ++place) places.insert(listed[place].id, place);

    // Taken before listed is replaced, as it marks where the newcomers begin.
    const std::size_t end = listed.size();
    const Instant now = context.clock.UtcNow();
    listed = me.friends;
    std::ranges::stable_sort(listed, {}, [&](const User& user) {
        // Known friends sort by their old place, newcomers by end plus their remoteness. With two
        // friends listed, newcomers of remoteness 0 and 3 get 2 and 5, behind places 0 and 1.
        const auto place = places.constFind(user.id);
        return place != places.cend() ? *place : end + PresenceStatus::Of(user, context.account, now).Remoteness();
    });
}

}  // namespace tavlo
