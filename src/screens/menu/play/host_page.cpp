/*
 * Keeps the settings of a new online table in order and asks the room controller to create it. The
 * name and the lowest rank live in the preferences, and the seats in the picker, which settles
 * them when the table is created. A blocker covers the menu from the request until it fails or the
 * room proves unreadable. Start must have run before a table is created, even if the panel is
 * never opened.
 */
#include "screens/menu/play/host_page.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "core/ranks.h"
#include "core/s.h"
#include "core/validation.h"
#include "platform/base/prefs.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/options/option_binding.h"

namespace tavlo {
namespace {

constexpr int shortestName = 4;
constexpr int longestName = 15;

}  // namespace

bool RoomNameValid(const QString& text) {
    // Cleaning must leave the text as it was. Sizes are in UTF-16 units, so "abc" fails with 3 and
    // an emoji may count as 2.
    return text.size() >= shortestName && text.size() <= longestName && CleanBadWords(text) == text;
}

HostPage::HostPage(MenuShell& shell) : MenuPage(shell, "Host", "HostPanel.qml") {
    connect(&context.account, &AccountState::AccountChanged, this, &HostPage::LimitRanks);
    // A join that succeeds leaves the blocker up, so a room that then cannot be read has to lower
    // it here.
    connect(&context.rooms.state, &TableState::RoomUnreadable, this,
            [this] { this->shell.dialogs.blocker.SetActive(false); });
}

// A table can be created without this panel ever being opened, so its settings are put in order now.
void HostPage::Start() {
    roomName = context.prefs.GetString("room");
    LimitRanks();
    seats.FixSeatReservation();
    PrepareOptionsRecursive(Panel("Host"));
}

bool HostPage::OnBack() {
    if (!seats.ListOpen()) return false;
    seats.HideSugg();
    return true;
}

void HostPage::OnChangeRoomName(const QString& text) {
    roomName = text;
    // Only a valid name is stored, so the preference keeps the last good one while the field shows
    // what is being typed.
    if (HasValidName()) context.prefs.SetString("room", text);
    emit roomNameChanged();
}

void HostPage::CreateTable() {
    if (!RoomNameValid(context.prefs.GetString("room"))) {
        context.banners.ShowBanner({"Room name is invalid", "اسم الغرفة غير صالح"});
        return;
    }
    const Presence& presence = context.rooms.presence;
    if (!presence.CheckNetworkReachability() || !presence.ReadyForTables()) {
        context.banners.ShowBanner({"Please check network connectivity", "الرجاء التأكد من اتصال الشبكة"});
        return;
    }
    shell.dialogs.blocker.SetActive(true);
    const auto onJoined = [this](const Error& error, const QString&) {
        if (!error) return;
        context.banners.ShowBanner(
            {"Please check your internet connection and try again", "الرجاء التأكد من اتصال الشبكة و اعادة المحاولة"});
        shell.dialogs.blocker.SetActive(false);
    };
    context.rooms.joiner.CreateRoom(false, seats.Settle(), std::nullopt, {this, onJoined});
}

void HostPage::LimitRanks() {
    const auto me = context.account.myAccount();
    // Without an account only the lowest rank is listed, but the stored demand is left alone until
    // the account is there to compare it with.
    const int own = me ? GetIndexOfRank(me->rank) : 0;
    if (me && context.prefs.GetInt("min_rank") > own) context.prefs.SetInt("min_rank", own);
    // The list runs from rank 0 to the player's own, so its size alone tells whether it is
    // current: own rank 3 needs 4 entries.
    if (ranks.size() == own + 1) return;
    ranks.clear();
    for (int index = 0; index <= own; ++index) ranks << GetRankFromIndex(index);
    emit ranksChanged();
}

}  // namespace tavlo
