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
            spacing: Theme.gapLarge

            Repeater {
                model: root.page.bracket.rounds

                Column {
                    id: round

                    required property var modelData
                    required property int index

                    objectName: "round_" + index
                    spacing: Theme.gap

                    Rectangle {
                        objectName: "header"
                        width: 420
                        height: 152
                        radius: Theme.radius
                        color: round.modelData.current ? "#3E4E5A" : "#1B2227"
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
        }
    }
}
