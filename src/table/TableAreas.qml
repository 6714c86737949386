import QtQuick

// Where the screen's own things lie round a game's table, at every shape of window and in both languages. The screen
// puts them here, and a game keeps clear of them.
Item {
    readonly property real edge: 16
    readonly property size tag: Qt.size(200, 184)

    // Pause and "Scores"; emoji, chat and voice.
    readonly property rect hud: Qt.rect(0, 0, 480, 136)
    readonly property rect chat: Qt.rect(width - hud.width, 0, hud.width, hud.height)
    // Who watches, beside the HUD: clear of tag 2's buttons, and of the middle of the table.
    readonly property rect watchers: Qt.rect(hud.right, 0, 128, hud.height)

    // By screen position: bottom, right, top, left.
    readonly property rect tag0: Qt.rect(edge, height - 2 * edge - tag.height, tag.width, tag.height)
    readonly property rect tag1: Qt.rect(width - edge - tag.width, tag3.y, tag.width, tag.height)
    readonly property rect tag2: Qt.rect(width / 2 - 232, edge, tag.width, tag.height)
    readonly property rect tag3: Qt.rect(edge, height / 2 - 120, tag.width, tag.height)
    readonly property var tags: [tag0, tag1, tag2, tag3]

    anchors.fill: parent
}
