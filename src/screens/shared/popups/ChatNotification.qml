import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Shared
import Tavlo.Ui

PopupCard {
    id: root

    required property ChatPopups popups
    required property int avatar
    required property string username
    required property var content
    required property string time

    objectName: "Chat Notification"
    // Above a trophy, which takes no taps.
    z: 1
    onTapped: popups.Open()

    Avatar { objectName: "avatar"; number: root.avatar }
    ColumnLayout {
        spacing: 0

        RowLayout {
            spacing: Theme.gap

            Label { objectName: "username"; Layout.fillWidth: true; text: root.username; bold: true; color: Theme.brass }
            Caption { objectName: "time"; text: root.time }
        }
        Label { objectName: "content"; Layout.fillWidth: true; pair: root.content; maximumLineCount: 1 }
    }
}
