import QtQuick
import QtQuick.Layouts
import Tavlo.Ui
import Tavlo.Games.Common

// The root of a game's own parts of the table. It brings the last trick, and the corner with the hand's number.
TrickAreas {
    id: panels

    required property TrickStatus status
    // Stands under the hand's number.
    property alias counter: corner.data

    PreviousTrick { x: panels.width - panels.edge - width; y: panels.underHud; status: panels.status }

    ColumnLayout {
        id: corner

        objectName: "BottomRight"
        x: panels.width - panels.edge - width
        y: panels.height - panels.edge - height
        spacing: Theme.gap
        LayoutMirroring.enabled: Tr.rtl
        LayoutMirroring.childrenInherit: true

        HandNumber { Layout.preferredWidth: 248; status: panels.status }
    }
}
