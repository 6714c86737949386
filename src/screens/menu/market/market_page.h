#pragma once

#include <QSet>

#include <map>

#include "core/catalogue.h"
#include "core/texts/text.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

struct User;

// An item of the market as its card draws it.
struct MartCard {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(tavlo::Text title MEMBER title)
    Q_PROPERTY(int category MEMBER category)
    Q_PROPERTY(int icon MEMBER icon)
    Q_PROPERTY(int price MEMBER price)
    // "forSale", "locked", "owned", "use" or "used".
    Q_PROPERTY(QString state READ StateName)
    Q_PROPERTY(bool explained MEMBER explained)

public:
    enum class State { ForSale, Locked, Owned, Use, Used };

    bool operator==(const MartCard&) const = default;
    QString StateName() const;

    QString code;
    Text title;
    int category = 0;
    int icon = 0;
    int price = 0;
    State state = State::ForSale;
    // A locked item that says how it is unlocked.
    bool explained = false;
};

// "Mart": the running title's cosmetic items, one category at a time. A card buys its item, or puts an owned one in
// use; "Info" tells how a locked one is unlocked.
class MarketPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* cards READ Cards CONSTANT)
    // Text ids of the categories that the title sells, and the one shown among them.
    Q_PROPERTY(QStringList tabs READ Tabs CONSTANT)
    Q_PROPERTY(int tab READ Tab NOTIFY changed)
    Q_PROPERTY(int owned READ Owned NOTIFY changed)
    Q_PROPERTY(int coins READ Coins NOTIFY changed)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    Q_PROPERTY(tavlo::Text info READ Info NOTIFY changed)

public:
    explicit MarketPage(MenuShell& shell);

    void OnOpened() override { MarketPlace(Category()); }
    void OnLeft(const QString& /*newTop*/) override { CloseInfo(); }
    bool OnBack() override { return CloseInfo(); }

    // Shows a category, `MartCategory` by number.
    void MarketPlace(int category);
    // Shows the category of that tab.
    Q_INVOKABLE void ShowTab(int tab);
    // What the card's button does: buy, or put in use.
    Q_INVOKABLE void Tap(const QString& code);
    // "Info", over the page.
    Q_INVOKABLE void ShowInfoPanel(const QString& code);
    // False when it was not shown.
    Q_INVOKABLE bool CloseInfo();

signals:
    void changed();

private:
    // What the account holds, with what this page has written since its last snapshot.
    struct Holdings {
        QSet<QString> owned;
        int coins = 0;
    };
    struct Counts {
        int purchased = 0;
        int common = 0;
        int rare = 0;
        int legendary = 0;
    };

    Rows* Cards() { return &cards; }
    // The categories that the title sells.
    std::vector<MartCategory> Sold() const;
    QStringList Tabs() const;
    int Tab() const;
    int Category() const { return static_cast<int>(which); }
    int Owned() const { return counts.purchased; }
    int Coins() const;
    bool IsBusy() const { return buying; }
    Text Info() const { return info; }

    const std::vector<Mart>& Items(MartCategory category);
    Holdings HoldingsOf(const User& me) const;
    int InUse(const User& me, MartCategory category) const;
    void Redraw();
    void Buy(const Mart& item);
    void MartUse(const Mart& item);
    void Written(MartCategory category, int icon);
    void CheckMartAchiv();

    MartCategory which = MartCategory::Theme;
    std::map<MartCategory, std::vector<Mart>> savedItems;
    RowModel<MartCard> cards{&MartCard::code};
    Counts counts;
    Text info;
    bool infoShown = false;
    // One purchase at a time; a second tap while it is under way costs nothing.
    bool buying = false;
    // Written, and not yet in a snapshot: bought items with their prices, and choices by category.
    std::map<QString, int> bought;
    std::map<MartCategory, int> chosen;
};

}  // namespace tavlo
