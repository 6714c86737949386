import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// The ways on from the end panel.
CenteredRow {
    id: root

    required property EndMenu menu
    required property PauseMenu pause
    required property bool online
    required property bool watching

    anchors.fill: parent
    spacing: Theme.gap

    Button {
        objectName: "quit"
        textId: "leave_table"
        iconName: "exit_to_app"
        directional: true
        color: Theme.danger
        onClicked: root.pause.Quit()
    }
    Button {
        objectName: "save"
        visible: root.menu.canSave
        horizontalPadding: Theme.gapLarge
        iconName: "bookmark_border"
        onClicked: root.menu.SaveRecording()
    }
    Button {
        objectName: "find"
        Layout.fillWidth: true
        visible: !root.watching
        textId: root.online ? "find_another_table" : "find_online_table"
        iconName: "search"
        onClicked: root.menu.FindAnotherMatch()
    }
    MainButton {
        objectName: "continue"
        Layout.fillWidth: true
        visible: !root.watching
        textId: root.online ? "continue_playing" : "play_again"
        iconName: root.online ? "play_arrow" : "replay"
        onClicked: root.menu.continueTapped()
    }
}
