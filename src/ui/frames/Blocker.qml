import QtQuick
import Tavlo.Ui

// Stops all input while the game waits for the network.
Item {
    objectName: "BLOCKER"
    anchors.fill: parent
    visible: false

    Shade {}
    Spinner { anchors.centerIn: parent; size: 128 }
}
