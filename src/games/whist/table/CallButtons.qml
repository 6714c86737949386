pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui
import Tavlo.Games.Common
import Tavlo.Games.Whist

// The calls that the player may make, and the request for a second tap.
Reveal {
    id: buttons

    required property Calling calling

    width: row.width + 2 * Theme.gapLarge
    height: row.height + 2 * Theme.gapLarge
    shown: calling.offered.length > 0
    lingers: false
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    Surface { anchors.fill: parent; border.color: Theme.brass }

    Pill {
        objectName: "verify"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: Theme.gap
        visible: buttons.calling.lastPressedName >= 0
        iconName: "touch_app"
        textId: "verify_call"
    }
    Row {
        id: row

        objectName: "bidding"
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Repeater {
            model: buttons.calling.offered

            Button {
                required property int modelData

                objectName: modelData
                width: modelData === 0 ? 2 * Theme.touch : Theme.touch + Theme.gapSmall
                height: Theme.touch + Theme.gapLarge
                horizontalPadding: 0
                text: modelData === 0 ? Tr.text("pass") : modelData
                size: modelData === 0 ? Theme.large : Theme.heading
                main: modelData === buttons.calling.lastPressedName
                color: main ? Theme.brass : modelData === 0 ? Theme.danger : Theme.raised
                onClicked: buttons.calling.BidPlayer(modelData)
            }
        }
    }
}
