import QtQuick

// Three cards in the style of a market item: 0 is classic, any other number drawn.
VectorPicture {
    property int number

    implicitWidth: 320
    implicitHeight: 200
    source: `qrc:/art/cards/${number === 0 ? "classic" : "drawn"}/sample.svg`
}
