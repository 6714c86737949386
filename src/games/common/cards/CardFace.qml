import QtQuick
import Tavlo.Ui

// The look of one card, five wide to seven high. It is a single shared image, so a table may hold a hundred.
Item {
    id: card

    // Suit x 13 + rank; 200 is a free joker, and 100 + X a joker that stands for card X.
    property int cardId
    property bool faceUp: true
    // Pips and court cards, in place of one large sign.
    property bool classic
    // Greyed: selected, or not playable.
    property bool shaded
    readonly property color shade: "#BFBFBF"
    property color tint: shaded ? shade : "white"
    // Outlined: just taken from the pile.
    property bool marked
    // How far it is turned on the screen, for a face that lies on something turned.
    property real angle: rotation

    readonly property bool known: cardId === 200 || (cardId >= 0 && cardId < 200 && cardId % 100 < 52)
    // The picture is 200 wide, with a margin of 4 for its shadow and corners of radius 15.
    readonly property real unit: width / 200

    implicitWidth: 150
    implicitHeight: 210

    TurnedFace {
        angle: card.angle

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4 * card.unit
            radius: 23 * card.unit
            color: "#66A7CC"
            visible: card.marked
        }
        VectorPicture {
            anchors.fill: parent
            source: card.faceUp && card.known
                    ? `image://cards/${card.classic ? "classic" : "drawn"}/${card.cardId}`
                    : "image://cards/back"
        }
        Tint {
            anchors.fill: parent
            anchors.margins: 4 * card.unit
            radius: 15 * card.unit
            tint: card.tint
        }
    }
}
