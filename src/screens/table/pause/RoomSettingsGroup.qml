import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// These belong to the room, so they are not bound to the player's preferences.
OptionGroup {
    id: root

    required property TableSettings settings

    textId: "room_settings"
    enabled: settings.editable

    OptionRow {
        textId: "spectators"
        iconName: "visibility"

        ToggleController {
            objectName: "spectators"
            isOn: root.settings.spectators
            onSwitched: on => root.settings.spectators = on
        }
    }
    OptionRow {
        textId: "emoji"
        iconName: "insert_emoticon"

        ToggleController {
            objectName: "emoji"
            isOn: root.settings.emoji
            onSwitched: on => root.settings.emoji = on
        }
    }
    OptionRow {
        textId: "text_chat"
        iconName: "chat"

        DropDown {
            objectName: "text_chat"
            choices: ["chat_free", "chat_phrases", "chat_off"]
            currentIndex: root.settings.textChat
            onPicked: index => root.settings.textChat = index
        }
    }
    OptionRow {
        textId: "voice_chat"
        iconName: "mic"

        ToggleController {
            objectName: "voice_chat"
            isOn: root.settings.voiceChat
            onSwitched: on => root.settings.voiceChat = on
        }
    }
    MainButton {
        objectName: "save"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        enabled: !root.settings.justSaved
        textId: "save"
        onClicked: root.settings.SaveTableSettings()
    }
}
