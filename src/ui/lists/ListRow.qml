import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A row of a list: a card whose children stand side by side. Set `tappable` when the row itself takes taps.
Item {
    id: listRow

    property bool tappable: false
    // Marks the player's own row, or the chosen one.
    property bool highlighted: false
    property color color: highlighted ? Theme.raised : Theme.panel
    property alias spacing: row.spacing
    default property alias content: row.data

    signal clicked

    Layout.fillWidth: true
    width: ListView.view?.width ?? implicitWidth
    implicitWidth: row.implicitWidth + 2 * Theme.gapLarge
    implicitHeight: Math.max(Theme.touch, row.implicitHeight) + 2 * Theme.gap

    Surface {
        anchors.fill: parent
        radius: Theme.radius
        color: area.containsMouse ? Qt.tint(listRow.color, area.pressed ? Theme.hairline : Theme.highlight)
                                  : listRow.color
        border.color: listRow.highlighted ? Theme.brass : Theme.highlight
    }

    MouseArea {
        id: area

        anchors.fill: parent
        visible: listRow.tappable
        hoverEnabled: true
        onClicked: listRow.clicked()
    }

    RowLayout {
        id: row

        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        spacing: Theme.gapLarge
    }
}
