import QtQuick
import Tavlo.Ui

// What a sector of the wheel gives: "coin", "star", "avatar", "emoji", "table", "theme", "music", "cards",
// "diamond" or "none".
Item {
    id: picture

    property string kind
    property real size: 96
    readonly property var glyphs: ({
            avatar: "face",
            emoji: "mood",
            table: "table_restaurant",
            theme: "wallpaper",
            music: "music_note",
            cards: "style",
            none: "help"
        })

    implicitWidth: size
    implicitHeight: size

    InlineSprite {
        anchors.centerIn: parent
        visible: picture.kind === "coin" || picture.kind === "star"
        name: picture.kind
        size: picture.size
    }
    Avatar {
        anchors.centerIn: parent
        visible: picture.kind === "diamond"
        number: 73
        size: picture.size
    }
    Icon {
        anchors.centerIn: parent
        visible: picture.glyphs[picture.kind] !== undefined
        name: picture.glyphs[picture.kind] ?? ""
        size: picture.size
        color: Theme.brass
    }
}
