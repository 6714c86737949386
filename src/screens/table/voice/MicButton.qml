import QtQuick
import Tavlo.Screens.Table
import Tavlo.Ui

// The table's microphone. It lights while the player is heard, and is struck through while muted.
IconButton {
    id: root

    required property TableMicrophone microphone
    required property CommRights comm

    readonly property var own: microphone.chat.own

    objectName: "mic"
    enabled: comm.mic && microphone.interactable
    iconName: microphone.chat.connected && !own.muted ? "mic" : "mic_off"
    color: own.speaking ? Theme.good : Theme.panel
    iconColor: own.speaking ? Theme.ink : Theme.text
    onClicked: microphone.MicClicked()
}
