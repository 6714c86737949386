import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A card of option rows under an optional header.
Surface {
    id: group

    property string textId
    property string text: Tr.text(textId)
    default property alias content: column.data

    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop
    // The same for every group, so that groups side by side share the width evenly.
    implicitWidth: 880
    implicitHeight: column.implicitHeight + Theme.gap + Theme.gapLarge

    ColumnLayout {
        id: column

        x: Theme.padding
        y: Theme.gap
        width: parent.width - 2 * Theme.padding
        spacing: 0

        OptionHeader {
            visible: text !== ""
            text: group.text
        }
    }
}
