import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// What the wheel gave.
Dialog {
    id: root

    required property PrizePage page

    titleId: "prize_won"
    canGoBack: true
    onBack: page.navigation.NavigateBack()

    PrizePicture {
        objectName: "prizeIcon"
        Layout.alignment: Qt.AlignHCenter
        visible: !root.page.commonShown
        kind: root.page.wonPicture
        size: 160
    }
    Label {
        objectName: "prizeText"
        Layout.alignment: Qt.AlignHCenter
        pair: root.page.wonLabel
        size: Theme.display
        color: Theme.brass
        bold: true
    }
    ColumnLayout {
        objectName: "common"
        Layout.alignment: Qt.AlignHCenter
        visible: root.page.commonShown
        spacing: Theme.gap

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge

            Icon { objectName: "trumpet"; name: "celebration"; size: 72; color: Theme.brass }
            Surface {
                objectName: "Mart"
                Layout.preferredWidth: 320
                Layout.preferredHeight: 200
                color: Theme.raised

                MartPicture {
                    objectName: "icon"
                    anchors { fill: parent; margins: Theme.gapSmall }
                    category: root.page.commonCategory
                    icon: root.page.commonIcon
                }
            }
            Icon { objectName: "trumpet2"; name: "celebration"; size: 72; color: Theme.brass }
        }
        Pill {
            objectName: "ribbon"
            Layout.alignment: Qt.AlignHCenter
            pair: root.page.commonTitle
            color: Theme.accept
        }
    }
    buttons: [
        Button {
            objectName: "watch"
            visible: root.page.watchShown
            textId: "prize_again"
            iconName: "autorenew"
            onClicked: root.page.ReshowPrize()
        },
        MainButton { objectName: "ok"; textId: "ok"; onClicked: root.page.navigation.NavigateBack() }
    ]

    SequentialAnimation on scale {
        running: root.visible
        NumberAnimation { from: 0.9; to: 1.04; duration: Theme.slow; easing.type: Easing.OutBack }
        NumberAnimation { to: 1; duration: Theme.fast }
    }
}
