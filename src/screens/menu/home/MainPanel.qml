pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Panel {
    id: root

    required property HubPage page

    RowLayout {
        id: top

        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.margin }
        height: 112
        spacing: Theme.gapLarge

        Item { objectName: "header"; Layout.fillWidth: true; Layout.fillHeight: true }
        IconButton {
            objectName: "Options"
            iconName: "settings"
            onClicked: root.page.navigation.NavigateTo("Options")
        }
    }

    Item {
        anchors { top: top.bottom; bottom: bar.top; horizontalCenter: parent.horizontalCenter }
        width: bar.width

        Column {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: -Theme.padding

            TitleEmblem { id: emblem; objectName: "emblem"; productName: root.page.productName }
            Label {
                objectName: "title ar"
                width: emblem.width
                textId: root.page.productName.toLowerCase()
                font.capitalization: Font.AllUppercase
                size: 1.25 * Theme.title
                color: Theme.brass
                style: Text.Raised
                styleColor: Theme.night
                bold: true
                centered: true
            }
        }

        Column {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.padding

            MenuButton {
                objectName: "Online"
                width: 720
                main: true
                iconName: "public"
                textId: "play_online"
                subtitleId: "play_online_hint"
                onClicked: root.page.navigation.NavigateTo("Online")
            }
            MenuButton {
                objectName: "Single"
                width: 720
                iconName: "memory"
                textId: "play_robots"
                subtitleId: "play_robots_hint"
                onClicked: root.page.navigation.NavigateTo("Single")
            }
        }
    }

    Surface {
        id: bar

        objectName: "bar"
        anchors { bottom: parent.bottom; bottomMargin: Theme.padding; horizontalCenter: parent.horizontalCenter }
        width: 1648
        height: 160

        RowLayout {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: Theme.gapSmall

            Repeater {
                model: root.page.entries.bar

                NavButton {
                    id: button

                    required property var model

                    objectName: model.name
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    textId: model.captionId
                    iconName: model.glyph
                    iconColor: model.lit ? Theme.brass : Theme.text
                    count: model.unread
                    enabled: model.enabled
                    onClicked: root.page.entries.Activate(model.name)

                    Pill {
                        objectName: "note"
                        anchors { bottom: parent.top; horizontalCenter: parent.horizontalCenter; bottomMargin: -Theme.gap }
                        z: 1
                        visible: text !== ""
                        text: button.model.note
                        size: Theme.small
                        color: Theme.raised
                        textColor: Theme.brass
                    }

                    NewMarker {
                        anchors { top: parent.top; left: parent.horizontalCenter; leftMargin: Theme.gapLarge }
                        z: 1
                        visible: button.model.isNew && button.count === 0
                    }
                }
            }
        }
    }
}
