import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

EmailForm {
    id: root

    titleId: "email_backup"

    TextField {
        id: email

        objectName: "registerEmail"
        iconName: "mail"
        placeholderId: "email_address"
        KeyNavigation.tab: confirmEmail
        onAccepted: confirmEmail.forceActiveFocus()
    }
    TextField {
        id: confirmEmail

        objectName: "registerConfirmEmail"
        iconName: "mail"
        placeholderId: "email_again"
        KeyNavigation.tab: password
        onAccepted: password.forceActiveFocus()
    }
    TextField {
        id: password

        objectName: "registerPassword"
        iconName: "lock"
        placeholderId: "password"
        secret: true
        KeyNavigation.tab: confirmPassword
        onAccepted: confirmPassword.forceActiveFocus()
    }
    TextField {
        id: confirmPassword

        objectName: "registerConfirmPassword"
        iconName: "lock"
        placeholderId: "password_again"
        secret: true
        onAccepted: ok.clicked()
    }
    MainButton {
        id: ok

        objectName: "ok"
        Layout.fillWidth: true
        textId: "register"
        onClicked: root.page.RigisterFirstCheck(email.text, confirmEmail.text, password.text, confirmPassword.text)
    }
    Connections {
        target: root.page

        function onRegistered() {
            password.clear()
            confirmPassword.clear()
        }
    }
}
