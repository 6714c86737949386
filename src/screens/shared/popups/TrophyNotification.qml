import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// Drops in from the top edge and leaves again within `seconds`. It takes no input.
Surface {
    id: root

    required property var pair
    required property int type
    required property real seconds

    objectName: "Trophy"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 880
    height: row.implicitHeight + 2 * Theme.gapLarge
    color: Theme.sheet
    border.color: Theme.brass
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    SequentialAnimation on y {
        Ease { from: -3 * Theme.touch; to: Theme.padding; duration: Theme.slow }
        PauseAnimation { duration: 1000 * root.seconds - 2 * Theme.slow }
        Ease { to: -3 * Theme.touch; duration: Theme.slow }
    }

    SoftShadow { radius: root.radius }

    RowLayout {
        id: row

        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gapLarge

        Trophy { objectName: "icon"; type: root.type; size: 112 }
        Label {
            objectName: "content"
            Layout.fillWidth: true
            pair: root.pair
            bold: true
            wraps: true
        }
    }
}
