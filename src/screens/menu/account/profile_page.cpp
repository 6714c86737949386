/*
 * Builds the texts of the player's own profile and starts the edits made there. Bio and display
 * name go straight to the account writer, while a new handle goes through Handles together with
 * its payment. The star counter runs when the page is opened or uncovered, or when the account
 * updates while the page is on top; progress and the star text follow the number it shows.
 */
#include "screens/menu/account/profile_page.h"

#include <QDateTime>

#include <cmath>

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/ids.h"
#include "core/ranks.h"
#include "core/s.h"
#include "core/texts/markup.h"
#include "core/texts/text_format.h"
#include "core/validation.h"
#include "platform/device/device.h"
#include "screens/menu/account/handles.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

constexpr auto panelName = "MyProfile";
constexpr double barSeconds = 2;
constexpr int firstRenamePrice = 50;

// A negative last price means that the next rename is free. That rename stores 0, which makes the
// following one cost 50, and from there the price doubles: 100, 200, 400.
int RenamePrice(int lastRenamePrice) {
    if (lastRenamePrice < 0) return 0;
    return lastRenamePrice == 0 ? firstRenamePrice : 2 * lastRenamePrice;
}

}  // namespace

ProfilePage::ProfilePage(MenuShell& shell, Handles& handles)
    : AccountView(shell, panelName, "MyProfilePanel.qml"),
      handles(handles),
      curProfileStars(context.clock, barSeconds) {
    connect(&curProfileStars, &Counter::changed, this, &ProfilePage::counted);
    connect(this, &AccountView::changed, this, &ProfilePage::counted);
}

void ProfilePage::UpdateAccountView() {
    // Under another panel the count would run unseen; OnOpened and OnUncovered start it when the
    // page shows again.
    if (shell.navigation.TopPanel() == panelName) ProfileAnimation();
}

void ProfilePage::CopyMyID() {
    // ShortId cuts the id to this length, so it is shorter only when the id itself is, as with an
    // empty one. Nothing is copied then and no banner appears.
    if (ShortId().size() < user_id_max_length) return;
    context.device.SetClipboard(ShortId());
    context.banners.ShowBanner({"ID copied to clipboard", "تم نسخ ال ID"});
}

void ProfilePage::EditBio() {
    if (!context.account.myAccount()) return;
    shell.dialogs.edit.EditText({
        .ok = [this](const QString& bio) { context.users.writer.UpdateMyAccount("bio", bio); },
        .onChange = BioValid,
        .initValue = Me().bio,
        .placeholder = {"Enter bio", "أدخل الوصف"},
    });
}

void ProfilePage::EditUsername() {
    if (!context.account.myAccount()) return;
    // Price and payment are fixed as the dialog opens, so the amount charged is the one the dialog
    // was given, even if the account changes while the player types.
    const int price = RenamePrice(Me().lastRenamePrice);
    const ValueMap payment{{"coins", Value::Increment(-price)}, {"lastRenamePrice", price}};
    shell.dialogs.edit.EditText({
        .ok =
            [this, payment](const QString& handle) {
                handles.Request({handle, payment});
            },
        .onChange = [](const QString& handle) { return !HandleValid(handle); },
        .initValue = Me().handle,
        .price = price,
        .placeholder = {"Enter username", "أدخل الإسم"},
    });
}

QString ProfilePage::NameChanged(const QString& newName) {
    // A refused name is not stored; the field falls back to the handle, or to "Player" without
    // one.
    if (!NameValid(newName)) return Me().handle.isEmpty() ? "Player" : Me().handle;
    // As the check reads it: blanks around a name would only let it pass for another.
    const QString name = newName.trimmed();
    context.users.writer.UpdateMyAccount("username", name);
    return name;
}

Text ProfilePage::Bio() const {
    if (Me().bio.isEmpty()) return {markup::Italic("Tap to add bio"), markup::Italic("إضغط لإضافة وصف")};
    // The bio is drawn as markup, so the player's own text has to be escaped before the bold is
    // put around it.
    return {markup::Bold(markup::Escape(Me().bio))};
}

Text ProfilePage::BanNotice() const {
    if (!context.account.banned()) return {};
    const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(Me().bannedUntil.time_since_epoch());
    const QDateTime until = UnixTimeStampToDateTime(sinceEpoch.count());
    return {"This account is banned until " + until.toString("d/M/yyyy"),
            "هذا الحساب محظور بواسطة الإشراف حتى " + until.toString("yyyy/M/d")};
}

QString ProfilePage::ShortId() const { return context.account.GetUserId().left(user_id_max_length); }

QString ProfilePage::ShareOfMatches(int count) const {
    // Rounded up, so 1 of 3 matches reads 34%. The divisor is at least 1, which gives 0 of 0 as 0%
    // instead of dividing by zero.
    return QString("%1%").arg(static_cast<qint64>(std::ceil(100.0 * count / std::max(1, Me().totalMatches))));
}

int ProfilePage::Seeks() const { return Me().profileSeeks(context.s.title.project()); }

QString ProfilePage::NextRank() const { return GetNextRank(Me().rank); }

QString ProfilePage::StarsText() const {
    const int next = GetNextRankStars(Me().rank);
    // A next threshold of 0 means there is no further rank to count towards, and the stars then
    // stand alone.
    return Grouped(curProfileStars.Shown()) + (next == 0 ? QString() : " / " + Grouped(next));
}

}  // namespace tavlo
