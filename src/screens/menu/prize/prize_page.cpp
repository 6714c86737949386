/*
 * Sets the menu's prize button from the prize clock, on a timer and after changes of the account
 * or the remote settings. Opening the wheel marks the prize as taken and draws the sectors;
 * SpinWheel starts the motion, and its Stopped signal hands ShowPrize the sector to pay. The
 * panels read their state through properties that wheelChanged refreshes, so it is emitted after a
 * group of fields is settled.
 */
#include "screens/menu/prize/prize_page.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/remote_settings.h"
#include "core/s.h"
#include "core/user.h"
#include "platform/device/device.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Prize");
const QString wonPanel = QStringLiteral("PrizeWon");
// How often the countdown on the button is brought up to date.
constexpr double secondsBetweenChecks = 30;
// A moment to see the pointer on the prize.
constexpr double secondsBeforeResult = 0.8;

}  // namespace

PrizePage::PrizePage(MenuShell& shell)
    : MenuPage(shell, panelName, "PrizePanel.qml"),
      prizeClock(context.account, context.rooms.time, context.clock),
      motion(context.clock, context.random),
      routines(context.clock) {
    AddPanel(wonPanel, "PrizeWonPanel.qml");
    shell.entries.Add({.place = MenuPlace::Bar,
                       .order = 5,
                       .name = panelName,
                       .captionId = "prize",
                       .glyph = "redeem",
                       .action = [this] { PrizeOpen(); },
                       .enabled = false});
    connect(&context.account, &AccountState::AccountChanged, this, [this] {
        // The clock must take in the new account first, since the check of the button reads from
        // it.
        prizeClock.Heard();
        CheckDailyReward();
    });
    connect(&context.account, &AccountState::RemoteChanged, this, &PrizePage::CheckDailyReward);
    connect(&motion, &WheelMotion::turned, this, &PrizePage::turned);
    connect(&motion, &WheelMotion::Stopped, this, &PrizePage::ShowPrize);
    // The page is passed as an argument and not captured: the coroutine outlives this temporary
    // lambda, and captures would die with it, while its frame keeps the parameter.
    routines.Start([](PrizePage& page) -> Routine {
        while (true) {
            page.CheckDailyReward();
            co_await WaitSeconds(secondsBetweenChecks);
        }
    }(*this));
}

void PrizePage::CheckDailyReward() {
    // Read once, so that the button is never enabled without being lit. The first check replaces
    // the disabled state in which the entry was added.
    const bool due = prizeClock.Due();
    shell.entries.Change(panelName, [&](MenuEntry& entry) {
        entry.enabled = due;
        entry.lit = due;
        entry.note = prizeClock.Note();
    });
    if (!due && watchShown) {
        watchShown = false;
        emit wheelChanged();
    }
}

void PrizePage::PrizeOpen() {
    if (!context.device.Reachable()) {
        context.banners.ShowBanner({"Please check your network connection", "الرجاء التاكد من اتصال الشبكة"});
        return;
    }
    // The button is shut while the prize is not due; a second tap finds it so.
    if (!prizeClock.Due()) return;
    shell.navigation.NavigateTo(panelName);
    // The prize counts as taken when the wheel opens, not when it stops, so a player who never
    // spins still waits the full 24 hours.
    RefreshRenewalDate();
    InitializeWheel();
}

void PrizePage::RefreshRenewalDate() {
    prizeClock.RefreshRenewalDate(context.users.writer);
    CheckDailyReward();
}

void PrizePage::InitializeWheel() {
    motion.Reset();
    // The old result goes before new sectors are drawn, since its index would otherwise point at a
    // prize of the new wheel.
    wonSector.reset();
    commonShown = false;
    // The shared pointer is held in a local so that the raw one passed on stays valid during the
    // call.
    const auto me = context.account.myAccount();
    prizes.InitializeWheel(context.account.remote().prizeWheelProbabilities, me.get(), context.s, context.random);
    spinButtonShown = true;
    emit wheelChanged();
}

QVariantList PrizePage::Sectors() const {
    QVariantList sectors;
    // The order matters: a sector's place in this list is the index by which the stopped wheel
    // names it.
    for (const WheelPrizes::Sector& sector : prizes.Sectors()) {
        sectors.append(QVariantMap{{"id", sector.id},
                                   {"label", QVariant::fromValue(sector.label)},
                                   {"picture", WheelPrizes::GetPrizeIcon(sector.id)}});
    }
    return sectors;
}

void PrizePage::SpinWheel() {
    // The button is hidden by the first spin and returns only with a newly drawn wheel, which
    // gives one spin for each.
    if (!spinButtonShown || motion.IsSpinning()) return;
    context.audio.PlaySound("Spin");
    spinButtonShown = false;
    motion.SpinWheel();
    emit wheelChanged();
}

void PrizePage::ShowPrize(int sector) {
    // The index must belong to the wheel as last drawn; at() throws for one outside it.
    const WheelPrizes::Sector& prize = prizes.Sectors().at(sector);
    context.audio.PlaySound("Win");
    // Only the change of panel waits. The prize is paid now, so leaving in that moment does not
    // cost the player anything.
    routines.Invoke([this] { shell.navigation.NavigateTo(wonPanel); }, secondsBeforeResult);
    wonSector = sector;
    context.users.analytics.LogDailyBonus(prize.id);

    AccountWriter& writer = context.users.writer;
    if (prize.id.contains("coins")) {
        // The amount is read from the English label, whatever language is shown, so that label has
        // to carry the number that is paid.
        writer.IncrementAccountProperty("coins", WheelPrizes::AmountOf(prize.label.english));
    } else if (prize.id.contains("stars")) {
        writer.IncrementAccountProperty("stars", WheelPrizes::AmountOf(prize.label.english));
    } else if (WheelPrizes::IsItem(prize.id) && prizes.CommonPrize()) {
        // Only a market item shows as one.
        writer.AddPurchase(prizes.CommonPrize()->GetCodeName());
        commonShown = true;
    }
    // Stands outside the chain above, so an id that also names coins or stars would give both.
    if (prize.id.contains("diamond")) {
        writer.AddUnlockable(WheelPrizes::diamondAvatar);
        context.banners.ShowBanner({"A rare avatar was unlocked!", "تم فتح أفتار نادر!"});
    }
    // Emitted once the sector and the market item are both set, so the result panel never shows
    // one without the other.
    emit wheelChanged();
}

Text PrizePage::CommonTitle() const {
    const auto& item = prizes.CommonPrize();
    // The two descriptions are the English and the Arabic text; without an item both are empty.
    return item ? Text{item->GetDesc(), item->GetAraDesc()} : Text{};
}

void PrizePage::ReshowPrize() {
    watchShown = false;
    RefreshRenewalDate();
    shell.navigation.NavigateTo(panelName);
    InitializeWheel();
}

bool PrizePage::OnBack() {
    const QString top = shell.navigation.TopPanel();
    // Back does nothing on the wheel itself but is still reported as handled, which keeps the
    // player there until the spin leads on.
    if (top == panelName) return true;
    if (top == wonPanel) shell.navigation.NavigateTo("Main");
    // Compares the name taken before navigating, as the top panel may be "Main" by now.
    return top == wonPanel;
}

}  // namespace tavlo
