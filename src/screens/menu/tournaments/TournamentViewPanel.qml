pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// The bracket: a column for each round, each table beside the two that feed it.
Page {
    id: root

    required property TournamentsPage page

    objectName: "TournamentView"
    title: page.bracket.name
    maximumWidth: 1824
    onBack: page.navigation.NavigateBack()
    actions: MainButton {
        objectName: "next"
        visible: root.page.bracket.nextShown
        textId: "tournament_enter"
        onClicked: root.page.bracket.JoinNextMatch()
    }

    Label {
        objectName: "time"
        Layout.fillWidth: true
        visible: root.page.bracket.timeShown
        text: Tr.pick(root.page.bracket.timeText)
        color: Theme.brass
        centered: true
        wraps: true
    }

    Flickable {
        id: view

        objectName: "View"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        // As wide as the view at least, so that in Arabic the first round stands at the right.
        contentWidth: Math.max(width, columns.implicitWidth)
        contentHeight: columns.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: columns

            anchors.left: parent.left
            // Room for the current round's lane to stand out at the edges.
            padding: Theme.gapSmall

            Repeater {
                model: root.page.bracket.rounds

                Row {
                    id: round

                    required property var modelData
                    required property int index
                    readonly property int pitch: modelData.spacing + tableHeight
                    readonly property int tableHeight: 290
                    readonly property int headerHeight: 152

                    Item {
                        objectName: "round_" + round.index
                        implicitWidth: tables.implicitWidth
                        implicitHeight: tables.implicitHeight

                        // The lane of the round being played.
                        Rectangle {
                            objectName: "lane"
                            anchors { fill: parent; margins: -Theme.gapSmall }
                            visible: round.modelData.current
                            radius: Theme.radiusLarge
                            color: Theme.highlight
                            border.width: Theme.line
                            border.color: Theme.hairline
                        }

                        Column {
                            id: tables

                            spacing: Theme.gap

                            Rectangle {
                                objectName: "header"
                                width: 420
                                height: round.headerHeight
                                radius: Theme.radius
                                color: round.modelData.current ? Theme.roundCurrent : Theme.roundOther
                                border.width: round.modelData.current ? 3 : 0
                                border.color: Theme.brass

                                Column {
                                    anchors.centerIn: parent
                                    Label { objectName: "title"; anchors.horizontalCenter: parent.horizontalCenter; text: Tr.pick(round.modelData.title); bold: true; centered: true }
                                    Label { objectName: "time"; anchors.horizontalCenter: parent.horizontalCenter; text: round.modelData.time; size: Theme.small; color: Theme.quiet }
                                }
                            }

                            Column {
                                topPadding: (round.modelData.spacing - 20) / 2
                                spacing: round.modelData.spacing

                                Repeater {
                                    model: round.modelData.tables

                                    BracketCard {
                                        required property var modelData

                                        table: modelData
                                        onTapped: root.page.bracket.OpenTable(round.index, modelData.index)
                                        onSeatTapped: seat => root.page.bracket.OpenSeat(round.index, modelData.index, seat)
                                    }
                                }
                            }
                        }
                    }

                    // Joins each two tables of this round to the one of the next that they feed, from centre to centre.
                    Column {
                        objectName: "bracket_" + round.index
                        readonly property bool last: round.index === root.page.bracket.rounds.length - 1

                        width: last ? Theme.gapLarge : 56
                        topPadding: round.headerHeight + Theme.gap + (round.modelData.spacing - 20) / 2 + round.tableHeight / 2
                        spacing: round.pitch

                        Repeater {
                            model: parent.last ? 0 : Math.floor(round.modelData.tables.length / 2)

                            Item {
                                objectName: "connector"
                                width: 56
                                height: round.pitch

                                Rectangle { anchors { left: parent.left; top: parent.top } width: 28; height: 3; color: Theme.quiet; opacity: 0.5 }
                                Rectangle { anchors { left: parent.left; bottom: parent.bottom } width: 28; height: 3; color: Theme.quiet; opacity: 0.5 }
                                Rectangle { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom } width: 3; color: Theme.quiet; opacity: 0.5 }
                                Rectangle { anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 28; height: 3; color: Theme.quiet; opacity: 0.5 }
                            }
                        }
                    }
                }
            }
        }
    }
}
