import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Shared
import Tavlo.Ui

Dialog {
    id: root

    required property EditDialog editor

    objectName: "Edit"
    iconName: "edit"
    onVisibleChanged: if (visible) field.forceActiveFocus()
    buttons: [
        Button {
            objectName: "cancel"
            Layout.preferredWidth: 4.5 * Theme.touch
            textId: "cancel"
            sound: "Back"
            onClicked: root.editor.Cancel()
        },
        MainButton {
            objectName: "confirm"
            Layout.preferredWidth: 4.5 * Theme.touch
            enabled: root.editor.canConfirm
            markup: Tr.pick(root.editor.confirmLabel)
            sound: "Click"
            onClicked: root.editor.Confirm()
        }
    ]

    TextField {
        id: field

        objectName: "enter"
        text: root.editor.text
        placeholderPair: root.editor.placeholder
        onTextEdited: root.editor.SetText(text)
        onAccepted: root.editor.Confirm()
    }
}
