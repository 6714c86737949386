import QtQuick
import Tavlo.Games.Common

// A card of a guide's picture, as the tables draw it.
CardFace {
    required property var modelData

    width: 100
    height: 140
    cardId: modelData.number
    faceUp: modelData.faceUp
    marked: modelData.marked
    shaded: modelData.shaded
}
