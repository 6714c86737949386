import QtQuick

// Holds the pictures of a piece that may lie at any angle on the screen, and fills it.
// The software renderer mirrors a picture that lies exactly upside down, and its mirrored copy can run past the end
// of the window's buffer when a single row of the picture is to be redrawn. A turn far too small to see keeps such a
// face off that path.
Item {
    // How far the piece is turned on the screen.
    property real angle
    readonly property bool halfTurned: Math.abs(((angle % 360) + 360) % 360 - 180) < 1e-6

    anchors.fill: parent
    rotation: halfTurned ? 0.01 : 0
}
