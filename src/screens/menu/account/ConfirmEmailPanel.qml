import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

EmailForm {
    id: root

    titleId: "email_check"
    iconName: "mark_email_read"

    Heading {
        objectName: "EnteredEmail"
        Layout.fillWidth: true
        text: root.page.enteredEmail
        color: Theme.brass
        centered: true
        shrinks: true
    }
    Explanation { textId: "email_check_hint" }
    MainButton {
        objectName: "ok"
        Layout.fillWidth: true
        textId: "confirm"
        onClicked: root.page.RegisterOK()
    }
}
