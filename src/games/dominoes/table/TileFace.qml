import QtQuick
import Tavlo.Ui

// The look of one domino, standing upright; turn it with `rotation`.
Item {
    id: tile

    // 10a + b, with 7 for the blank. The upper half shows b and the lower a.
    property int code: 77
    property bool faceUp: true
    // The ghost that shows where a dragged tile would go.
    property bool guide
    property color tint: guide ? "#91C3C3" : "white"
    // Where the shadow falls as the player sees it, y down, however the face is turned.
    property point shadowOffset: Qt.point(2, 4)
    // How far it is turned on the screen, for a face that lies on something turned.
    property real angle: rotation

    // The picture is 140 wide, with a margin of 2 and corners of radius 19.
    readonly property real unit: width / 140
    readonly property real turn: angle * Math.PI / 180

    implicitWidth: 70
    implicitHeight: 140
    opacity: guide ? 0.76 : 1

    TurnedFace {
        angle: tile.angle

        Rectangle {
            x: tile.shadowOffset.x * Math.cos(tile.turn) + tile.shadowOffset.y * Math.sin(tile.turn)
            y: tile.shadowOffset.y * Math.cos(tile.turn) - tile.shadowOffset.x * Math.sin(tile.turn)
            width: tile.width
            height: tile.height
            radius: 21 * tile.unit
            color: "#48000000"
            visible: !tile.guide
        }
        VectorPicture {
            anchors.fill: parent
            source: tile.faceUp ? `qrc:/art/tiles/${tile.code % 10 % 7}${Math.floor(tile.code / 10) % 7}.svg`
                                : "qrc:/art/tiles/back.svg"
        }
        Tint {
            anchors.fill: parent
            anchors.margins: 2 * tile.unit
            radius: 19 * tile.unit
            tint: tile.tint
        }
    }
}
