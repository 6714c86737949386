/*
 * Runs the shop: it lists the items of one category as cards, buys them, puts them in use and
 * reports achievements for collections. Redraw builds the cards and the counts from the account,
 * with two overlays on top: bought and chosen hold what this page has written but the account does
 * not show yet. The overlays shrink as the account catches up and are emptied when there is no
 * account. CheckMartAchiv reads the counts that Redraw leaves behind, so a change must be redrawn
 * before it is checked.
 */
#include "screens/menu/market/market_page.h"

#include <algorithm>
#include <utility>

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/s.h"
#include "core/user.h"
#include "platform/base/prefs.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const QString panelName = QStringLiteral("Mart");
const QString infoPanel = QStringLiteral("Info");
constexpr int rareAbove = 500;
constexpr int legendaryToCollect = 5;
// Every account may take it, though the catalogue keeps it locked.
const QString freeLockedItem = QStringLiteral("avrcoffee_color");

// Indexed by the value of MartCategory, so the order here must follow the enum.
constexpr std::array categoryIds{"mart_themes", "mart_cards",   "mart_tables",
                                 "mart_music",  "mart_avatars", "mart_emoji"};

// The account's field that names the item in use; none for emoji, which are all in use once owned.
const char* FieldOf(MartCategory category) {
    switch (category) {
        case MartCategory::Theme: return "theme";
        case MartCategory::Cards: return "cards";
        case MartCategory::Table: return "table";
        case MartCategory::Avatar: return "avatar";
        default: return nullptr;
    }
}

// The item in use as the account has it.
int StoredChoice(const User& me, MartCategory category) {
    switch (category) {
        case MartCategory::Theme: return me.theme;
        case MartCategory::Cards: return me.cards;
        case MartCategory::Table: return me.table;
        // Answers for every remaining category, so it is asked only about those for which FieldOf
        // gives a field.
        default: return me.avatar;
    }
}

// Exactly 500 stars is still common and 501 is rare. A locked item is never common; at 600 stars
// it counts as both rare and legendary.
bool IsCommon(const Mart& item) { return item.GetStars() <= rareAbove && !item.GetLocked(); }

}  // namespace

QString MartCard::StateName() const {
    switch (state) {
        case State::ForSale: return "forSale";
        case State::Locked: return "locked";
        case State::Owned: return "owned";
        case State::Use: return "use";
        case State::Used: return "used";
    }
    return {};
}

MarketPage::MarketPage(MenuShell& shell) : MenuPage(shell, panelName, "MartPanel.qml") {
    AddPanel(infoPanel, "MartInfoPanel.qml");
    shell.entries.Add({.place = MenuPlace::Bar,
                       .order = 20,
                       .name = "Shop",
                       .captionId = "shop",
                       .glyph = "storefront",
                       .action = [&shell] { shell.navigation.NavigateTo(panelName); }});
    connect(&context.account, &AccountState::AccountChanged, this, [this] {
        if (const auto me = context.account.myAccount()) {
            // Once the account lists the purchase, its coins are net of the price too. With 800
            // coins and an item at 300, the overlay shows 500; left in place after the account
            // itself says 500, it would show 200.
            std::erase_if(bought, [&](const auto& entry) { return me->purchases.contains(entry.first); });
            // A choice is dropped when the account agrees with it, and until then it hides the
            // older stored one.
            std::erase_if(chosen, [&](const auto& entry) { return StoredChoice(*me, entry.first) == entry.second; });
        } else {
            bought.clear();
            chosen.clear();
        }
        Redraw();
    });
}

void MarketPage::MarketPlace(int category) {
    // Any number is accepted and pulled into the range of the categories, so which can always
    // index martNames.
    which = static_cast<MartCategory>(std::clamp(category, 0, static_cast<int>(martNames.size()) - 1));
    Redraw();
    CheckMartAchiv();
}

void MarketPage::Tap(const QString& code) {
    const auto& items = Items(which);
    const auto item = std::ranges::find(items, code, &Mart::GetCodeName);
    const MartCard* card = cards.Find(code);
    // Looked up among the current category only, so a code from a tab that has since been left
    // does nothing. The card supplies the state as it was last drawn.
    if (item == items.end() || !card) return;
    switch (card->state) {
        case MartCard::State::ForSale: Buy(*item); break;
        case MartCard::State::Use:
            context.audio.PlaySound("Click");
            MartUse(*item);
            CheckMartAchiv();
            break;
        default: break;
    }
}

void MarketPage::ShowInfoPanel(const QString& code) {
    const auto& items = Items(which);
    const auto item = std::ranges::find(items, code, &Mart::GetCodeName);
    if (item == items.end()) return;
    info = {"Unlock this item by:\n\n" + item->condEng, "يتم فتحها عن طريق:\n\n" + item->condAra};
    // Sent before the panel is shown, so that it comes up with the new text.
    emit changed();
    Panel(infoPanel);
    shell.navigator.ShowPanel(infoPanel);
    infoShown = true;
}

bool MarketPage::CloseInfo() {
    // Tells the caller whether there was anything to close; the exchange clears the flag, so a
    // second call returns false.
    if (!std::exchange(infoShown, false)) return false;
    shell.navigator.HidePanel(infoPanel);
    return true;
}

void MarketPage::ShowTab(int tab) {
    const auto sold = Sold();
    // Tabs count only the categories on sale. If cards are left out, tab 1 is the second entry of
    // Sold and not category 1.
    if (tab >= 0 && tab < std::ssize(sold)) MarketPlace(static_cast<int>(sold[tab]));
}

// Keeps the enum's order and leaves out empty categories, and cards for a title without card
// faces. Tabs, Tab and ShowTab all rely on this one list, so their indices agree.
std::vector<MartCategory> MarketPage::Sold() const {
    std::vector<MartCategory> sold;
    for (std::size_t category = 0; category < martNames.size(); ++category) {
        const auto kind = static_cast<MartCategory>(category);
        if (kind == MartCategory::Cards && !context.s.HasCardFaces()) continue;
        if (!context.s.GetMarketPlaceItems(kind).empty()) sold.push_back(kind);
    }
    return sold;
}

QStringList MarketPage::Tabs() const {
    QStringList tabs;
    for (const MartCategory category : Sold()) tabs << categoryIds[static_cast<std::size_t>(category)];
    return tabs;
}

int MarketPage::Tab() const {
    const auto sold = Sold();
    // When the current category is not on sale, this is the number of tabs, one past the last.
    return static_cast<int>(std::ranges::find(sold, which) - sold.begin());
}

int MarketPage::Coins() const {
    const auto me = context.account.myAccount();
    return me ? HoldingsOf(*me).coins : 0;
}

// Fetches a category on first use and keeps it, so later calls return the same list, and an item
// found in it can be passed on through a redraw.
const std::vector<Mart>& MarketPage::Items(MartCategory category) {
    auto saved = savedItems.find(category);
    if (saved == savedItems.end()) saved = savedItems.emplace(category, context.s.GetMarketPlaceItems(category)).first;
    return saved->second;
}

// The account's purchases and coins with the overlay of bought applied: each item in it is added
// to the owned ones and its price taken off. The price check and the shown balance both use this,
// so coins just spent cannot be spent again while the account lags.
MarketPage::Holdings MarketPage::HoldingsOf(const User& me) const {
    Holdings holdings{.owned = {me.purchases.begin(), me.purchases.end()}, .coins = me.coins};
    for (const auto& [code, price] : bought) {
        holdings.owned.insert(code);
        holdings.coins -= price;
    }
    return holdings;
}

int MarketPage::InUse(const User& me, MartCategory category) const {
    const auto choice = chosen.find(category);
    return choice != chosen.end() ? choice->second : StoredChoice(me, category);
}

void MarketPage::Redraw() {
    // Counted afresh on each run, as the loop below only adds.
    counts = {};
    std::vector<MartCard> drawn;
    const auto me = context.account.myAccount();
    const Holdings holdings = me ? HoldingsOf(*me) : Holdings{};
    for (const Mart& item : Items(which)) {
        MartCard card{.code = item.GetCodeName(),
                      .title = {item.GetDesc(), item.GetAraDesc()},
                      .category = static_cast<int>(which),
                      .icon = item.GetIcon(),
                      .price = item.GetStars()};
        const bool unlocked = !item.GetLocked() || item.GetCodeName() == freeLockedItem ||
                              (me && me->unlockables.contains(item.GetCodeName()));
        if (holdings.owned.contains(item.GetCodeName())) {
            ++counts.purchased;
            if (which == MartCategory::Avatar) {
                counts.common += IsCommon(item) ? 1 : 0;
                counts.rare += item.GetStars() > rareAbove ? 1 : 0;
                counts.legendary += item.GetLocked() ? 1 : 0;
            }
            if (!FieldOf(which))
                card.state = MartCard::State::Owned;
            else
                card.state = InUse(*me, which) == item.GetIcon() ? MartCard::State::Used : MartCard::State::Use;
        } else if (!unlocked) {
            // The explanation is offered only where the item has a condition to show.
            card.state = MartCard::State::Locked;
            card.explained = !item.condEng.isEmpty();
        } else if (item.GetLocked()) {
            // Unlocked, it is free.
            card.price = 0;
        }
        drawn.push_back(std::move(card));
    }
    cards.SetRows(std::move(drawn));
    emit changed();
}

void MarketPage::Buy(const Mart& item) {
    const auto me = context.account.myAccount();
    if (buying || !me) return;
    // A locked item gets here only once it is unlocked for this account, and then costs nothing;
    // Redraw shows the same price of 0.
    const int price = item.GetLocked() ? 0 : item.GetStars();
    if (HoldingsOf(*me).coins < price) {
        context.banners.ShowBanner({"No enough coins", "ليس لديك عملات كافية"});
        return;
    }
    // The coins and the item go in one write, so that neither is lost without the other; an item is put in use at
    // once, but an emoji, which is in use as soon as it is owned.
    ValueMap purchase{{"coins", Value::Increment(-price)}, {"purchases", Value::ArrayUnion({item.GetCodeName()})}};
    if (const char* field = FieldOf(which)) purchase[field] = item.GetIcon();
    // Copied now because the viewer may turn to another category before the answer comes.
    const MartCategory category = which;
    const auto answered = [this, category, code = item.GetCodeName(), price,
                           icon = item.GetIcon()](const Error& error) {
        buying = false;
        if (!error) {
            context.audio.PlaySound("Buy");
            // The snapshot may have come first.
            if (const auto me = context.account.myAccount(); me && !me->purchases.contains(code)) bought[code] = price;
            if (FieldOf(category)) Written(category, icon);
        }
        Redraw();
        if (!error) CheckMartAchiv();
    };
    // Set before the write, so that an answer given during the call can clear it. It holds off a
    // second purchase until then, and a write that is not accepted releases it at once.
    buying = true;
    if (!context.users.writer.UpdateMyAccount(std::move(purchase), {this, answered})) buying = false;
    emit changed();
}

// Unlike a purchase, the choice is shown before the server answers. On an error its overlay entry
// is dropped, and the redraw falls back to the account's value.
void MarketPage::MartUse(const Mart& item) {
    const char* field = FieldOf(which);
    const auto me = context.account.myAccount();
    if (!field || !me || InUse(*me, which) == item.GetIcon()) return;
    const MartCategory category = which;
    const auto answered = [this, category](const Error& error) {
        if (error) chosen.erase(category);
        Redraw();
    };
    context.users.writer.UpdateMyAccount(field, item.GetIcon(), {this, answered});
    Written(category, item.GetIcon());
    Redraw();
}

void MarketPage::Written(MartCategory category, int icon) {
    // An overlay entry is kept only while the account still says otherwise; one that already
    // agrees needs none.
    if (const auto me = context.account.myAccount(); me && StoredChoice(*me, category) != icon)
        chosen[category] = icon;
    else
        chosen.erase(category);
    if (category != MartCategory::Theme) return;
    // A theme is also applied on the spot and noted in the preferences, without waiting for the
    // account.
    context.prefs.SetInt("last_theme", icon);
    shell.theme.SetTheme(icon);
}

void MarketPage::CheckMartAchiv() {
    AchievementsDatabase& achievements = context.users.achievements;
    const auto& items = Items(which);
    const QString name = martNames[static_cast<std::size_t>(which)];
    if (which == MartCategory::Avatar) {
        const auto common = std::ranges::count_if(items, IsCommon);
        const auto rare = std::ranges::count_if(items, [](const Mart& item) { return item.GetStars() > rareAbove; });
        // Owned items are compared with the catalogue: 12 common avatars on sale need a count of
        // 12. Legendary ones need only five, however many there are.
        if (counts.common == common) achievements.NewAchievement("acv" + name);
        if (counts.rare == rare) achievements.NewAchievement("acv" + name + "rare");
        if (counts.legendary >= legendaryToCollect) achievements.NewAchievement("acv" + name + "legendary");
    } else if (counts.purchased == static_cast<int>(items.size())) {
        achievements.NewAchievement("acv" + name);
    }
    const auto me = context.account.myAccount();
    // Asked of the account's own achievements, not of the counts, because the counts cover just
    // the category on show.
    const auto holds = [&](const char* code) { return me && me->achievements.contains(code); };
    if (holds("acvthemeBG") && holds("acvtableBG") && holds("acvavatarBG") && holds("acvemojiBG"))
        achievements.NewAchievement("acvbuyall");
}

}  // namespace tavlo
