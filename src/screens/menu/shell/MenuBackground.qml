import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

Item {
    id: root

    required property MenuTheme theme
    readonly property real degreesPerSecond: 3

    anchors.fill: parent

    Image {
        objectName: root.theme.isFlames ? "Flames" : "BG"
        anchors.fill: parent
        visible: !root.theme.isSky
        // A hidden picture would still be decoded, at full size, each time the menu comes back.
        source: root.theme.isSky ? "" : root.theme.picture
        fillMode: Image.PreserveAspectCrop
        // Flames rise from the foot of the picture.
        verticalAlignment: root.theme.isFlames ? Image.AlignBottom : Image.AlignVCenter
    }

    Sky {
        objectName: "Sky"
        anchors.fill: parent
        visible: root.theme.isSky
        theme: root.theme.number

        NumberAnimation on degrees {
            running: root.theme.isSky
            from: 0
            to: 360
            duration: 1000 * 360 / root.degreesPerSecond
            loops: Animation.Infinite
        }
    }
}
