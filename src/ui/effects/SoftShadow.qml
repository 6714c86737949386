pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui

// A soft shadow behind its parent, built of plain rectangles so that every renderer can draw it.
Item {
    id: shadow

    property color effectColor: "#80000000"
    // In table units: y points up.
    property point effectDistance: Qt.point(0, -Theme.gapSmall)
    property real blur: Theme.gapLarge
    property real radius: Theme.radius
    readonly property int rings: 6

    x: effectDistance.x
    y: -effectDistance.y
    z: -1
    width: parent.width
    height: parent.height

    Repeater {
        model: shadow.rings

        Rectangle {
            required property int index
            readonly property real spread: shadow.blur * Math.pow((index + 1) / shadow.rings, 2)

            anchors.fill: parent
            anchors.margins: -spread
            radius: shadow.radius + spread
            color: shadow.effectColor
            opacity: 1 / (shadow.rings + 2 * index)
        }
    }
}
