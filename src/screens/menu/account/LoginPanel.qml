import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

EmailForm {
    id: root

    titleId: "login"

    Explanation {
        objectName: "warn"
        textId: root.page.connectedEmail !== "" ? "login_safe" : "login_warning"
        color: root.page.connectedEmail !== "" ? Theme.quiet : Theme.brass
    }
    TextField {
        id: email

        objectName: "loginEmail"
        iconName: "mail"
        placeholderId: "email_address"
        KeyNavigation.tab: password
        onAccepted: password.forceActiveFocus()
    }
    TextField {
        id: password

        objectName: "loginPassword"
        iconName: "lock"
        placeholderId: "password"
        secret: true
        onAccepted: ok.clicked()
    }
    Explanation {
        objectName: "wait"
        visible: root.page.signInWait.english !== ""
        pair: root.page.signInWait
        color: Theme.brass
    }
    MainButton {
        id: ok

        objectName: "ok"
        Layout.fillWidth: true
        textId: "login"
        onClicked: root.page.LoginOK(email.text, password.text)
    }
    TextButton {
        objectName: "forgot"
        Layout.alignment: Qt.AlignHCenter
        textId: "password_forgot"
        onClicked: root.page.navigation.NavigateTo("Password")
    }
}
