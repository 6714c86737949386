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
