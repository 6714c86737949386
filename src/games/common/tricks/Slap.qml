import QtQuick
import Tavlo.Ui

// The shock wave from under a card that is played with force.
Item {
    id: slap

    property real progress

    objectName: "slap"
    visible: state === "expand"
    opacity: 1 - progress * progress

    states: State { name: "expand" }
    transitions: Transition {
        to: "expand"
        onRunningChanged: if (!running) slap.state = ""

        Ease { target: slap; property: "progress"; from: 0; to: 1; duration: 2 * Theme.slow }
    }

    Rectangle {
        anchors.fill: parent
        scale: 0.7 + 0.6 * slap.progress
        radius: Theme.radiusLarge
        color: Qt.alpha(Theme.brass, 0.5)
    }
    Outline {
        scale: 0.7 + 1.1 * slap.progress
        radius: Theme.radiusLarge
        border.width: Theme.gapSmall
        border.color: Theme.brass
    }
}
