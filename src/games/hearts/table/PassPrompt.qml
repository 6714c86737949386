pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui
import Tavlo.Games.Common
import Tavlo.Games.Hearts

// Asks for the pass, and lights a pip for each card chosen.
Reveal {
    id: prompt

    required property Passing passing

    objectName: "select"
    width: column.implicitWidth + 2 * Theme.margin
    height: column.implicitHeight + 2 * Theme.gapLarge
    shown: passing.prompting
    lingers: false
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    Surface { anchors.fill: parent }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        spacing: Theme.gap

        Label { textId: "select_pass"; size: Theme.large; bold: true }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Repeater {
                model: prompt.passing.cardsPerPass

                Rectangle {
                    required property int index

                    width: Theme.gapLarge
                    height: Theme.padding
                    radius: Theme.gapSmall / 2
                    color: index < prompt.passing.deesCards.length ? Theme.brass : Theme.hairline
                }
            }
        }
    }
}
