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
    // Two lines at most, in place of a smaller type.
    property alias wraps: line.wraps

    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
    implicitHeight: Math.max(Theme.touch, contentItem.implicitHeight)
    sound: "Click"

    contentItem: RowLayout {
        spacing: Theme.gapLarge

        MarkupLabel { id: line; Layout.fillWidth: true; shrinks: !wraps; maximumLineCount: 2; elide: Text.ElideRight }
        Icon { name: "edit"; size: Theme.large; color: root.hovered ? Theme.text : Theme.brass }
    }
}
