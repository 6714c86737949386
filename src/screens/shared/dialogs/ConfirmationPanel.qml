import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Shared
import Tavlo.Ui

Dialog {
    id: root

    required property ConfirmationDialog confirmation

    objectName: "Confirmation"
    iconName: "help_outline"
    buttons: [
        Button {
            objectName: "no"
            Layout.preferredWidth: 4 * Theme.touch
            textId: "no"
            sound: "Back"
            onClicked: root.confirmation.DismissConfirmation()
        },
        MainButton {
            objectName: "yes"
            Layout.preferredWidth: 4 * Theme.touch
            textId: "yes"
            sound: "Click"
            onClicked: root.confirmation.Confirm()
        }
    ]

    MarkupLabel {
        objectName: "question"
        Layout.fillWidth: true
        pair: root.confirmation.question
        size: Theme.large
        centered: true
        wraps: true
    }
}
