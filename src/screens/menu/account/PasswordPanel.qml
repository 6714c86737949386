import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

EmailForm {
    id: root

    titleId: "password_reset"
    iconName: "vpn_key"

    Explanation { textId: "password_reset_hint" }
    TextField {
        id: email

        objectName: "resetEmail"
        iconName: "mail"
        placeholderId: "email_address"
        onAccepted: ok.clicked()
    }
    MainButton {
        id: ok

        objectName: "ok"
        Layout.fillWidth: true
        textId: "password_send"
        onClicked: root.page.PasswordResetOk(email.text)
    }
}
