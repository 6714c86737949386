import QtQuick
import Tavlo.Table
import Tavlo.Ui

// The landmarks of a trick table, between the screen's own things.
TableAreas {
    // Without the players' tags beside it, the top hand takes the middle.
    required property bool tagged

    readonly property point middle: Qt.point(width / 2, height / 2 - Theme.gapLarge)
    // The middle of each hand, by screen position.
    readonly property var hands: [
        Qt.point(width / 2, height - 112),
        Qt.point(tag1.left - 80, tag1.top + tag1.height / 2),
        Qt.point(tagged ? tag2.right + 192 : width / 2, tag2.top + 76),
        Qt.point(tag3.right + 80, tag3.top + tag3.height / 2)
    ]
    // Where the upper corners are free again.
    readonly property real underHud: hud.bottom + Theme.gapSmall

    // A point this far from the middle, on the way to a screen position.
    function towards(position, sideways, upright) {
        return Qt.point(middle.x + [0, 1, 0, -1][position] * sideways, middle.y + [1, 0, -1, 0][position] * upright);
    }
}
