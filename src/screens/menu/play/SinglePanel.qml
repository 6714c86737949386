import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property SinglePage page

    titleId: page.hosting ? "host_table" : "play_robots"
    // A single group is not stretched over the room for two.
    maximumWidth: Math.min(1824, settings.implicitWidth + 680)
    onBack: page.navigation.NavigateBack()

    Spacer {}

    ScrollColumn {
        Layout.maximumHeight: implicitHeight

        // Takes the title's match settings.
        ColumnLayout { id: settings; objectName: "settings" }
    }

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gapLarge

        Surface {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: start.implicitHeight
            visible: !root.page.hosting

            SelectorOption {
                objectName: "diff"
                anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
                choices: ["easy", "medium", "hard"]
            }
        }
        Button {
            objectName: "room"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: start.implicitHeight
            visible: root.page.hosting
            iconName: "tune"
            textId: "room_settings"
            size: Theme.large
            onClicked: root.page.navigation.NavigateTo("Host")
        }
        MainButton {
            id: start

            objectName: "start"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 128
            iconName: root.page.hosting ? "public" : "play_circle_filled"
            textId: root.page.hosting ? "create_table" : "start_match"
            size: Theme.large
            onClicked: root.page.GO()
        }
    }

    Spacer {}
}
