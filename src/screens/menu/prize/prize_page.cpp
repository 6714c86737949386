#include "screens/menu/prize/prize_page.h"

#include <QLocale>

#include <cmath>

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/ranks.h"
#include "core/remote_settings.h"
#include "core/s.h"
#include "core/user.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

const QString panelName = QStringLiteral("Prize");
const QString wonPanel = QStringLiteral("PrizeWon");
const QString diamondAvatar = QStringLiteral("avrdiamond_color");
constexpr int poolASize = 8;
constexpr int poolADraws = 5;
constexpr int commonPriceCap = 500;
// How often the countdown on the button is brought up to date.
constexpr double secondsBetweenChecks = 30;
// The wheel's motion is given per sixtieth of a second.
constexpr double stepsPerSecond = 60;
constexpr double secondsBeforeResult = 0.8;

struct PrizeRow {
    const char* id;
    Text title;
};

// By the order of the remote weights: pool A, then pool B.
const std::array<PrizeRow, 18> wheelPrizes{{
    {"coins_5", {"x5", "x5"}},
    {"stars_5", {"x5", "x5"}},
    {"coins_10", {"x10", "x10"}},
    {"stars_10", {"x10", "x10"}},
    {"coins_15", {"x15", "x15"}},
    {"stars_15", {"x15", "x15"}},
    {"coins_25", {"x25", "x25"}},
    {"stars_25", {"x25", "x25"}},
    {"coins_30", {"x30", "x30"}},
    {"stars_30", {"x30", "x30"}},
    {"coins_50", {"x50", "x50"}},
    {"stars_50", {"x50", "x50"}},
    {"coins_80", {"x80", "x80"}},
    {"stars_80", {"x80", "x80"}},
    {"coins_100", {"x100", "x100"}},
    {"stars_100", {"x100", "x100"}},
    {"random_item", {"Special Item", "Special Item"}},
    {"diamond", {"Diamond", "ألماسة"}},
}};

// A market item, by the first letters of its code.
const std::array<PrizeRow, 4> itemPrizes{{
    {"theme", {"Theme", "خلفية"}},
    {"table", {"Table", "طاولة"}},
    {"avatar", {"Avatar", "أفتار"}},
    {"emoji", {"Emoji", "إيموجي"}},
}};
constexpr std::array itemPrefixes{"thm", "tab", "avr", "emo"};
constexpr std::array itemCategories{MartCategory::Theme, MartCategory::Table, MartCategory::Avatar,
                                    MartCategory::Emoji};

// The picture of a prize: "coin", "star", "avatar", "emoji", "table", "theme", "music", "cards", "diamond" or "none".
QString GetPrizeIcon(const QString& id) {
    static const std::array<std::pair<const char*, const char*>, 9> pictures{{{"coins", "coin"},
                                                                              {"stars", "star"},
                                                                              {"avatar", "avatar"},
                                                                              {"emoji", "emoji"},
                                                                              {"table", "table"},
                                                                              {"theme", "theme"},
                                                                              {"music", "music"},
                                                                              {"cards", "cards"},
                                                                              {"diamond", "diamond"}}};
    for (const auto& [kind, picture] : pictures) {
        if (id.contains(kind)) return picture;
    }
    return "none";
}

// The number after the "x" of a label, without its thousands' commas.
qint64 AmountOf(const QString& label) { return label.mid(label.indexOf('x') + 1).remove(',').toLongLong(); }

}  // namespace

PrizePage::PrizePage(MenuShell& shell)
    : MenuPage(shell, panelName, "PrizePanel.qml"),
      serverTime{context.rooms.time.GetServerTime(), context.clock.Now()},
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
        if (const Instant heard = context.rooms.time.GetServerTime(); heard != serverTime.heard)
            serverTime = {heard, context.clock.Now()};
        if (const auto me = context.account.myAccount(); me && renewedAt && me->lastPrize >= *renewedAt)
            renewedAt.reset();
        CheckDailyReward();
    });
    connect(&context.account, &AccountState::RemoteChanged, this, &PrizePage::CheckDailyReward);
    routines.Start([](PrizePage& page) -> Routine {
        while (true) {
            page.CheckDailyReward();
            co_await WaitSeconds(secondsBetweenChecks);
        }
    }(*this));
}

int PrizePage::SectorAt(double degrees) {
    const double turned = std::fmod(std::fmod(degrees + 30, 360) + 360, 360);
    return std::min(static_cast<int>(turned / 60), sectorCount - 1);
}

QString PrizePage::TimeLeft(Instant lastPrize, Instant serverTime) {
    const auto remaining = lastPrize + std::chrono::hours(reward_hours) - serverTime;
    if (const auto days = std::chrono::duration_cast<std::chrono::days>(remaining).count(); days > 0)
        return QString("%1 Days").arg(days);
    if (const auto hours = std::chrono::duration_cast<std::chrono::hours>(remaining).count(); hours > 0)
        return QString("%1 Hr").arg(hours);
    return QString("%1 Min").arg(std::chrono::duration_cast<std::chrono::minutes>(remaining).count());
}

Instant PrizePage::ServerNow() const {
    const Duration since = context.clock.Now() - serverTime.at;
    return serverTime.heard + std::chrono::duration_cast<Instant::duration>(since);
}

Instant PrizePage::LastPrize() const {
    const auto me = context.account.myAccount();
    const Instant stored = me ? me->lastPrize : neverTime;
    return renewedAt ? std::max(stored, *renewedAt) : stored;
}

void PrizePage::CheckDailyReward() {
    const auto& weights = context.account.remote().prizeWheelProbabilities;
    const bool offered = !weights.empty() && weights.front() != 0;
    const Instant now = ServerNow();
    const bool due = context.account.myAccount() && !context.account.suspicious() && offered &&
                     now - LastPrize() >= std::chrono::hours(reward_hours);
    const bool counting = !due && offered && context.account.myAccount() && !context.account.suspicious();
    shell.entries.Change(panelName, [&](MenuEntry& entry) {
        entry.enabled = due;
        entry.lit = due;
        entry.note = counting ? TimeLeft(LastPrize(), now) : QString();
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
    const Instant now = ServerNow();
    if (!context.account.myAccount() || now - LastPrize() < std::chrono::hours(reward_hours)) return;
    shell.navigation.NavigateTo(panelName);
    RefreshRenewalDate();
    InitializeWheel();
}

void PrizePage::RefreshRenewalDate() {
    context.users.writer.UpdateMyAccount("lastPrize", Value::ServerTime());
    renewedAt = ServerNow();
    CheckDailyReward();
}

void PrizePage::InitializeWheel() {
    angle = 0;
    startedRotation = gotPrize = false;
    cachedWheelCommonPrize.reset();
    wonSector.reset();
    commonShown = false;
    const auto& weights = context.account.remote().prizeWheelProbabilities;
    std::vector<Prize> poolA, poolB;
    for (std::size_t index = 0; index < wheelPrizes.size(); ++index) {
        const Prize prize{wheelPrizes[index].id, wheelPrizes[index].title, index < weights.size() ? weights[index] : 0};
        (index < poolASize ? poolA : poolB).push_back(prize);
    }
    prizes.clear();
    for (int draw = 0; draw < poolADraws; ++draw) prizes.push_back(GetRandomPrize(poolA));
    prizes.push_back(Replacement(GetRandomPrize(poolB)));
    spinButtonShown = true;
    for (int i = 0; i < sectorCount; ++i) std::swap(prizes[i], prizes[context.random.Range(i, sectorCount)]);
    labels.clear();
    for (const Prize& prize : prizes) labels.push_back(Label(prize));
    emit wheelChanged();
    emit turned();
}

const PrizePage::Prize& PrizePage::GetRandomPrize(const std::vector<Prize>& pool) {
    double total = 0;
    for (const Prize& prize : pool) total += prize.weight;
    double r = context.random.Between(0, total);
    for (const Prize& prize : pool) {
        if (r < prize.weight) return prize;
        r -= prize.weight;
    }
    return pool.front();
}

PrizePage::Prize PrizePage::Replacement(const Prize& drawn) {
    const auto me = context.account.myAccount();
    if (drawn.id == "diamond" && me && me->unlockables.contains(diamondAvatar)) return {"coins_500", {"x500", "x500"}};
    if (drawn.id != "random_item") return drawn;

    std::vector<std::pair<Mart, MartCategory>> offered;
    for (const MartCategory category : itemCategories) {
        for (const Mart& item : context.s.GetMarketPlaceItems(category)) {
            const bool owned = me && me->purchases.contains(item.GetCodeName());
            if (item.GetStars() >= 1 && item.GetStars() <= commonPriceCap && !owned && !item.GetLocked())
                offered.emplace_back(item, category);
        }
    }
    if (offered.empty()) return {"coins_100", {"x100", "x100"}};
    const auto& [item, category] = offered[context.random.Range(0, static_cast<int>(offered.size()))];
    cachedWheelCommonPrize = item;
    commonCategory = category;
    for (std::size_t kind = 0; kind < itemPrefixes.size(); ++kind) {
        if (item.GetCodeName().startsWith(itemPrefixes[kind])) return {itemPrizes[kind].id, itemPrizes[kind].title};
    }
    return {"coins_25", {"x25", "x25"}};
}

Text PrizePage::Label(const Prize& prize) const {
    if (!prize.id.contains("stars")) return prize.title;
    // Stars are worth more to the higher ranks.
    const auto me = context.account.myAccount();
    const double multiplier = GetRankMultiplier(me ? me->stars : 0);
    const auto stars = static_cast<qint64>(AmountOf(prize.title.english) * multiplier);
    const QString label = "x" + QLocale(QLocale::English).toString(stars);
    return {label, label};
}

QVariantList PrizePage::Sectors() const {
    QVariantList sectors;
    for (std::size_t sector = 0; sector < prizes.size(); ++sector) {
        sectors.append(QVariantMap{{"id", prizes[sector].id},
                                   {"label", QVariant::fromValue(labels[sector])},
                                   {"picture", GetPrizeIcon(prizes[sector].id)}});
    }
    return sectors;
}

void PrizePage::SpinWheel() {
    if (!spinButtonShown || isSpinning) return;
    context.audio.PlaySound("Spin");
    startedRotation = true;
    spinButtonShown = false;
    genSpeed = context.random.Between(4, 5);
    subSpeed = context.random.Between(0.01, 0.015);
    isSpinning = true;
    emit wheelChanged();
    routines.Start(Turn());
}

Routine PrizePage::Turn() {
    const double steps = ToSeconds(Clock::fixedStep) * stepsPerSecond;
    while (isSpinning) {
        co_await FixedStep();
        angle = std::fmod(angle + genSpeed * steps, 360);
        genSpeed -= subSpeed * steps;
        emit turned();
        if (genSpeed > 0) continue;
        isSpinning = false;
        genSpeed = 0;
        if (startedRotation && !gotPrize) FinalizePrize();
    }
}

void PrizePage::FinalizePrize() {
    startedRotation = false;
    gotPrize = true;
    ShowPrize(SectorAt(angle));
}

void PrizePage::ShowPrize(int sector) {
    const Prize& prize = prizes.at(sector);
    const Text& label = labels.at(sector);
    context.audio.PlaySound("Win");
    // A moment to see the pointer on the prize.
    routines.Invoke([this] { shell.navigation.NavigateTo(wonPanel); }, secondsBeforeResult);
    wonSector = sector;
    context.users.analytics.LogDailyBonus(prize.id);

    AccountWriter& writer = context.users.writer;
    if (prize.id.contains("coins")) {
        writer.IncrementAccountProperty("coins", AmountOf(label.english));
    } else if (prize.id.contains("stars")) {
        writer.IncrementAccountProperty("stars", AmountOf(label.english));
    } else if (const bool item =
                   std::ranges::any_of(itemPrizes, [&](const PrizeRow& row) { return prize.id == row.id; });
               item && cachedWheelCommonPrize) {
        // Only a market item shows as one.
        writer.AddPurchase(cachedWheelCommonPrize->GetCodeName());
        commonShown = true;
    }
    if (prize.id.contains("diamond")) {
        writer.AddUnlockable(diamondAvatar);
        context.banners.ShowBanner({"A rare avatar was unlocked!", "تم فتح أفتار نادر!"});
    }
    emit wheelChanged();
}

QString PrizePage::WonPicture() const { return wonSector ? GetPrizeIcon(prizes.at(*wonSector).id) : QString(); }

Text PrizePage::CommonTitle() const {
    return cachedWheelCommonPrize ? Text{cachedWheelCommonPrize->GetDesc(), cachedWheelCommonPrize->GetAraDesc()}
                                  : Text{};
}

void PrizePage::ReshowPrize() {
    watchShown = false;
    RefreshRenewalDate();
    shell.navigation.NavigateTo(panelName);
    InitializeWheel();
}

bool PrizePage::OnBack() {
    const QString top = shell.navigation.TopPanel();
    if (top == panelName) return true;
    if (top == wonPanel) shell.navigation.NavigateTo("Main");
    return top == wonPanel;
}

}  // namespace tavlo
