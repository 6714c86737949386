import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

ListRow {
    id: line

    required property var model

    objectName: model.userId
    tappable: true
    highlighted: model.unread > 0

    PlayerPortrait {
        number: line.model.avatar
        crowned: line.model.crowned

        Rectangle {
            objectName: "online"
            anchors { right: parent.right; bottom: parent.bottom }
            visible: line.model.presence.online
            width: Theme.padding
            height: width
            radius: width / 2
            color: line.model.presence.atTable ? Theme.better_yellow : Theme.better_green
            border { width: 2 * Theme.line; color: Theme.night }
        }
    }
    ColumnLayout {
        spacing: 0

        MarkupLabel { objectName: "username"; Layout.fillWidth: true; markup: line.model.handle; bold: true }
        Caption {
            objectName: "message"
            Layout.fillWidth: true
            pair: line.model.message
            bold: !line.model.isRemark
            font.italic: line.model.isRemark
        }
    }
    Badge { objectName: "unread"; count: line.model.unread }
    Caption { objectName: "time"; text: line.model.time }
}
