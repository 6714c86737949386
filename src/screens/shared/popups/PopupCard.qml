import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// Drops in from the top edge and leaves again within `seconds`. Its children stand side by side.
Surface {
    id: root

    required property real seconds
    property bool tappable: false
    default property alias parts: row.data

    signal tapped

    anchors.horizontalCenter: parent?.horizontalCenter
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

    MouseArea {
        anchors.fill: parent
        visible: root.tappable
        onClicked: root.tapped()
    }

    RowLayout {
        id: row

        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gapLarge
    }
}
