import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

// Draws the card that it lies in.
CardFace {
    id: face

    required property CardItem card

    y: card.raised ? -height / 5 : 0
    width: card.width
    height: card.height
    cardId: card.cardId
    faceUp: card.faceUp
    classic: card.classic
    marked: card.marked
    tint: card.shaded ? shade : card.tint
    angle: card.rotation + (card.parent?.rotation ?? 0)
    transform: Scale { id: turn; origin.x: face.width / 2 }

    Behavior on y { Ease { duration: Theme.fast } }

    Ease { id: flip; target: turn; property: "xScale"; from: 0; to: 1 }
    Connections {
        target: face.card

        function onFlipped() { flip.restart(); }
    }
}
