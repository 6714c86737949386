import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

RowLayout {
    id: root

    required property ChatPage page

    objectName: "Edit Msg"
    spacing: Theme.gap
    onVisibleChanged: if (visible) field.forceActiveFocus()

    TextField {
        id: field

        objectName: "text"
        maximumLength: root.page.longestMessage
        text: root.visible ? root.page.options.draft : ""
        onTextEdited: root.page.options.draft = text
        onAccepted: root.page.options.Submit()
    }
    IconButton {
        objectName: "submit"
        size: Theme.touch
        main: true
        iconName: "check"
        sound: "Click"
        onClicked: root.page.options.Submit()
    }
}
