pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A row of tabs named "0", "1"... It shows `currentIndex` and reports taps; the presenter decides.
Item {
    id: bar

    // Text ids or bilingual pairs.
    property var tabs: []
    // A badge's number for each tab.
    property var counts: []
    property int currentIndex: 0

    signal picked(int index)

    Layout.fillWidth: true
    implicitWidth: tabs.length * 3 * Theme.touch
    implicitHeight: Theme.touch

    Row {
        id: row

        anchors.fill: parent
        spacing: Theme.gap

        Repeater {
            model: bar.tabs.length

            Tappable {
                id: tab

                required property int index
                readonly property bool selected: index === bar.currentIndex

                objectName: index
                width: Math.floor((row.width + row.spacing) / bar.tabs.length) - row.spacing
                height: row.height
                horizontalPadding: Theme.gapLarge
                text: Tr.choice(bar.tabs[index])
                onClicked: bar.picked(index)

                background: Rectangle {
                    radius: Theme.radius
                    color: Qt.alpha(tab.selected ? Theme.selected_tab_color : Theme.unselected_tab_color,
                                    tab.selected ? 0.6 : 0.3)
                    border.width: tab.selected ? 3 : Theme.line
                    border.color: tab.selected ? Theme.brass : tab.hovered ? Theme.quiet : Theme.hairline
                }
                contentItem: Label {
                    text: tab.text
                    color: tab.selected ? Theme.brass : Theme.quiet
                    bold: tab.selected
                    centered: true
                    shrinks: true
                }

                Badge {
                    anchors { top: parent.top; right: parent.right; margins: -Theme.gapSmall }
                    z: 1
                    count: bar.counts[tab.index] ?? 0
                }
            }
        }
    }
}
