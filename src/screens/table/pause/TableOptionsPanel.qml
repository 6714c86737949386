import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// The player's own options and, online, the room's. The game's group is added to "own".
Dialog {
    id: root

    required property TableSettings settings
    required property bool online

    objectName: "Options"
    titleId: "options"
    canGoBack: true
    cardWidth: online ? 1880 : 1020

    ScrollColumn {
        RowLayout {
            spacing: Theme.gapLarge

            ColumnLayout {
                objectName: "own"
                Layout.alignment: Qt.AlignTop
                spacing: Theme.gapLarge

                OptionGroup {
                    SliderOption { objectName: "music"; iconName: "music_note" }
                    SliderOption { objectName: "sound"; iconName: "volume_up" }
                }
            }
            RoomSettingsGroup { visible: root.online; settings: root.settings }
        }
    }
}
