import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// For a player who holds every achievement.
Dialog {
    id: root

    required property AchievementsPage page

    titleId: "final_achievement_title"
    canGoBack: true
    onBack: page.navigation.NavigateBack()

    Trophy {
        objectName: "trophy"
        Layout.alignment: Qt.AlignHCenter
        type: 5
        size: 240

        SequentialAnimation on scale {
            running: root.visible
            NumberAnimation { from: 0.6; to: 1.08; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { to: 1; duration: Theme.normal }
        }
    }
    Label {
        objectName: "text"
        Layout.fillWidth: true
        textId: "final_achievement"
        wraps: true
        centered: true
    }
    buttons: MainButton { objectName: "ok"; textId: "ok"; onClicked: root.page.navigation.NavigateBack() }
}
