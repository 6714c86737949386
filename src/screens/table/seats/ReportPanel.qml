import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// Why a player is reported, and in the player's own words.
Dialog {
    id: root

    required property ReportForm form

    objectName: "Report"
    titleId: "report_title"
    canGoBack: !form.sending
    cardWidth: 1100

    Label {
        Layout.fillWidth: true
        text: root.form.handle
        size: Theme.large
        bold: true
    }
    DropDown {
        id: reason

        objectName: "reason"
        Layout.fillWidth: true
        choices: root.form.reasons
        translated: false
        onPicked: index => currentIndex = index
    }
    TextField {
        id: details

        objectName: "details"
        placeholderId: "report_details"
        maximumLength: 300
    }
    MainButton {
        objectName: "submit"
        Layout.alignment: Qt.AlignHCenter
        visible: !root.form.sending
        textId: "report_send"
        iconName: "flag"
        onClicked: root.form.Submit(reason.currentIndex, details.text)
    }
    Spinner {
        objectName: "loading"
        Layout.alignment: Qt.AlignHCenter
        visible: root.form.sending
    }
}
