import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// What can be done with one message. It hangs below `spot`, as far as the screen allows.
Surface {
    id: root

    required property MessageOptions options
    property point spot
    readonly property int drop: 65

    objectName: "msgOption"
    x: Math.max(Theme.gap, Math.min(spot.x - width / 2, parent.width - width - Theme.gap))
    y: Math.min(spot.y + drop, parent.height - height - Theme.gap)
    width: row.implicitWidth + 2 * Theme.gap
    height: row.implicitHeight + 2 * Theme.gap
    visible: options.key !== "" && !options.editing
    color: Theme.sheet

    SoftShadow { radius: root.radius }
    InputShield {}

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        Button {
            objectName: "copy Msg"
            textId: "message_copy"
            iconName: "content_copy"
            sound: "Click"
            onClicked: root.options.Copy()
        }
        Button {
            objectName: "Edit Msg"
            visible: root.options.canEdit
            textId: "message_edit"
            iconName: "edit"
            sound: "Click"
            onClicked: root.options.Edit()
        }
        Button {
            objectName: "Hide Msg"
            textId: root.options.own ? "friends_delete" : "message_hide"
            iconName: root.options.own ? "delete" : "visibility_off"
            color: Theme.danger
            sound: "Click"
            onClicked: root.options.Hide()
        }
    }
}
