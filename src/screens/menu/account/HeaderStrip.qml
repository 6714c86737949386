import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

RowLayout {
    id: root

    required property MainHeader page

    anchors.fill: parent
    spacing: Theme.gapLarge

    Tappable {
        objectName: "profile"
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        onClicked: root.page.navigation.NavigateTo("MyProfile")

        contentItem: RowLayout {
            spacing: Theme.padding

            Avatar {
                objectName: "avatar"
                number: root.page.avatar
                size: 112

                RankBadge {
                    objectName: "Fire"
                    anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gapSmall }
                    rank: root.page.rank
                    size: Theme.heading
                }
                InlineSprite {
                    objectName: "crown"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -Theme.gap }
                    visible: root.page.isTopPlayer
                    name: "crown"
                    size: 56
                }
            }
            ColumnLayout {
                spacing: Theme.gapSmall

                MarkupLabel {
                    objectName: "username"
                    Layout.fillWidth: true
                    markup: root.page.fullHandle
                    shrinks: true
                    size: Theme.large
                    bold: true
                }
                ProgressBar { value: root.page.progress }
            }
        }
    }
    Item { Layout.fillWidth: true }
    Pill { objectName: "stars"; sprite: "star"; text: Tr.number(root.page.stars.shown); size: Theme.large }
    Pill { objectName: "coins"; sprite: "coin"; text: Tr.number(root.page.coins.shown); size: Theme.large }
}
