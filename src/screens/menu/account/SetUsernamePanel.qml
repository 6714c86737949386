import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Dialog {
    id: root

    required property WelcomePage page

    titleId: "choose_username"
    iconName: "account_circle"
    onVisibleChanged: if (visible) field.forceActiveFocus()

    Explanation {
        objectName: "welcome"
        textId: root.page.olderHandleTaken ? "username_change" : "username_welcome"
    }
    TextField {
        id: field

        objectName: "playerNameFirst"
        iconName: "person"
        placeholderId: "username_enter"
        onAccepted: root.page.SetName(text)
    }
    MainButton {
        id: ok

        objectName: "ok"
        Layout.fillWidth: true
        visible: !root.page.loading
        enabled: field.length > 0
        textId: "confirm"
        onClicked: root.page.SetName(field.text)
    }
    Spinner {
        objectName: "loading"
        Layout.alignment: Qt.AlignHCenter
        visible: root.page.loading
        size: ok.implicitHeight
    }
    TextButton {
        objectName: "restore"
        Layout.alignment: Qt.AlignHCenter
        enabled: !root.page.loading
        textId: "have_account"
        onClicked: root.page.navigation.NavigateTo("Login")
    }
}
