import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// One player's row on the end panel.
Tappable {
    id: row

    required property EndMenu menu
    required property int seat
    readonly property var look: menu.looks[seat]

    objectName: "player"
    anchors.fill: parent
    horizontalPadding: Theme.gapSmall
    onClicked: menu.OpenProfileEnd(seat)

    background: Surface {
        radius: height / 2
        color: Theme[row.look.tone] ?? Theme.empty_color
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        Avatar { objectName: "avatar"; visible: row.look.occupied; number: row.look.avatar; size: Theme.touch }
        NameLabel {
            objectName: "username"
            Layout.fillWidth: true
            // Its size follows its width, so the width must not follow its size.
            Layout.preferredWidth: 1
            pair: row.look.username
            fullSize: Theme.body
        }
        IconButton {
            objectName: "rate"
            visible: row.menu.rateable[row.seat]
            size: Theme.touch
            iconName: "star_half"
            iconColor: Theme.brass
            onClicked: row.menu.Rate(row.seat)
        }
    }
}
