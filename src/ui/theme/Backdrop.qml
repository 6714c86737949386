import QtQuick

// The ground behind every menu: a pool of lamplight under a faint lattice.
Image {
    anchors.fill: parent
    source: Qt.resolvedUrl("lamplight.svg")

    Image {
        anchors.fill: parent
        source: "lattice.svg"
        fillMode: Image.Tile
    }
}
