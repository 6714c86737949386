pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

Panel {
    id: root

    required property EndPanel result
    // What C++ fills: the game's decoration, and the screen's buttons.
    readonly property Item decoration: decorationSlot
    readonly property Item buttons: buttonSlot

    // Runs from 0 to 1 as the panel opens, overshooting a little.
    property real entrance: 1
    readonly property bool triumph: result.won && result.special
    readonly property bool rout: !result.won && result.special

    objectName: "End"
    onVisibleChanged: if (visible) entering.restart()

    NumberAnimation {
        id: entering

        target: root
        property: "entrance"
        from: 0
        to: 1
        duration: 600
        easing.type: Easing.OutBack
    }

    Shade {
        objectName: "ShadeEnd"
        color: root.result.won ? "black" : root.rout ? Theme.routShade : Theme.lossShade
        opacity: 0.6
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((root.height - height) / 2) + 80
        width: 1280
        height: buttonSlot.y + buttonSlot.height

        Beams {
            anchors.centerIn: ribbon
            visible: root.result.won || root.rout
            color: root.result.won ? Theme.winBeam : Theme.routBeam
            scale: root.entrance * (root.result.special ? 1.18 : 1)
            rotation: 30 * root.entrance
        }
        Item {
            id: decorationSlot

            anchors { horizontalCenter: parent.horizontalCenter; bottom: ribbon.top; bottomMargin: -64 }
            width: 480
            height: 240
            visible: root.result.won
            transformOrigin: Item.Bottom
            scale: root.entrance
        }
        Icon {
            objectName: "broken_heart"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: ribbon.top; bottomMargin: -Theme.gapLarge }
            visible: root.rout
            name: "heart_broken"
            size: 200
            color: Theme.alert
            scale: root.entrance
        }
        Row {
            objectName: "trophies"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: ribbon.top; bottomMargin: -Theme.gapSmall }
            visible: root.triumph
            spacing: decorationSlot.width

            Repeater {
                model: 2
                delegate: Trophy { type: 3; size: 160; transformOrigin: Item.Bottom; scale: root.entrance }
            }
        }

        Surface {
            id: card

            anchors { horizontalCenter: parent.horizontalCenter; top: ribbon.verticalCenter }
            width: players.width + 2 * Theme.margin
            height: players.y + players.height + Theme.padding
            color: Theme.sheet

            SoftShadow { radius: Theme.radiusLarge; blur: Theme.padding }

            Standings {
                id: players

                x: Theme.margin
                y: ribbon.height / 2 + Theme.padding
                result: root.result
                entrance: root.entrance
            }
        }
        Ribbon {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            width: card.width + Theme.margin
            pair: root.result.ribbon
            color: root.result.won ? Theme.win_ribbon_color : Theme.lose_ribbon_color
            festive: root.triumph
            scale: 0.6 + 0.4 * root.entrance
        }

        Item {
            id: buttonSlot

            anchors { top: card.bottom; topMargin: Theme.padding }
            width: parent.width
            height: 104
        }
    }
}
