import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// The delegate for a TournamentRow: its name, who may enter, what it pays, its state, and what the player can do.
ListRow {
    id: card

    required property var model

    objectName: model.id
    tappable: true
    spacing: Theme.gapLarge

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            Label { objectName: "title"; Layout.fillWidth: true; text: card.model.name; size: Theme.large; bold: true; shrinks: true }
            Rectangle {
                objectName: "state"
                implicitWidth: stateText.implicitWidth + 2 * Theme.gap
                implicitHeight: 48
                radius: Theme.radiusSmall
                color: Qt.hsva(card.model.hue, 0.37, 0.2, 1)

                Label {
                    id: stateText

                    anchors.centerIn: parent
                    text: Tr.pick(card.model.stateText)
                    size: Theme.small
                    bold: true
                    color: Qt.hsva(card.model.hue, 0.2, 1, 1)
                }
            }
        }
        RowLayout {
            spacing: Theme.gapLarge

            RowLayout {
                objectName: "rank"
                spacing: Theme.gapSmall
                Label { text: Tr.text("tournament_min_rank"); size: Theme.small; color: Theme.quiet }
                RankBadge { rank: card.model.minRank; size: 48 }
            }
            RowLayout {
                objectName: "players"
                spacing: Theme.gapSmall
                Icon { name: "group"; size: Theme.large; color: Theme.quiet }
                Label { objectName: "count"; text: card.model.maxPlayers; bold: true }
            }
            RowLayout {
                objectName: "rewards"
                spacing: Theme.gap
                RowLayout {
                    objectName: "coins"
                    visible: card.model.coins !== ""
                    spacing: 4
                    InlineSprite { name: "coin"; size: Theme.large }
                    Label { text: card.model.coins; color: Theme.brass; bold: true }
                }
                RowLayout {
                    objectName: "stars"
                    visible: card.model.stars !== ""
                    spacing: 4
                    InlineSprite { name: "star"; size: Theme.large }
                    Label { text: card.model.stars; color: Theme.brass; bold: true }
                }
                RowLayout {
                    objectName: "medallion"
                    visible: card.model.medallion !== ""
                    spacing: 4
                    InlineSprite { name: "trophy"; size: Theme.large }
                    Label { text: card.model.medallion; color: Theme.brass; bold: true }
                }
            }
        }
    }

    Rectangle {
        objectName: "button"
        Layout.preferredWidth: 340
        implicitHeight: 112
        radius: Theme.radius
        color: card.model.state === 1 ? Theme.brass : Theme.raised

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: 0

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: Tr.pick(card.model.buttonTitle)
                color: card.model.state === 1 ? Theme.ink : Theme.text
                bold: true
                centered: true
                shrinks: true
            }
            Label {
                objectName: "subtitle"
                Layout.fillWidth: true
                text: Tr.pick(card.model.buttonSubtitle)
                size: Theme.small
                color: card.model.state === 1 ? Theme.ink : Theme.quiet
                centered: true
                shrinks: true
            }
        }
    }
}
