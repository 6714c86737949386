pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property AchievementsPage page

    titleId: "achievements"
    maximumWidth: 1400
    onBack: page.navigation.NavigateBack()
    actions: Pill {
        objectName: "total"
        sprite: "trophy"
        text: Tr.figure(Words.Grouped(root.page.owned) + "/" + Words.Grouped(root.page.achievements.count))
        size: Theme.large
    }

    RowList {
        objectName: "achievements"
        model: root.page.achievements
        emptyIcon: "emoji_events"
        spacing: Theme.gapSmall
        delegate: ListRow {
            id: row

            required property var model

            objectName: model.codedName
            highlighted: model.owned && model.trophyType > 3

            Item {
                Layout.preferredWidth: 112
                Layout.preferredHeight: 112

                Trophy {
                    objectName: "trophy"
                    anchors.centerIn: parent
                    size: row.model.progress === "" ? 104 : 80
                    anchors.verticalCenterOffset: row.model.progress === "" ? 0 : -Theme.gap
                    type: row.model.trophyType
                    earned: row.model.owned
                }
                Label {
                    objectName: "progress"
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    visible: text !== ""
                    text: Tr.figure(row.model.progress)
                    size: Theme.small
                    color: Theme.brass
                    bold: true
                }
            }
            MarkupLabel {
                objectName: "description"
                Layout.fillWidth: true
                pair: row.model.description
                opacity: row.model.owned ? 1 : 0.5
                wraps: true
            }
            Pill {
                objectName: "reward"
                visible: !row.model.owned
                sprite: "coin"
                text: Tr.number(row.model.reward)
            }
        }
    }
}
