pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// Rays of light from its centre, which fade with distance.
Item {
    id: beams

    property color color
    readonly property int count: 12
    readonly property real reach: 760

    objectName: "beams"

    Repeater {
        model: beams.count
        delegate: Shape {
            required property int index

            rotation: index * 360 / beams.count
            transformOrigin: Item.TopLeft

            ShapePath {
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x2: beams.reach

                    GradientStop { position: 0; color: Qt.alpha(beams.color, 0.45) }
                    GradientStop { position: 1; color: Qt.alpha(beams.color, 0) }
                }

                PathLine { x: beams.reach; y: -beams.reach / 8 }
                PathLine { x: beams.reach; y: beams.reach / 8 }
            }
        }
    }
}
