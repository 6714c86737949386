import QtQuick
import Tavlo.Ui

// An avatar with its rank badge, and a top player's crown.
Avatar {
    id: portrait

    property string rank
    property bool crowned: false

    objectName: "avatar"

    InlineSprite {
        objectName: "crown"
        anchors { left: parent.left; top: parent.top; margins: -Theme.gapSmall }
        visible: portrait.crowned
        name: "crown"
        size: 0.45 * portrait.size
    }
    RankBadge {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -Theme.gapSmall }
        visible: rank !== ""
        rank: portrait.rank
        size: 0.45 * portrait.size
    }
}
