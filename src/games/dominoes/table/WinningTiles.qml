pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Dominoes

// Five doubles, fanned: what rises behind the ribbon of a win.
Item {
    id: fan

    objectName: "tiles"
    anchors.fill: parent

    Repeater {
        model: [22, 44, 66, 55, 33]
        delegate: TileFace {
            required property int index
            required property int modelData
            readonly property real fromMiddle: index - 2

            x: (fan.width - width) / 2 + 72 * fromMiddle
            y: 8 + 7 * fromMiddle * fromMiddle
            z: -Math.abs(fromMiddle)
            width: 100
            height: 200
            code: modelData
            transformOrigin: Item.Bottom
            rotation: 13 * fromMiddle
        }
    }
}
