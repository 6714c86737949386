pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tavlo.Ui

// A banner with folded, swallow-tailed ends.
Item {
    id: ribbon

    property var pair
    property color color
    // With a glow, sparkles and larger words.
    property bool festive

    objectName: "ribbon"
    height: 128
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: [-1, 1]
        delegate: Shape {
            id: tail

            required property int modelData

            x: modelData < 0 ? 0 : ribbon.width
            y: Theme.gapLarge
            transform: Scale { xScale: tail.modelData }

            ShapePath {
                strokeColor: "transparent"
                fillColor: Qt.darker(ribbon.color, 1.5)

                PathSvg { path: "M-24 0H104L64 64 104 128H-24Z" }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: Qt.darker(ribbon.color, 2.6)

                PathSvg { path: "M-24 100H0V104L-24 128Z" }
            }
        }
    }
    Rectangle {
        objectName: "glow"
        anchors { fill: parent; margins: -Theme.gapSmall }
        visible: ribbon.festive
        radius: Theme.radiusSmall
        color: Theme.brass
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.gapSmall
        gradient: Gradient {
            GradientStop { position: 0; color: ribbon.color }
            GradientStop { position: 1; color: Qt.darker(ribbon.color, 1.3) }
        }
    }
    Label {
        objectName: "text"
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        pair: ribbon.pair
        size: ribbon.festive ? 75 : 67.5
        color: Theme.card
        style: Text.Raised
        styleColor: Qt.darker(ribbon.color, 2.6)
        bold: true
        centered: true
        shrinks: true
    }
    Row {
        objectName: "sparkles"
        anchors.centerIn: parent
        visible: ribbon.festive
        spacing: ribbon.width - 2 * (Theme.touch + Theme.margin)

        Repeater {
            model: 2
            delegate: Icon { name: "auto_awesome"; size: Theme.touch; color: Theme.card }
        }
    }
}
