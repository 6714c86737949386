import QtQuick
import Tavlo.Ui

// Dims the screen and takes its input. Its opacity says how much.
Rectangle {
    id: shade

    signal tapped

    anchors.fill: parent
    color: "black"
    opacity: 0.5

    InputShield { onClicked: shade.tapped() }
}
