import QtQuick
import Tavlo.Games.Dominoes

DominoesTile {
    id: tile

    width: face.implicitWidth
    height: face.implicitHeight

    TileFace {
        id: face

        code: tile.code
        faceUp: tile.faceUp
        guide: tile.tag === "guide"
        shadowOffset: tile.tag === "dragging" ? Qt.point(7, 10) : Qt.point(2, 4)
        angle: tile.rotation + (tile.parent?.rotation ?? 0)
    }
}
