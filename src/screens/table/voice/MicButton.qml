import QtQuick
import Tavlo.Screens.Table
import Tavlo.Ui

// The table's microphone. It lights while the player is heard, and is struck through while muted.
IconButton {
    id: root

    required property TableMicrophone microphone
    required property CommRights comm

    objectName: "mic"
    enabled: comm.mic && microphone.interactable
    iconName: microphone.connected && !microphone.muted ? "mic" : "mic_off"
    color: microphone.speaking ? Theme.good : Theme.panel
    iconColor: microphone.speaking ? Theme.ink : Theme.text
    onClicked: microphone.MicClicked()
}
