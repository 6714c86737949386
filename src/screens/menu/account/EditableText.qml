import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A line with a pencil after it.
Tappable {
    id: root

    property alias markup: line.markup
    property alias size: line.size
    property alias bold: line.bold
    property alias color: line.color

    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
    implicitHeight: Theme.touch
    sound: "Click"

    contentItem: RowLayout {
        spacing: Theme.gapLarge

        MarkupLabel { id: line; Layout.fillWidth: true; shrinks: true }
        Icon { name: "edit"; size: Theme.large; color: root.hovered ? Theme.text : Theme.brass }
    }
}
