import QtQuick
import Tavlo.Ui

// A count of things that want attention; hidden at zero. Give it a `text` for a word such as "new".
Rectangle {
    id: badge

    property int count: 0
    property string text: count > 99 ? "99+" : count > 0 ? count : ""

    objectName: "badge"
    visible: text !== ""
    implicitWidth: Math.max(height, label.implicitWidth + Theme.gapLarge)
    implicitHeight: 44
    radius: height / 2
    color: Theme.alert

    Label {
        id: label

        anchors.centerIn: parent
        text: badge.text
        size: Theme.small
        bold: true
    }
}
