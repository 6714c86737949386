import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavlo.Ui

// A column that scrolls when its children need more room than it has.
Flickable {
    id: view

    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    interactive: contentHeight > height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        width: view.width
        spacing: Theme.gapLarge
    }
}
