import QtQuick
import QtQuick.Layouts
import Tavlo.Ui
import Tavlo.Games.Common
import Tavlo.Games.Whist

// The trump suit, the highest call and whose it is.
Reveal {
    id: contract

    required property Teams teams

    objectName: "ATO"
    implicitWidth: 248
    implicitHeight: 80
    shown: teams.tricks.shown

    Surface { anchors.fill: parent; radius: height / 2; border.color: Theme.brass }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall

        Rectangle {
            implicitWidth: 64
            implicitHeight: 64
            radius: height / 2
            color: Theme.card

            SuitSymbol { objectName: "trump"; anchors.centerIn: parent; suit: contract.teams.trump; size: 48 }
        }
        Label { Layout.fillWidth: true; pair: contract.teams.contract; bold: true; centered: true; shrinks: true }
    }
}
