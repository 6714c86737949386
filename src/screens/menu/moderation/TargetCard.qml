import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

ListRow {
    id: card

    // A TargetSummary.
    required property var summary

    objectName: "profile"

    PlayerPortrait {
        size: 128
        number: card.summary.player.avatar
        rank: card.summary.player.rank
        crowned: card.summary.player.crowned
    }
    ColumnLayout {
        spacing: 0

        MarkupLabel {
            objectName: "username"
            Layout.fillWidth: true
            markup: card.summary.player.handle
            size: Theme.large
            bold: true
        }
        Caption { objectName: "id"; Layout.fillWidth: true; text: card.summary.player.userId }
    }
    Pill { objectName: "Banned"; visible: card.summary.banned; textId: "admin_banned"; color: Theme.danger }
    Pill { objectName: "Stars"; sprite: "star"; text: Tr.number(card.summary.stars) }
    Pill { objectName: "Coins"; sprite: "coin"; text: Tr.number(card.summary.coins) }
    Pill { objectName: "Warnings"; iconName: "warning"; text: Tr.number(card.summary.warnings) }
}
