import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// An icon over its caption, for a bar of destinations.
Tappable {
    id: button

    property string iconName
    property color iconColor: Theme.text
    property int count: 0

    padding: Theme.gap

    background: Rectangle {
        implicitWidth: 2 * Theme.touch
        radius: Theme.radius
        color: button.enabled && (button.hovered || button.down) ? Theme.highlight : "transparent"
    }

    contentItem: ColumnLayout {
        spacing: 0

        Icon {
            Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom
            name: button.iconName
            size: Theme.display
            color: button.iconColor

            Badge {
                anchors { top: parent.top; left: parent.right; topMargin: -Theme.gapSmall; leftMargin: -Theme.gap }
                count: button.count
            }
        }
        Caption {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: button.text
            centered: true
            shrinks: true
        }
    }
}
