import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// Where the passcode leads: the rare bird, and the title's music.
Rectangle {
    id: root

    required property SecretController scene

    objectName: "Secret"
    anchors.fill: parent
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.raised }
        GradientStop { position: 1; color: Theme.night }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.padding

        Avatar {
            objectName: "avatar"
            Layout.alignment: Qt.AlignHCenter
            number: 68
            size: 320

            SequentialAnimation on rotation {
                loops: Animation.Infinite
                NumberAnimation { from: -6; to: 6; duration: 1600; easing.type: Easing.InOutSine }
                NumberAnimation { from: 6; to: -6; duration: 1600; easing.type: Easing.InOutSine }
            }
        }
        Label {
            objectName: "title"
            Layout.alignment: Qt.AlignHCenter
            textId: "secret_title"
            size: Theme.display
            color: Theme.brass
            bold: true
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 1200
            textId: "secret_text"
            wraps: true
            centered: true
        }
    }
    IconButton {
        objectName: "Back"
        anchors { top: parent.top; left: parent.left; margins: Theme.margin }
        iconName: "arrow_back"
        directional: true
        onClicked: root.scene.BackToMainMenu()
    }
}
