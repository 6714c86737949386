import QtQuick
import QtQuick.Shapes
import Tavlo.Ui

// Offers the pile's card as a fifty for as long as its ring lasts.
Tappable {
    id: button

    property real fill: 1
    readonly property real ringWidth: 10

    objectName: "fifty"
    width: 144
    height: width
    visible: false

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.night
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * button.ringWidth
        radius: width / 2
        color: Theme.brass

        Label { anchors.centerIn: parent; text: "50"; size: 56; color: Theme.ink; bold: true }
    }
    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.text
            strokeWidth: button.ringWidth
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: button.width / 2
                centerY: centerX
                radiusX: centerX - button.ringWidth
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * button.fill
            }
        }
    }
}
