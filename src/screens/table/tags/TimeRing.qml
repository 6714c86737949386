import QtQuick
import QtQuick.Shapes

// The time left for a turn, draining round an avatar. The table's countdown sets `fill` and `color`.
Shape {
    id: ring

    property real fill: 0
    property color color: "white"
    readonly property real thickness: 10

    objectName: "time"

    ShapePath {
        strokeWidth: ring.thickness
        strokeColor: ring.fill > 0 ? ring.color : "transparent"
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: ring.width / 2
            centerY: ring.height / 2
            radiusX: (ring.width - ring.thickness) / 2
            radiusY: radiusX
            startAngle: -90
            sweepAngle: 360 * Math.max(0, Math.min(1, ring.fill))
        }
    }
}
