pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// A hub's large buttons, two abreast. Of an odd number, the first has a row to itself.
GridLayout {
    id: grid

    required property MenuEntries entries
    required property Rows rowsShown
    property bool firstIsMain: false

    Layout.fillHeight: false
    columns: 2
    columnSpacing: Theme.padding
    rowSpacing: Theme.padding

    Repeater {
        model: grid.rowsShown

        MenuButton {
            id: button

            required property var model
            required property int index

            objectName: model.name
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.preferredHeight: grid.rowsShown.count > 6 ? 152 : grid.firstIsMain ? implicitHeight : 184
            Layout.columnSpan: index === 0 && grid.rowsShown.count % 2 === 1 ? 2 : 1
            main: grid.firstIsMain && index === 0
            size: grid.firstIsMain ? 56 : Theme.heading
            textId: model.captionId
            subtitleId: model.hintId
            iconName: model.glyph
            onClicked: grid.entries.Activate(model.name)

            Badge {
                anchors { top: parent.top; right: parent.right; margins: Theme.gap }
                z: 1
                count: button.model.unread
            }
            NewMarker {
                anchors { top: parent.top; right: parent.right; margins: Theme.gap }
                z: 1
                visible: button.model.isNew && button.model.unread === 0
            }
        }
    }
}
