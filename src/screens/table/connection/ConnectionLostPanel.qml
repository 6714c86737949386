import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

Dialog {
    id: root

    required property ConnectionWatch connection
    required property PauseMenu menu

    objectName: "Connection Lost"
    titleId: "connection_lost"
    iconName: "signal_wifi_off"
    // A lost link comes with up to three banners at once: the rejoin, the failed retry and the call to rejoin.
    cardDrop: 220
    buttons: [
        Button {
            objectName: "quit"
            textId: "leave_room"
            iconName: "exit_to_app"
            color: Theme.danger
            onClicked: root.menu.Quit()
        },
        MainButton {
            objectName: "reconnect"
            textId: "reconnect"
            iconName: "refresh"
            onClicked: root.connection.Reconnect()
        }
    ]

    Label {
        Layout.fillWidth: true
        textId: "connection_lost_hint"
        color: Theme.quiet
        centered: true
        wraps: true
    }
}
