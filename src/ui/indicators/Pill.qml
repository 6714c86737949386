import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A short fact in a capsule, after an optional sprite or icon.
Surface {
    id: pill

    property string textId
    property var pair
    property string text: Tr.either(textId, pair)
    property string sprite
    property string iconName
    property color textColor: Theme.text
    property color iconColor: Theme.brass
    property real size: Theme.body

    implicitWidth: row.implicitWidth + 1.5 * size
    implicitHeight: 2.25 * size
    radius: height / 2

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.width - pill.size)
        spacing: pill.size / 3

        InlineSprite { visible: name !== ""; name: pill.sprite; size: 1.25 * pill.size }
        Icon { visible: name !== ""; name: pill.iconName; size: 1.25 * pill.size; color: pill.iconColor }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: pill.text
            size: pill.size
            color: pill.textColor
            bold: true
        }
    }
}
