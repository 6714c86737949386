import QtQuick
import Tavlo.Ui

// What the Navigator shows and hides by its objectName. It fills the canvas, starts hidden and mirrors in Arabic.
Item {
    id: panel

    // 0 when hidden, 1 when shown, and on the way in between.
    property real presence: 1

    anchors.fill: parent
    visible: false
    opacity: presence
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    states: [
        State { name: "show"; PropertyChanges { panel.presence: 1 } },
        State { name: "hide"; PropertyChanges { panel.presence: 0 } }
    ]
    transitions: [
        Transition { to: "show"; Ease { target: panel; property: "presence"; from: 0; to: 1 } },
        Transition { to: "hide"; Ease { target: panel; property: "presence"; duration: Theme.fast } }
    ]

    // A panel on its way out takes no second tap.
    InputShield {
        z: 1000
        visible: panel.state === "hide"
    }
}
