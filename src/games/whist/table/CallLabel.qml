import QtQuick
import Tavlo.Ui
import Tavlo.Games.Common
import Tavlo.Games.Whist

// What the seat at one screen position has called: a brass token for a number, a plain one for a pass.
Reveal {
    id: label

    required property Calling calling
    required property int position
    readonly property int call: calling.made[position]

    objectName: position
    width: call > 0 ? height : words.implicitWidth + 2 * Theme.padding
    height: call > 0 ? 112 : 80
    shown: calling.madeShown && call >= 0

    SoftShadow { radius: label.height / 2 }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: label.call > 0 ? Theme.brass : Theme.card
        border.width: label.call > 0 ? 3 * Theme.line : 0
        border.color: Theme.brassShade
    }
    Label {
        id: words

        anchors.centerIn: parent
        text: label.call > 0 ? label.call : Tr.text("pass")
        size: label.call > 0 ? Theme.display : Theme.large
        color: Theme.ink
        bold: true
    }
}
