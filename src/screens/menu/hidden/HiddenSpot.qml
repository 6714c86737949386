import QtQuick
import Tavlo.Screens.Menu

// Lies over the emblem of "Main" and counts its taps.
MouseArea {
    required property HiddenDoors page

    objectName: "quenvara"
    anchors.fill: parent
    onClicked: page.ClickQuenvara()
}
