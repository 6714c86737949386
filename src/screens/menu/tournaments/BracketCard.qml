pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// One table of the bracket, 290 high: its four seats, the two teams' scores, and what a tap on it does.
Tappable {
    id: card

    required property var table

    signal tapped
    signal seatTapped(int seat)

    objectName: "table" + table.index
    width: 420
    height: 290
    padding: Theme.gap
    onClicked: card.tapped()
    background: Surface { radius: Theme.radius }

    contentItem: ColumnLayout {
        spacing: Theme.gapSmall

        Repeater {
            model: card.table.seats

            Tappable {
                id: seat

                required property var modelData
                required property int index

                objectName: index + "b"
                Layout.fillWidth: true
                leftPadding: Theme.gapSmall
                rightPadding: Theme.gapSmall
                implicitHeight: 40
                onClicked: card.seatTapped(index)
                background: Rectangle { radius: Theme.radiusSmall; color: Qt.alpha(Theme[seat.modelData.tone] ?? Theme.empty_color, 0.8) }
                contentItem: RowLayout {
                    spacing: Theme.gapSmall
                    InlineSprite { objectName: "crown" + seat.index; visible: seat.modelData.crowned; name: "crown"; size: 32 }
                    Label { objectName: String(seat.index); Layout.fillWidth: true; text: Tr.pick(seat.modelData.name); size: Theme.small; shrinks: true }
                    Label { visible: seat.index < 2; text: Tr.figure(seat.index === 0 ? card.table.score1 : card.table.score2); size: Theme.small; bold: true; color: Theme.brass }
                }
            }
        }
        Rectangle {
            objectName: "button"
            Layout.fillWidth: true
            implicitHeight: 48
            radius: Theme.radiusSmall
            color: Theme[card.table.labelTone] ?? Theme.tableIdle

            Label { anchors.centerIn: parent; text: Tr.pick(card.table.label); size: Theme.small; bold: true; centered: true }
        }
    }
}
