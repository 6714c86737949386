import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// One message, under its date and the unread marker where it has them.
Column {
    id: root

    required property ChatPage page
    required property var model
    readonly property bool chosen: page.options.key === model.key
    readonly property bool editing: chosen && page.options.editing
    readonly property real widest: 0.62 * width

    signal optionsWanted(Item button)

    objectName: model.position
    spacing: Theme.gap
    // While another bubble has its options open, a tap here falls through and closes them.
    enabled: editing || page.options.key === ""

    Pill {
        objectName: "date"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        pair: root.model.day
        size: Theme.small
        textColor: Theme.quiet
    }

    RowLayout {
        objectName: "Unread"
        visible: root.model.firstUnread
        width: root.width
        spacing: Theme.gapLarge

        Divider {}
        Caption { textId: "message_unread"; color: Theme.brass; bold: true }
        Divider {}
    }

    Item {
        width: root.width
        height: card.height

        Surface {
            id: card

            anchors { left: root.model.own ? undefined : parent.left; right: root.model.own ? parent.right : undefined }
            width: Math.ceil(row.implicitWidth) + Theme.gapLarge
            height: row.implicitHeight
            radius: Theme.radius
            color: root.model.own ? Qt.darker(Theme.felt, 1.4) : Theme.raised
            border.color: root.chosen ? Theme.brass : Theme.highlight

            RowLayout {
                id: row

                anchors { left: parent.left; leftMargin: Theme.gapLarge }
                spacing: 0

                Icon {
                    Layout.rightMargin: Theme.gap
                    visible: name !== ""
                    name: root.model.type === "invite" ? "casino" : root.model.type === "recording" ? "movie" : ""
                    color: Theme.brass
                }
                ColumnLayout {
                    Layout.topMargin: Theme.gap
                    Layout.bottomMargin: Theme.gap
                    spacing: 0

                    Label {
                        objectName: root.model.type === "message" ? "message" : "name"
                        Layout.maximumWidth: root.widest
                        visible: text !== "" && !root.editing
                        pair: root.model.body
                        wraps: true
                    }
                    MessageEditor {
                        Layout.preferredWidth: root.widest
                        visible: root.editing
                        page: root.page
                    }
                    Caption { objectName: "time"; pair: root.model.time }
                }
                MainButton {
                    objectName: "enter"
                    Layout.leftMargin: Theme.gapLarge
                    visible: root.model.type === "invite"
                    enabled: root.model.canEnter
                    textId: "message_enter"
                    sound: "Click"
                    onClicked: root.page.Enter(root.model.key)
                }
                IconButton {
                    objectName: "play"
                    Layout.leftMargin: Theme.gapLarge
                    visible: root.model.type === "recording"
                    size: Theme.touch
                    main: true
                    iconName: "play_arrow"
                    sound: "Click"
                    onClicked: root.page.Play(root.model.key)
                }
                Tappable {
                    id: more

                    objectName: "Options"
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    enabled: !root.editing
                    sound: "Click"
                    contentItem: Icon { name: "more_vert"; size: Theme.large; color: Theme.quiet }
                    onClicked: root.optionsWanted(more)
                }
            }
        }
    }
}
