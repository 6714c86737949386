pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui

// The quality of a connection, from no bar lit to three.
Rectangle {
    id: bars

    required property int level
    readonly property color lit: level >= 3 ? Theme.pingGood : level === 2 ? Theme.pingFair : Theme.pingPoor

    objectName: "network"
    width: 44
    height: width
    radius: width / 2
    color: Theme.night

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        height: 22
        spacing: 3

        Repeater {
            model: 3

            Rectangle {
                required property int index

                y: parent.height - height
                width: 6
                height: 10 + 6 * index
                radius: 2
                color: index < bars.level ? bars.lit : Theme.pingUnlit
            }
        }
    }
}
