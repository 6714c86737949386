import QtQuick
import Tavlo.Ui

// A round button with an icon, and a badge while `count` is above zero.
Tappable {
    id: button

    property string iconName
    property bool directional: false
    property bool main: false
    property color color: main ? Theme.brass : Theme.panel
    property color iconColor: main ? Theme.ink : Theme.text
    property real size: 96
    property int count: 0

    background: Rectangle {
        implicitWidth: button.size
        implicitHeight: button.size
        radius: height / 2
        color: button.hovered && button.enabled ? Qt.tint(button.color, Theme.highlight) : button.color

        Outline { radius: parent.radius }
    }

    contentItem: Icon {
        name: button.iconName
        size: button.size * 0.54
        color: button.iconColor
        directional: button.directional
    }

    Badge {
        anchors { top: parent.top; right: parent.right; margins: -Theme.gapSmall }
        z: 1
        count: button.count
    }
}
