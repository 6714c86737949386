import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

EmailForm {
    id: root

    titleId: "restart_title"
    iconName: "refresh"
    canGoBack: false

    Explanation { textId: "restart_hint" }
    MainButton {
        objectName: "ok"
        Layout.fillWidth: true
        textId: "restart_close"
        onClicked: root.page.RestartGame()
    }
}
