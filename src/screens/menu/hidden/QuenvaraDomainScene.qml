import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// A quiet place beyond the menu: a turning sky, and the way home.
Item {
    id: root

    required property QuenvaraDomain scene

    objectName: "QuenvaraDomain"
    anchors.fill: parent
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    Sky {
        anchors.fill: parent
        theme: 31

        NumberAnimation on degrees { from: 0; to: 360; duration: 240000; loops: Animation.Infinite }
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.padding

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "auto_awesome"
            size: 160
            color: Theme.brass
        }
        Label {
            objectName: "title"
            Layout.alignment: Qt.AlignHCenter
            textId: "quenvara_title"
            size: Theme.title
            color: Theme.brass
            bold: true
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 1200
            textId: "quenvara_text"
            wraps: true
            centered: true
            color: Theme.text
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
