import QtQuick
import Tavlo.Ui

// An inline sprite on its own: "coin", "star", "trophy", "crown", "omega" or "verified".
Item {
    id: sprite

    property string name
    property real size: Theme.heading

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: sprite.name === "verified" ? 0 : -0.04 * sprite.size
        text: Words.RenderSprite(sprite.name)
        textFormat: Text.StyledText
        font.family: sprite.name === "verified" ? Theme.iconFamily : Theme.fontFamily
        font.pixelSize: Math.max(1, sprite.size * 0.85)
    }
}
