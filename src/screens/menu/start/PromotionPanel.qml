import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Dialog {
    id: root

    required property StartPrompts page

    titleId: "promotion"
    onVisibleChanged: ranks.state = ""

    Item {
        id: ranks

        objectName: "ranks"
        Layout.fillWidth: true
        implicitHeight: 360

        states: State {
            name: "squish"

            PropertyChanges { oldBadge.scale: 0.5; oldBadge.opacity: 0.7; newBadge.scale: 1; glow.opacity: 1 }
        }
        transitions: Transition {
            to: "squish"

            Ease { properties: "scale,opacity"; duration: Theme.slow; easing.type: Easing.OutBack }
        }

        RankBadge {
            id: oldBadge

            objectName: "old"
            anchors { right: arrow.left; verticalCenter: parent.verticalCenter }
            rank: root.page.oldRank
            size: 224
        }
        Icon {
            id: arrow

            anchors { centerIn: parent; horizontalCenterOffset: -Theme.touch }
            name: "arrow_forward"
            size: Theme.title
            color: Theme.brass
            directional: true
        }
        Rectangle {
            id: glow

            anchors.centerIn: newBadge
            width: 336
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.brass, 0.16)
            opacity: 0
        }
        RankBadge {
            id: newBadge

            objectName: "new"
            anchors { left: arrow.right; leftMargin: Theme.touch; verticalCenter: parent.verticalCenter }
            rank: root.page.newRank
            size: 224
            scale: 0.5
        }
    }
    Explanation { textId: "promotion_hint" }
    MainButton {
        objectName: "ok"
        Layout.fillWidth: true
        textId: "ok"
        onClicked: root.page.navigation.NavigateBack()
    }
}
