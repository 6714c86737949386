import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Shared
import Tavlo.Ui

PopupCard {
    id: root

    required property var pair
    required property int type

    objectName: "Trophy"

    Trophy { objectName: "icon"; type: root.type; size: 112 }
    Label {
        objectName: "content"
        Layout.fillWidth: true
        pair: root.pair
        bold: true
        wraps: true
    }
}
