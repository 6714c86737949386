import QtQuick
import Tavlo.Ui

// An on/off switch. It shows `isOn` and reports the state asked for; whoever owns the value decides.
Tappable {
    id: toggle

    property bool isOn: false
    // `onColorBg` would read as a signal handler, hence the order of the words.
    property color colorBgOn: Theme.accept
    property color colorBgOff: Theme.well
    readonly property real handleOffset: 6
    property real progress: isOn ? 1 : 0

    signal switched(bool on)

    implicitWidth: 120
    implicitHeight: Theme.touch
    onClicked: switched(!isOn)

    Behavior on progress { enabled: toggle.visible; Ease {} }

    Surface {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 64
        color: toggle.isOn ? toggle.colorBgOn : toggle.colorBgOff

        Behavior on color { enabled: toggle.visible; ColorAnimation { duration: Theme.normal } }

        Rectangle {
            objectName: "handle"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            anchors.leftMargin: toggle.handleOffset + toggle.progress * (parent.width - parent.height)
            width: parent.height - 2 * toggle.handleOffset
            height: width
            radius: width / 2
            color: toggle.isOn ? Theme.text : Theme.quiet

            Icon { anchors.centerIn: parent; name: "check"; size: 36; color: Theme.accept; opacity: toggle.progress }
            Icon { anchors.centerIn: parent; name: "close"; size: 32; color: Theme.raised; opacity: 1 - toggle.progress }
        }
    }
}
