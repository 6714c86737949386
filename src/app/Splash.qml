import QtQuick
import Tavlo.Ui

Backdrop {
    id: splash

    required property string productName

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        TitleEmblem {
            anchors.horizontalCenter: parent.horizontalCenter
            productName: splash.productName
        }
        Label {
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: splash.productName.toLowerCase()
            size: 1.5 * Theme.title
            bold: true
            color: Theme.brass
        }
    }
}
