pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Games.Common
import Tavlo.Ui

Panel {
    id: root

    required property Scoreboard board
    readonly property real columnWidth: sheet.width / Math.max(1, board.columns.count)
    readonly property real rowHeight: 64

    objectName: "Scores"

    Shade { onTapped: if (root.board.canGoBack) root.board.Back() }

    Surface {
        anchors.centerIn: parent
        width: 1280
        height: 904
        color: Theme.sheet
        scale: 0.94 + 0.06 * root.presence

        SoftShadow { radius: Theme.radiusLarge; blur: Theme.padding }
        InputShield {}

        RowLayout {
            id: header

            anchors { left: sheet.left; right: sheet.right; top: parent.top; topMargin: Theme.padding }
            height: Theme.touch
            spacing: Theme.gapLarge

            Heading { textId: "scores_title" }
            Pill { objectName: "elim"; visible: text !== ""; pair: root.board.limit }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "back"
                visible: root.board.canGoBack
                size: Theme.touch
                iconName: "close"
                onClicked: root.board.Back()
            }
        }

        Item {
            id: sheet

            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
            anchors { margins: Theme.margin; topMargin: Theme.gapLarge }

            Row {
                objectName: "v_seps"
                visible: root.board.hands.count > 0

                Repeater {
                    model: root.board.columns
                    delegate: Item {
                        id: lane

                        required property bool own

                        width: root.columnWidth
                        height: sheet.height

                        Rectangle {
                            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
                            radius: Theme.radius
                            color: lane.own ? Qt.alpha(Theme.my_tag_color, 0.3) : Theme.well
                        }
                    }
                }
            }
            Row {
                id: names

                objectName: "names"

                Repeater {
                    model: root.board.columns
                    delegate: Label {
                        required property int key
                        required property var name

                        objectName: key
                        width: root.columnWidth
                        height: Theme.touch
                        leftPadding: Theme.gapLarge
                        rightPadding: Theme.gapLarge
                        pair: name
                        // Partners share a heading and shrink to fit it; a long name takes a second line before it
                        // is cut off.
                        shrinks: root.board.columns.count === 2
                        wraps: true
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        bold: true
                        centered: true
                    }
                }
            }
            Rectangle { anchors.top: names.bottom; width: sheet.width; height: Theme.line; color: Theme.hairline }

            RowList {
                id: list

                objectName: "scores"
                anchors { left: parent.left; right: parent.right; top: names.bottom; bottom: totals.top }
                anchors { topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
                spacing: 0
                model: root.board.hands
                emptyId: "scores_none"
                emptyIcon: "edit_note"
                // The latest hand is the one that is looked for.
                onVisibleChanged: if (visible) positionViewAtEnd()
                delegate: Row {
                    id: hand

                    required property int number
                    required property var cells
                    readonly property bool latest: number === list.count - 1

                    objectName: number

                    Repeater {
                        model: hand.cells
                        delegate: Label {
                            id: cell

                            required property int index
                            required property string modelData
                            // The font's spade is black, so it needs a card's ivory behind it.
                            readonly property bool showsCard: modelData.includes("♠")

                            objectName: index
                            width: root.columnWidth
                            height: root.rowHeight
                            text: Tr.figure(modelData)
                            size: Theme.large
                            color: showsCard ? Theme.blackSuit : hand.latest ? Theme.text : Theme.quiet
                            bold: hand.latest
                            centered: true

                            Rectangle {
                                anchors.centerIn: parent
                                z: -1
                                width: cell.contentWidth + Theme.padding
                                height: root.rowHeight - Theme.gapSmall
                                visible: cell.showsCard
                                radius: Theme.radiusSmall
                                color: Theme.card
                            }
                        }
                    }
                }
            }

            Rectangle { anchors.bottom: totals.top; width: sheet.width; height: Theme.line; color: Theme.brassShade }
            Row {
                id: totals

                objectName: "totals"
                anchors.bottom: parent.bottom

                Repeater {
                    model: root.board.columns
                    delegate: Label {
                        required property int key
                        required property int total
                        required property bool out

                        objectName: key
                        width: root.columnWidth
                        height: 112
                        text: Tr.number(total)
                        size: Theme.display
                        color: out ? Theme.alert : Theme.brass
                        bold: true
                        centered: true
                    }
                }
            }
            Row {
                objectName: "flames"
                anchors.verticalCenter: totals.verticalCenter

                Repeater {
                    model: root.board.columns
                    delegate: Item {
                        id: mark

                        required property int key
                        required property bool out

                        width: root.columnWidth
                        height: Theme.display

                        Icon {
                            objectName: mark.key
                            anchors { left: parent.left; leftMargin: Theme.gapLarge }
                            visible: mark.out
                            name: "local_fire_department"
                            size: Theme.display
                            color: Theme.alert
                        }
                    }
                }
            }
        }

        Rectangle {
            readonly property bool stamped: stamp.text !== ""

            objectName: "fifty"
            anchors { right: parent.right; top: parent.top; rightMargin: 160; topMargin: -Theme.gap }
            width: stamp.implicitWidth + 2 * Theme.margin
            height: 120
            visible: stamped
            radius: Theme.radius
            color: Theme.brass
            border { width: 6; color: Theme.brassShade }
            rotation: Tr.rtl ? -6 : 6
            scale: stamped ? 1 : 2.5

            Behavior on scale { Ease { duration: Theme.slow } }

            Label {
                id: stamp

                anchors.centerIn: parent
                pair: root.board.badge
                size: Theme.display
                color: Theme.ink
                bold: true
            }
        }
    }
}
