pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property LeaderboardPage page

    titleId: "leaderboard"
    maximumWidth: 1400
    onBack: page.navigation.NavigateBack()

    Tabs {
        objectName: "tabs"
        tabs: root.page.tabs
        currentIndex: root.page.currentLeaderboardTab
        onPicked: index => root.page.SelectLeaderboardTab(index)
    }

    RowList {
        id: list

        objectName: "leaders"
        model: root.page.leaders
        emptyId: "leaderboard_empty"
        emptyIcon: "leaderboard"
        delegate: LeaderLine { onClicked: root.page.profiles.OpenPlayerProfile(model.userId) }

        Connections {
            target: root.page
            function onScrollWanted(row) { list.scrollTo(row, 0.5); }
        }
    }

    LeaderLine {
        objectName: "me"
        model: root.page.me
        onClicked: root.page.TapOwnRow()
    }
}
