import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

EmailForm {
    id: root

    readonly property bool connected: page.connectedEmail !== ""

    titleId: "email_account"
    iconName: connected ? "verified_user" : "cloud_upload"

    Explanation { textId: root.connected ? "email_connected" : "email_backup_hint" }
    Heading {
        objectName: "email"
        Layout.fillWidth: true
        visible: root.connected
        text: root.page.connectedEmail
        centered: true
        shrinks: true
    }
    MainButton {
        objectName: "backup"
        Layout.fillWidth: true
        visible: !root.connected
        textId: "email_backup"
        onClicked: root.page.navigation.NavigateTo("Register")
    }
    Button {
        objectName: root.connected ? "change" : "restore"
        Layout.fillWidth: true
        textId: root.connected ? "email_change" : "email_restore"
        onClicked: root.page.navigation.NavigateTo("Login")
    }
}
