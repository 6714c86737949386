import QtQuick
import Tavlo.Games.Common

// A card of a guide's picture, as the tables draw it.
CardFace {
    required property var modelData

    width: 120
    height: 168
    cardId: modelData.number
    faceUp: modelData.faceUp
    marked: modelData.marked
    shaded: modelData.shaded
}
