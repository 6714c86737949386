import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A caption with its control at the far end. The caption's text id is the objectName unless one is given.
Item {
    id: option

    property string textId: objectName
    property string text: Tr.text(textId)
    property string iconName
    // The share of the row that a wide control takes.
    readonly property real controlWidth: Math.min(Math.round(0.6 * width), 8 * Theme.touch)
    default property alias content: row.data

    Layout.fillWidth: true
    implicitWidth: 800
    implicitHeight: Theme.touch + Theme.gap

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: Theme.gap

        Icon {
            visible: name !== ""
            name: option.iconName
            size: Theme.large
            color: Theme.quiet
        }
        Label {
            Layout.fillWidth: true
            text: option.text
            opacity: enabled ? 1 : Theme.disabledOpacity
            wraps: true
        }
    }
}
