#pragma once

#include "rooms/room.h"
#include "screens/menu/history/history_row.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class SharePage;

// "Recordings": the player's stored matches ten to a page, their favourites, and where the title has them, the old
// recordings kept on the device. A row is shared, kept as a favourite, or tapped to be watched at the table.
class HistoryPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* entries READ Entries CONSTANT)
    Q_PROPERTY(int currentHistoryTab MEMBER currentHistoryTab NOTIFY changed)
    Q_PROPERTY(int historyPage MEMBER historyPage NOTIFY changed)
    Q_PROPERTY(bool older MEMBER older NOTIFY changed)
    Q_PROPERTY(bool newer MEMBER newer NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    Q_PROPERTY(QString emptyId MEMBER emptyId NOTIFY changed)
    Q_PROPERTY(QStringList tabs READ Tabs CONSTANT)

public:
    enum Tab { Matches, Favorites, Legacy };
    Q_ENUM(Tab)

    HistoryPage(MenuShell& shell, SharePage& share);

    void OnOpened() override { SelectHistoryTab(-1); }

    // -1 is the first opening.
    Q_INVOKABLE void SelectHistoryTab(int tab);
    // +1 for older matches, -1 for newer.
    Q_INVOKABLE void RefreshRecordings(int increment);
    Q_INVOKABLE void Favorite(const QString& id);
    Q_INVOKABLE void Share(const QString& id);
    Q_INVOKABLE void Replay(const QString& id);

signals:
    void changed();

private:
    Rows* Entries() { return &entries; }
    QStringList Tabs() const;

    void FetchHistory(bool favorites);
    void ShowLegacyRecordings();
    void RefreshHistory(std::vector<RoomPtr> rooms, bool legacy);
    void Redraw();
    HistoryRow RowOf(const Room& room) const;
    const Room* Find(const QString& id) const;
    void Unfavor(const QString& id);

    SharePage& share;
    RowModel<HistoryRow> entries{&HistoryRow::id};
    std::vector<RoomPtr> shown;
    bool shownLegacy = false;
    int currentHistoryTab = -1;
    int historyPage = 0;
    int lastShownPage = 0;
    bool firstFetchHistory = true;
    bool older = false;
    bool newer = false;
    bool loading = false;
    QString emptyId;
};

}  // namespace tavlo
