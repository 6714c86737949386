import QtQuick
import Tavlo.Ui

// A theme whose picture goes all the way round (the clouds and the galaxy), seen turned by `degrees`.
Item {
    id: sky

    property int theme
    property real degrees
    readonly property real turnWidth: Math.max(width, height * 16 / 9)

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    clip: true

    Row {
        x: -sky.turnWidth * (sky.degrees % 360) / 360
        // The copies overlap, or scaling would leave a hairline between them.
        spacing: -1

        Repeater {
            model: 2

            Image {
                width: sky.turnWidth + 1
                height: sky.height
                // The menu keeps a sky under every theme, and a hidden one would decode its picture all the same.
                source: sky.visible ? Art.Kept(Art.ThemePicture(sky.theme)) : ""
            }
        }
    }
}
