pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property GuidePage page

    titleId: page.headingId
    maximumWidth: 1800
    onBack: page.navigation.NavigateBack()

    Tabs {
        objectName: "tabs"
        tabs: root.page.tabs
        currentIndex: root.page.tab
        onPicked: index => root.page.NavigateTab(index)
    }

    Surface {
        id: guide

        objectName: "guide"
        Layout.fillWidth: true
        Layout.fillHeight: true

        Heading {
            id: title

            objectName: "title"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
            textId: root.page.titleId
            wraps: true
        }
        // The title's picture of the page, which the guide sets; it lies under the pages, so that a swipe over it
        // turns them too.
        Item {
            id: art

            objectName: "art"
            anchors {
                right: parent.right
                top: title.bottom
                bottom: parent.bottom
                margins: Theme.padding
                bottomMargin: Theme.touch + 2 * Theme.gap
            }
            width: root.page.illustrated ? Math.round(guide.width * 0.36) : 0
            visible: root.page.illustrated
        }
        PageScroller {
            objectName: "contents"
            anchors {
                left: parent.left
                right: parent.right
                top: title.bottom
                bottom: parent.bottom
                topMargin: Theme.gapLarge
                bottomMargin: Theme.touch + 2 * Theme.gap
            }
            model: root.page.pages
            page: root.page.page
            onTurned: shown => root.page.OnPageChanged(shown)

            delegate: Item {
                id: sheet

                required property var modelData
                required property int index

                objectName: "page" + index
                width: ListView.view.width
                height: ListView.view.height

                ScrollColumn {
                    objectName: "body"
                    anchors {
                        fill: parent
                        leftMargin: Theme.padding
                        rightMargin: Theme.padding + (art.width > 0 ? art.width + Theme.padding : 0)
                    }
                    spacing: Theme.gap

                    Label {
                        objectName: "text"
                        Layout.fillWidth: true
                        textId: sheet.modelData.textId
                        wraps: true
                    }
                    Repeater {
                        model: sheet.modelData.sections

                        ColumnLayout {
                            id: section

                            required property var modelData

                            Layout.fillWidth: true
                            spacing: 0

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
                                size: Theme.small
                                color: Theme.quiet
                                wraps: true
                            }
                        }
                    }
                    GridLayout {
                        objectName: "ranks"
                        visible: sheet.modelData.ranks
                        columns: 4
                        columnSpacing: Theme.padding
                        rowSpacing: 0

                        Repeater {
                            model: ["elo_rank", "elo_stars", "elo_win", "elo_loss"]

                            Label { required property string modelData; textId: modelData; color: Theme.quiet; bold: true }
                        }
                        Repeater {
                            model: root.page.ranks.length * 4

                            Item {
                                id: cell

                                required property int index
                                readonly property var rank: root.page.ranks[Math.floor(index / 4)]

                                implicitWidth: index % 4 === 0 ? badge.width : figure.implicitWidth
                                implicitHeight: Math.max(badge.height, figure.implicitHeight)

                                RankBadge {
                                    id: badge

                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: cell.index % 4 === 0
                                    rank: cell.rank.letter
                                    size: 40
                                }
                                Label {
                                    id: figure

                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: cell.index % 4 !== 0
                                    text: Tr.figure(["", Words.Grouped(cell.rank.from) + "+", "×" + Words.Grouped(cell.rank.multiplier),
                                                     "×" + String(Math.round(cell.rank.loss * 10) / 10)][cell.index % 4])
                                }
                            }
                        }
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
                directional: true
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
                text: Tr.figure(Words.Grouped(root.page.page + 1) + " / " + Words.Grouped(root.page.pageCount))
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
                directional: true
                onClicked: root.page.GoToNextTab()
            }
        }
    }
}
