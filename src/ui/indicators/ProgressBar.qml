import QtQuick
import Tavlo.Ui

// Fills along the reading direction as `value` goes from 0 to 1.
Rectangle {
    id: bar

    property real value: 0
    property color fillColor: Theme.brass

    implicitWidth: 320
    implicitHeight: Theme.gap
    radius: height / 2
    color: Theme.hairline

    Rectangle {
        objectName: "fill"
        anchors.left: parent.left
        visible: bar.value > 0
        width: Math.max(height, Math.round(Math.min(1, bar.value) * bar.width))
        height: bar.height
        radius: bar.radius
        color: bar.fillColor
    }
}
