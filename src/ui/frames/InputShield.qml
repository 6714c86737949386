import QtQuick

// Keeps taps, hovering and the wheel from whatever lies beneath.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
