import QtQuick

// Puts its parent in the state `trigger` the first time that it shows.
Item {
    property string trigger
    property bool animated: false

    function fire() {
        if (!visible || animated)
            return;
        animated = true;
        parent.state = trigger;
    }

    onVisibleChanged: fire()
    Component.onCompleted: fire()
}
