import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// One figure of a profile, over its caption: in a well on a player's card, or `large` on a card of its own.
Rectangle {
    id: root

    property string figure
    property string captionId
    property string iconName
    property bool large: false

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: large ? 248 : column.implicitHeight + 2 * Theme.gap
    radius: large ? Theme.radiusLarge : Theme.radius
    color: large ? Theme.panel : Theme.well
    border.width: large ? Theme.line : 0
    border.color: Theme.hairline

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        spacing: 0

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: root.iconName
            size: root.large ? Theme.display : Theme.heading
            color: Theme.brass
        }
        Label {
            Layout.fillWidth: true
            text: Tr.figure(root.figure)
            size: root.large ? Theme.display : Theme.heading
            bold: true
            centered: true
            shrinks: true
        }
        Caption { Layout.fillWidth: true; textId: root.captionId; centered: true; shrinks: true }
    }
}
