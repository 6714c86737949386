pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// Who watches the table. A tap opens their card.
Dialog {
    id: root

    required property SpectatorList list
    required property SeatActions seats

    objectName: "Spectators"
    titleId: "spectators"
    canGoBack: true
    cardWidth: 1000
    cardHeight: 760

    RowList {
        objectName: "Players"
        model: root.list.spectators
        emptyId: "spectators_none"
        emptyIcon: "visibility"
        delegate: ListRow {
            id: row

            required property string userId
            required property string handle
            required property int avatar

            objectName: userId
            tappable: true
            onClicked: root.seats.OpenProfile(userId)

            Avatar { objectName: "avatar"; number: row.avatar; size: Theme.touch }
            Label { objectName: "username"; Layout.fillWidth: true; text: row.handle; bold: true }
        }
    }
}
