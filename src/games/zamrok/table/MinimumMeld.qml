import QtQuick
import Tavlo.Ui

// The points with which a seat must open.
Surface {
    objectName: "meld"
    width: row.width + Theme.margin
    height: 72
    radius: height / 2

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap
        LayoutMirroring.enabled: Tr.rtl

        Caption { anchors.verticalCenter: parent.verticalCenter; textId: "meld" }
        Label { objectName: "text"; anchors.verticalCenter: parent.verticalCenter; text: "-"; size: Theme.large; bold: true }
    }
}
