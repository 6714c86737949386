import QtQuick
import Tavlo.Ui

// A hairline round its parent.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.width: Theme.line
    border.color: Theme.hairline
}
