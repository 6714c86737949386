pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// One room of the lobby: its name and rules on the start side, its four seats, then watching and deleting.
ListRow {
    id: row

    required property LobbyPage lobby
    required property string roomId
    required property var name
    required property var subtitle
    required property int score
    required property int mode
    required property string rank
    required property int speed
    required property int textChat
    required property bool voice
    required property bool locked
    required property bool spectate
    required property bool deletable
    required property var seats

    objectName: roomId
    tappable: true
    onClicked: lobby.TapRoom()

    ColumnLayout {
        Layout.preferredWidth: 440
        spacing: 0

        Label { objectName: "title"; Layout.fillWidth: true; pair: row.name; size: Theme.large; bold: true }
        MatchFacts { Layout.fillWidth: true; subtitle: row.subtitle; score: row.score; mode: row.mode }
        Row {
            spacing: Theme.gap
            topPadding: Theme.gapSmall

            RankBadge { objectName: "rank"; rank: row.rank; size: 48 }
            Icon {
                objectName: "turn_time"
                name: ["hourglass_bottom", "timer", "bolt"][row.speed]
                size: Theme.large
                color: Theme.quiet
            }
            Icon {
                objectName: "texting"
                name: row.textChat === 0 ? "speaker_notes_off" : row.textChat === 1 ? "chat_bubble" : "keyboard"
                size: Theme.large
                color: row.textChat === 0 ? Theme.alert : Theme.quiet
            }
            Icon {
                objectName: "voice"
                name: row.voice ? "mic" : "mic_off"
                size: Theme.large
                color: row.voice ? Theme.quiet : Theme.alert
            }
            Icon {
                objectName: "lock"
                visible: row.locked
                name: "lock"
                size: Theme.large
                color: Theme.brass
            }
        }
    }

    Repeater {
        objectName: "mask"
        model: row.seats

        Tappable {
            id: seat

            required property int index
            required property var modelData
            readonly property int tone: modelData.tone

            objectName: String(index)
            Layout.fillWidth: true
            Layout.preferredWidth: 240
            implicitHeight: 2 * Theme.touch
            visible: modelData.shown
            onClicked: row.lobby.TapSeat(row.roomId, index)

            background: Rectangle {
                objectName: seat.index + "b"
                radius: Theme.radius
                color: [Theme.empty_color, Theme.sit_color, Theme.robot_color, Theme.my_tag_color,
                        Theme.player_tag_color, Theme.inactive_color][seat.tone]
                border.color: seat.hovered ? Theme.text : Theme.hairline
                border.width: Theme.line
            }
            contentItem: Label {
                pair: seat.modelData.label
                centered: true
                shrinks: true
                bold: seat.tone >= 2
            }
        }
    }

    IconButton {
        objectName: "spectate"
        visible: row.spectate
        iconName: "visibility"
        onClicked: row.lobby.Spectate(row.roomId)
    }
    IconButton {
        objectName: "delete"
        visible: row.deletable
        iconName: "delete"
        color: Theme.danger
        onClicked: row.lobby.Delete(row.roomId)
    }
}
