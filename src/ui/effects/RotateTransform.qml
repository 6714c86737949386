import QtQuick

// Turns its children for as long as they show.
Item {
    id: turning

    // Degrees a second, counter-clockwise.
    property real speed: 0

    RotationAnimation on rotation {
        from: 0
        to: turning.speed > 0 ? -360 : 360
        duration: turning.speed === 0 ? 0 : 1000 * 360 / Math.abs(turning.speed)
        loops: Animation.Infinite
        running: turning.visible && turning.speed !== 0
    }
}
