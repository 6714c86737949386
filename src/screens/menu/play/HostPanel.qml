import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property HostPage page

    titleId: "room_settings"
    onBack: page.navigation.NavigateBack()

    Item {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: settings.implicitHeight

        OptionGroup {
            id: settings

            anchors.right: parent.right
            width: (parent.width - Theme.gapLarge) / 2

            DropDownOption {
                id: minRank

                objectName: "min_rank"
                choices: root.page.ranks
                translated: false

                RankBadge { rank: Kit.RankAt(minRank.value) }
            }
            DropDownOption {
                objectName: "seatingPermissions"
                choices: ["seating_unlisted", "seating_request", "seating_free"]
            }
            ToggleOption { objectName: "auto_start" }
            SliderOption { objectName: "time" }
            ToggleOption { objectName: "spectators" }
            ToggleOption { objectName: "emoji" }
            DropDownOption { objectName: "text_chat"; choices: ["chat_free", "chat_phrases", "chat_off"] }
            ToggleOption { objectName: "voice_chat" }
        }

        ColumnLayout {
            anchors { top: parent.top; left: parent.left }
            width: (parent.width - Theme.gapLarge) / 2
            height: parent.height
            spacing: Theme.gap

            TextField {
                objectName: "roomName"
                iconName: "edit"
                placeholderId: "room_name"
                text: root.page.roomName
                invalid: !root.page.roomNameValid
                onTextEdited: root.page.OnChangeRoomName(text)
            }
            Caption {
                visible: !root.page.roomNameValid
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapLarge
                textId: "room_name_rule"
                color: Theme.alert
            }
            SeatTable {
                id: seatTable

                objectName: "mask"
                Layout.fillWidth: true
                Layout.fillHeight: true
                picker: root.page.seats
            }
            MainButton {
                objectName: "Start"
                Layout.fillWidth: true
                implicitHeight: 112
                enabled: root.page.roomNameValid
                iconName: "public"
                textId: "create_table"
                size: Theme.large
                onClicked: root.page.CreateTable()
            }
        }
    }

    SeatSuggestions {
        parent: root
        picker: root.page.seats
        opener: seatTable.listOpener
    }
}
