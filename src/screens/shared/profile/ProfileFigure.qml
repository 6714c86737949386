import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// One figure of a profile, over its caption.
Rectangle {
    id: root

    property string figure
    property string captionId
    property string iconName

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.well

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: Theme.gap }
        spacing: 0

        Icon { Layout.alignment: Qt.AlignHCenter; name: root.iconName; color: Theme.brass }
        Label { Layout.fillWidth: true; text: root.figure; size: Theme.heading; bold: true; centered: true; shrinks: true }
        Caption { Layout.fillWidth: true; textId: root.captionId; centered: true; shrinks: true }
    }
}
