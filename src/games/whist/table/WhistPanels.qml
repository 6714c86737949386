pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui
import Tavlo.Games.Common
import Tavlo.Games.Whist

TrickPanels {
    id: panels

    required property Calling calling
    required property Teams teams

    counter: Contract { teams: panels.teams }

    TeamScores { x: panels.edge; y: panels.underHud; teams: panels.teams }

    Item {
        objectName: "bids"
        anchors.fill: parent

        Repeater {
            model: 4

            CallLabel {
                required property int index
                readonly property point at: panels.towards(index, panels.width / 2 - 500, panels.height / 2 - 310)

                x: at.x - width / 2
                y: at.y - height / 2
                position: index
                calling: panels.calling
            }
        }
    }
    CallButtons {
        anchors.horizontalCenter: parent.horizontalCenter
        y: panels.hands[0].y - 152 - height
        calling: panels.calling
    }
}
