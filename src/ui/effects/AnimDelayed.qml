import QtQuick
import Tavlo.Ui

// Puts its parent in the state "play" after a random delay, each time that it shows.
Item {
    id: delayed

    // Seconds.
    property real minDelay: 0
    property real maxDelay: 0

    function rearm() {
        timer.stop();
        if (!visible)
            return;
        parent.state = "";
        timer.interval = Math.max(1, 1000 * Kit.RandomBetween(minDelay, maxDelay));
        timer.start();
    }

    onVisibleChanged: rearm()
    Component.onCompleted: rearm()

    Timer {
        id: timer

        onTriggered: delayed.parent.state = "play"
    }
}
