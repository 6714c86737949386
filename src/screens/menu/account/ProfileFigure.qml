import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// One figure of the profile, over its caption.
Surface {
    id: root

    property string iconName
    property string captionId
    property string figure

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 248

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.iconName
            size: Theme.display
            color: Theme.brass
        }
        Label { width: parent.width; text: root.figure; size: Theme.display; bold: true; centered: true; shrinks: true }
        Caption { width: parent.width; textId: root.captionId; centered: true; shrinks: true }
    }
}
