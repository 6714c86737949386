pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property HistoryPage page

    titleId: "history_title"
    maximumWidth: 1600
    onBack: page.navigation.NavigateBack()
    actions: Spinner { objectName: "loading"; visible: root.page.loading && root.page.entries.count > 0 }

    Tabs {
        objectName: "tabs"
        tabs: root.page.tabs
        currentIndex: root.page.currentHistoryTab
        onPicked: index => root.page.SelectHistoryTab(index)
    }

    RowList {
        objectName: "entries"
        model: root.page.entries
        emptyText: root.page.emptyId ? Tr.text(root.page.emptyId) : ""
        emptyIcon: root.page.currentHistoryTab === HistoryPage.Favorites ? "star_border" : "history"
        delegate: HistoryLine {
            onClicked: root.page.Replay(model.id)
            onShareTapped: root.page.Share(model.id)
            onFavoriteTapped: root.page.Favorite(model.id)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: root.page.newer || root.page.older

        Button {
            objectName: "newer"
            visible: root.page.newer
            textId: "history_newer"
            iconName: "chevron_left"
            directional: true
            onClicked: root.page.RefreshRecordings(-1)
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "older"
            visible: root.page.older
            textId: "history_older"
            iconName: "chevron_right"
            directional: true
            onClicked: root.page.RefreshRecordings(1)
        }
    }
}
