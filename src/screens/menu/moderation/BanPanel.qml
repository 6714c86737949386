import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

Dialog {
    id: root

    required property BanDialog page

    function confirm() { weeks.invalid = !page.Confirm(weeks.text); }

    z: 1
    titleId: "ban_title"
    iconName: "gavel"
    onVisibleChanged: if (visible) {
        weeks.clear();
        weeks.invalid = false;
        weeks.forceActiveFocus();
    }
    buttons: [
        Button { objectName: "cancel"; textId: "cancel"; sound: "Back"; onClicked: root.page.Close() },
        Button { objectName: "confirm"; textId: "confirm"; color: Theme.danger; sound: "Click"; onClicked: root.confirm() }
    ]

    TextField {
        id: weeks

        objectName: "weeks"
        placeholderId: "ban_weeks"
        onTextEdited: invalid = false
        onAccepted: root.confirm()
    }
}
