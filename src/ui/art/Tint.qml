import QtQuick

// Lies over a pale picture and turns its white into `tint`, as multiplying would: the software renderer has no
// blend modes.
Rectangle {
    property color tint: "white"
    readonly property real kept: Math.min(tint.r, tint.g, tint.b)
    readonly property real cover: Math.max(1 - kept, 0.001)

    visible: kept < 1
    antialiasing: true
    color: Qt.rgba((tint.r - kept) / cover, (tint.g - kept) / cover, (tint.b - kept) / cover, cover)
}
