import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// The table's link, for a camera.
Dialog {
    id: root

    required property TableInvitations invitations

    objectName: "QR Panel"
    titleId: "qr_title"
    canGoBack: true
    cardWidth: 880

    Rectangle {
        objectName: "Container"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 480
        implicitHeight: 480
        radius: Theme.radius
        color: "white"

        QrPicture {
            objectName: "Map"
            anchors.centerIn: parent
            width: 400
            height: 400
            text: root.invitations.tableLink
        }
    }
}
