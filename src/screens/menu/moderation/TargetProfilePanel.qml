pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property TargetProfilePage page

    titleId: "admin_target"
    onBack: page.navigation.NavigateBack()

    TargetCard { summary: root.page.summary }

    RowLayout {
        spacing: Theme.gapLarge

        RowList {
            objectName: "characterstics"
            Layout.preferredWidth: 2
            model: root.page.file
            delegate: ListRow {
                id: section

                required property var model

                objectName: model.name

                ColumnLayout {
                    Label { textId: section.model.headerId; color: Theme.brass; bold: true }
                    Label { Layout.fillWidth: true; pair: section.model.lines; size: Theme.small; wraps: true }
                }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 3
            spacing: Theme.gap

            Tabs {
                objectName: "tabs"
                tabs: ["admin_warnings", "admin_reports"]
                currentIndex: root.page.tab
                onPicked: index => root.page.SelectTab(index)
            }
            RowList {
                objectName: "Reports List"
                model: root.page.complaints
                delegate: ListRow {
                    id: complaint

                    required property var model

                    ColumnLayout {
                        Caption { objectName: "header"; pair: complaint.model.header; color: Theme.brass }
                        Label { objectName: "Message"; Layout.fillWidth: true; text: complaint.model.message; wraps: true }
                        Caption {
                            objectName: "comment"
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: complaint.model.comment
                            wraps: true
                        }
                        Caption { objectName: "reporter"; Layout.fillWidth: true; text: complaint.model.reporter }
                    }
                    Caption { objectName: "Time"; text: complaint.model.time; centered: true }
                }
            }
        }
    }
}
