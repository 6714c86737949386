import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

Dialog {
    id: root

    required property PauseMenu menu
    required property TableNavigation navigation
    required property bool online
    required property bool watching

    objectName: "Pause"
    titleId: online ? "table_menu" : "paused"
    iconName: online ? "menu" : "pause_circle_outline"
    cardWidth: 720

    MainButton {
        objectName: "resume"
        Layout.fillWidth: true
        textId: "resume"
        iconName: "play_arrow"
        onClicked: root.menu.Resume()
    }
    Button {
        objectName: "options"
        Layout.fillWidth: true
        textId: "options"
        iconName: "settings"
        onClicked: root.navigation.NavigateTo("Options")
    }
    Button {
        objectName: "restart"
        Layout.fillWidth: true
        visible: !root.online && !root.watching
        textId: "restart"
        iconName: "replay"
        onClicked: root.menu.Restart()
    }
    Button {
        objectName: "leave"
        Layout.fillWidth: true
        textId: root.online ? "leave_room" : "leave_table"
        iconName: "exit_to_app"
        directional: true
        color: Theme.danger
        onClicked: root.menu.Quit()
    }
}
