pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// The open tables, one card each: a tap on a seat sits there, or opens the profile of whoever holds it.
Page {
    id: root

    required property LobbyPage page

    titleId: "lobby"
    onBack: page.navigation.NavigateBack()

    RowList {
        objectName: "rooms_container"
        model: root.page.rooms
        emptyId: root.page.rooms.failed ? "lobby_failed" : "lobby_none"
        emptyIcon: "table_restaurant"
        delegate: RoomListing { lobby: root.page }
    }
}
