pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui

// Shows the banners above every scene. It takes no input.
Column {
    id: stack

    required property Rows banners

    objectName: "Banners"
    y: Theme.padding
    z: 2000
    width: parent.width
    spacing: Theme.gap
    add: Transition { Ease { property: "scale"; from: 0.8; to: 1 } }
    move: Transition {
        Ease { property: "y" }
        Ease { property: "scale"; to: 1 }
    }

    Repeater {
        model: stack.banners

        Banner { x: (stack.width - width) / 2 }
    }
}
