pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property GuidePage page

    titleId: page.headingId
    maximumWidth: 1600
    onBack: page.navigation.NavigateBack()

    Tabs {
        objectName: "tabs"
        tabs: root.page.tabs
        currentIndex: root.page.tab
        onPicked: index => root.page.NavigateTab(index)
    }

    Surface {
        objectName: "guide"
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            objectName: "body"
            anchors { fill: parent; margins: Theme.padding; bottomMargin: Theme.touch + 2 * Theme.gap }
            spacing: Theme.gapLarge

            Heading {
                objectName: "title"
                Layout.fillWidth: true
                textId: root.page.titleId
                wraps: true
            }
            Label {
                objectName: "text"
                Layout.fillWidth: true
                textId: root.page.textId
                wraps: true
            }
            Repeater {
                model: root.page.sections

                ColumnLayout {
                    id: section

                    required property var modelData

                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    Label {
                        objectName: "Title"
                        Layout.fillWidth: true
                        textId: section.modelData.titleId
                        color: Theme.brass
                        bold: true
                        wraps: true
                    }
                    Label {
                        objectName: "Description"
                        Layout.fillWidth: true
                        textId: section.modelData.descriptionId
                        color: Theme.quiet
                        wraps: true
                    }
                }
            }
            GridLayout {
                objectName: "ranks"
                visible: root.page.showsRanks
                columns: 4
                columnSpacing: Theme.padding
                rowSpacing: 0

                Repeater {
                    model: ["elo_rank", "elo_stars", "elo_win", "elo_loss"]

                    Label { required property string modelData; textId: modelData; color: Theme.quiet; bold: true }
                }
                Repeater {
                    model: root.page.ranks.length * 4

                    Label {
                        required property int index
                        readonly property var rank: root.page.ranks[Math.floor(index / 4)]

                        text: [rank.letter, Tr.number(rank.stars + 1) + "+", "×" + Tr.number(rank.multiplier),
                               "×" + String(Math.round(rank.loss * 10) / 10)][index % 4]
                        color: index % 4 === 0 ? Theme.brass : Theme.text
                        bold: index % 4 === 0
                    }
                }
            }
        }

        RowLayout {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            spacing: Theme.gap

            Button {
                objectName: "prev_tab"
                visible: root.page.prevTab !== ""
                textId: root.page.prevTab
                iconName: "first_page"
                onClicked: root.page.GoToPrevTab()
            }
            IconButton {
                objectName: "prev"
                visible: root.page.page > 0
                iconName: "chevron_left"
                directional: true
                onClicked: root.page.OnPageChanged(root.page.page - 1)
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "pages"
                text: Tr.number(root.page.page + 1) + " / " + Tr.number(root.page.pageCount)
                color: Theme.quiet
            }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "next"
                visible: root.page.page + 1 < root.page.pageCount
                iconName: "chevron_right"
                directional: true
                onClicked: root.page.OnPageChanged(root.page.page + 1)
            }
            MainButton {
                objectName: "next_tab"
                visible: root.page.nextTab !== ""
                textId: root.page.nextTab
                iconName: "last_page"
                onClicked: root.page.GoToNextTab()
            }
        }
    }
}
