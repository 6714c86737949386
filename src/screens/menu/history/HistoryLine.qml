pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// The delegate for a HistoryRow: what the match was called and when, who sat where, and its two actions.
ListRow {
    id: line

    required property var model

    signal shareTapped
    signal favoriteTapped

    objectName: model.id
    tappable: true

    ColumnLayout {
        Layout.preferredWidth: 440
        spacing: 0

        Label { objectName: "title"; Layout.fillWidth: true; text: line.model.title || Tr.text("recording"); bold: true; shrinks: true }
        Label { objectName: "date"; Layout.fillWidth: true; text: line.model.date; size: Theme.small; color: Theme.quiet }
        MatchFacts {
            Layout.fillWidth: true
            subtitle: line.model.subtitle
            score: line.model.score
            mode: line.model.mode
        }
    }

    GridLayout {
        objectName: "table"
        Layout.fillWidth: true
        columns: 2
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gapSmall

        Repeater {
            model: line.model.seats

            Rectangle {
                required property var modelData
                required property int index

                objectName: String(index)
                Layout.fillWidth: true
                Layout.preferredWidth: 240
                implicitHeight: 48
                radius: Theme.radiusSmall
                color: Qt.alpha(Theme[modelData.tone] ?? Theme.empty_color, 0.8)

                Label {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    text: Tr.pick(parent.modelData.name)
                    size: Theme.small
                    centered: true
                    shrinks: true
                }
            }
        }
    }

    IconButton {
        objectName: "Share"
        visible: line.model.shareable
        size: Theme.touch
        iconName: "share"
        onClicked: line.shareTapped()
    }
    IconButton {
        objectName: "Favorite"
        visible: line.model.shareable
        size: Theme.touch
        iconName: line.model.added ? "star" : "star_border"
        iconColor: line.model.added ? Theme.brass : Theme.text
        onClicked: line.favoriteTapped()

        Item { objectName: "added"; anchors.fill: parent; visible: line.model.added }
    }
}
