pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property BlockedPage page

    titleId: "friends_blocked"
    maximumWidth: 1200
    onBack: page.navigation.NavigateBack()

    RowList {
        objectName: "players"
        model: root.page.players
        emptyId: "friends_none_blocked"
        emptyIcon: "block"
        delegate: PlayerLine { onClicked: root.page.profiles.OpenPlayerProfile(model.userId) }
    }
}
