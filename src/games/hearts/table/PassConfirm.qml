pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui
import Tavlo.Games.Common
import Tavlo.Games.Hearts

// The four chosen cards. A tap anywhere on it passes them.
Reveal {
    id: confirm

    required property Passing passing
    // In the face that the player chose, as the hand is.
    property bool classic

    objectName: "meldOptions"
    width: button.width
    height: button.height
    shown: passing.confirming
    lingers: false
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    Tappable {
        id: button

        objectName: "confirm"
        padding: Theme.gap
        rightPadding: mirrored ? Theme.gap : Theme.padding
        leftPadding: mirrored ? Theme.padding : Theme.gap
        onClicked: confirm.passing.confirmed()

        background: Surface { border.color: Theme.brass; border.width: 2 * Theme.line }
        contentItem: RowLayout {
            spacing: Theme.gapLarge

            Row {
                spacing: -44
                LayoutMirroring.enabled: false

                Repeater {
                    model: confirm.passing.deesCards

                    CardFace {
                        required property int modelData

                        objectName: modelData
                        width: 100
                        height: 140
                        cardId: modelData
                        classic: confirm.classic
                    }
                }
            }
            Label { textId: "pass_cards"; size: Theme.heading; color: Theme.brass; bold: true }
            Icon { name: "check"; size: Theme.display; color: Theme.brass }
        }
    }
}
