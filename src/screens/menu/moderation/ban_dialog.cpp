#include "screens/menu/moderation/ban_dialog.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/calendar.h"
#include "rooms/room_controller.h"
#include "screens/menu/players/player_profile_page.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Ban");
constexpr Instant endOfTime = std::chrono::sys_days(std::chrono::year(10'000) / 1 / 1);

}  // namespace

BanDialog::BanDialog(MenuShell& shell, PlayerProfilePage& profiles)
    : MenuPage(shell, panelName, "BanPanel.qml"), profiles(profiles) {
    profiles.handlers.onSubmitBan = std::bind_front(&BanDialog::Ban, this);
    profiles.handlers.onSubmitUnban = std::bind_front(&BanDialog::Unban, this);
    // It goes with the card under it.
    connect(&shell.navigator, &Navigator::TopChanged, this, &BanDialog::Close);
}

void BanDialog::Ban(const User& user) {
    targetId = user.id;
    Panel(panelName);
    shell.navigator.ShowPanel(panelName);
}

bool BanDialog::Confirm(const QString& weeks) {
    bool whole = false;
    const int count = weeks.trimmed().toInt(&whole);
    // No weeks end the ban at once, and fewer than none have ended it already.
    const Instant until = context.rooms.time.GetServerTime() + std::chrono::weeks(count);
    if (targetId.isEmpty() || !whole || until < neverTime || until >= endOfTime) return false;

    Write(targetId, until, {}, {"Account banned successfully", "تم إيقاف الحساب بنجاح"});
    Close();
    return true;
}

void BanDialog::Close() {
    if (!std::exchange(targetId, {}).isEmpty()) shell.navigator.HidePanel(panelName);
}

void BanDialog::Unban(const User& user) {
    const auto confirmed = [this, userId = user.id] {
        Write(userId, neverTime, {{"unbanner", context.account.GetUserId()}},
              {"Account unbanned successfully", "تم رفع الحظر عن الحساب"});
        shell.navigation.NavigateBack();
    };
    shell.dialogs.confirmation.ShowConfirmation({"Confirm unbanning this account", "هل تريد رفع الحظر عن هذا الحساب؟"},
                                                confirmed);
}

void BanDialog::Write(const QString& userId, Instant bannedUntil, ValueMap fields, const Text& success) {
    fields["adminId"] = context.account.GetUserId();
    // False for a ban too: "bannedUntil" alone carries it.
    fields["banned"] = false;
    fields["bannedUntil"] = bannedUntil;

    const auto written = [this, userId, bannedUntil, success](const Error& error) {
        if (error)
            return context.banners.ShowBanner({"You don't have sufficient privileges", "ليس لديك صلاحيات كافية"});
        context.banners.ShowBanner(success);
        if (const UserPtr cached = context.users.cache.GetCachedUser(userId)) {
            auto changed = std::make_shared<User>(*cached);
            changed->bannedUntil = bannedUntil;
            context.users.cache.SetCachedUser(userId, std::move(changed));
        }
    };
    context.users.writer.UpdateUserAccount(userId, std::move(fields), {this, written});
    profiles.card.HideBlock();
}

}  // namespace tavlo
