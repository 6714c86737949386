pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property MarketPage page

    titleId: "shop"
    onBack: page.navigation.NavigateBack()
    actions: [
        Pill {
            objectName: "count"
            iconName: "inventory_2"
            text: Tr.figure(Words.Grouped(root.page.owned) + "/" + Words.Grouped(root.page.cards.count))
        },
        Pill { objectName: "coins"; sprite: "coin"; text: Tr.number(root.page.coins); size: Theme.large }
    ]

    Tabs {
        objectName: "tabs"
        tabs: root.page.tabs
        currentIndex: root.page.tab
        onPicked: index => root.page.ShowTab(index)
    }

    TileGrid {
        id: grid

        objectName: "cards"
        model: root.page.cards
        minimumCellWidth: 336
        cellHeight: 400
        delegate: MartCardView {
            width: grid.cellWidth - Theme.gap
            height: grid.cellHeight - Theme.gap
            busy: root.page.busy
            onTapped: root.page.Tap(model.code)
            onExplain: root.page.ShowInfoPanel(model.code)
        }
    }
}
