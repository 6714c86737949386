import QtQuick
import QtQuick.Layouts
import Tavlo.Games.Common
import Tavlo.Games.Dominoes
import Tavlo.Ui

Reveal {
    id: card

    required property PassOffer offer

    objectName: "passTurn"
    anchors.centerIn: parent
    width: 640
    height: content.implicitHeight + 2 * Theme.padding
    shown: offer.shown
    lingers: false
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    Surface { anchors.fill: parent; border.color: Theme.brass }
    ColumnLayout {
        id: content

        anchors { fill: parent; margins: Theme.padding }
        spacing: Theme.gapLarge

        Label {
            Layout.fillWidth: true
            textId: "pass_opening"
            size: Theme.large
            bold: true
            centered: true
            shrinks: true
        }
        ProgressBar { objectName: "fill"; Layout.fillWidth: true; value: card.offer.fill }
        RowLayout {
            spacing: Theme.gapLarge

            Button {
                objectName: "no"
                Layout.fillWidth: true
                textId: "no"
                sound: "Click"
                onClicked: card.offer.Decline()
            }
            Button {
                objectName: "yes"
                Layout.fillWidth: true
                textId: "yes"
                main: true
                sound: "Click"
                onClicked: card.offer.Accept()
            }
        }
    }
}
