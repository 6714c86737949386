import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Dialog {
    id: root

    required property MarketPage page

    objectName: "Info"
    iconName: "lock"
    canGoBack: true
    onBack: page.CloseInfo()

    Label {
        objectName: "title"
        Layout.fillWidth: true
        pair: root.page.info
        wraps: true
        centered: true
    }
    buttons: MainButton { objectName: "ok"; textId: "ok"; onClicked: root.page.CloseInfo() }
}
