import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// The delegate for a LeaderRow: the place or its medal, the player, and the board's score.
ListRow {
    id: line

    required property var model

    objectName: model.userId
    tappable: true
    highlighted: model.own

    Item {
        objectName: "place"
        implicitWidth: 72
        implicitHeight: 72

        Icon {
            objectName: "medal"
            anchors.centerIn: parent
            visible: line.model.medal > 0
            name: "military_tech"
            size: 72
            color: [Theme.brass, Theme.quiet, Theme.brassShade][line.model.medal - 1] ?? Theme.brass
        }
        Label {
            anchors.fill: parent
            visible: line.model.medal === 0
            text: line.model.place
            size: Theme.large
            bold: true
            centered: true
            shrinks: true
        }
    }
    PlayerPortrait {
        number: line.model.avatar
        rank: line.model.rank
        crowned: line.model.crowned
    }
    MarkupLabel {
        objectName: "username"
        Layout.fillWidth: true
        markup: line.model.handle
        bold: true
    }
    Label {
        objectName: "stars"
        text: Tr.figure(line.model.score)
        size: Theme.large
        color: Theme.brass
        bold: true
    }
    InlineSprite { name: line.model.scoreSprite; size: Theme.heading }
}
