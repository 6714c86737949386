import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

// The player's vote on the deal.
Reveal {
    id: root

    signal voted(bool hak)

    component Choice: MenuButton {
        width: 480
        height: 152
        horizontalPadding: Theme.padding
        size: Theme.large
        subtitleId: textId + "_hint"
    }

    objectName: "bidding"
    width: row.width
    height: row.height
    lingers: false
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    Row {
        id: row

        spacing: Theme.padding

        Choice { objectName: "0"; textId: "dak"; iconName: "autorenew"; onClicked: root.voted(false) }
        Choice { objectName: "1"; textId: "hak"; iconName: "check"; main: true; onClicked: root.voted(true) }
    }
}
