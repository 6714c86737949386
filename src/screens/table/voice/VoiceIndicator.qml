import QtQuick
import Tavlo.Ui
import Tavlo.Voice

// Another player's voice, on their tag: it lights while they speak. A tap mutes them on this device.
Tappable {
    id: root

    required property VoiceSource source
    readonly property int mark: 56

    objectName: "voice"
    // The mark sits by the top right of the avatar, where no other mark is; the touch target reaches past it.
    anchors { right: parent?.right; top: parent?.top; margins: (mark - width) / 2 }
    width: 88
    height: width
    enabled: source.enabled
    onClicked: source.ToggleMute()

    Rectangle {
        objectName: "indicator"
        anchors.centerIn: parent
        width: root.mark
        height: width
        visible: root.source.speaking
        radius: width / 2
        color: Theme.good

        Icon { anchors.centerIn: parent; name: "volume_up"; size: Theme.large; color: Theme.night }
    }
    Rectangle {
        objectName: "dis"
        anchors.centerIn: parent
        width: root.mark
        height: width
        visible: root.source.muted
        radius: width / 2
        color: Theme.danger

        Icon { anchors.centerIn: parent; name: "volume_off"; size: Theme.large }
    }
}
