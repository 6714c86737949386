import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// A request that the player may put off.
Dialog {
    id: root

    required property StartPrompts page
    property string hintId
    property string acceptId

    signal accepted

    buttons: [
        Button {
            objectName: "no"
            Layout.preferredWidth: 4.5 * Theme.touch
            textId: "not_now"
            onClicked: root.page.navigation.NavigateBack()
        },
        MainButton {
            objectName: "yes"
            Layout.preferredWidth: 4.5 * Theme.touch
            textId: root.acceptId
            onClicked: root.accepted()
        }
    ]

    Explanation { textId: root.hintId }
}
