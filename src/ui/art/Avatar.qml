import QtQuick
import Tavlo.Ui

// A player's picture, by the number that the profile stores. Set `size`, or a width and a height.
Item {
    id: avatar

    property int number
    property real size: 96

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        id: disc

        readonly property color tone: Art.AvatarColor(avatar.number)
        readonly property bool ornate: Art.IsOrnateAvatar(avatar.number)

        anchors.centerIn: parent
        width: Math.min(avatar.width, avatar.height)
        height: width
        radius: width / 2
        color: ornate ? "#E8B54D" : Qt.darker(tone, 1.5)

        Rectangle {
            anchors.fill: parent
            // Whole units, or the software renderer leaves seams between the quarters of the circle.
            anchors.margins: Math.round(disc.width * (disc.ornate ? 0.04 : 0.025))
            radius: width / 2
            color: disc.tone
        }
        Glyph {
            anchors.centerIn: parent
            size: disc.width * 0.68
            text: Art.AvatarGlyph(avatar.number)
        }
    }
}
