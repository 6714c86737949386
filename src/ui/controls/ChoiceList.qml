pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui

// A drop-down's open list. It moves to the outermost panel, where no scrolling list clips it; Qt's own pop-ups
// would not scale with the canvas.
Item {
    id: overlay

    required property Item opener
    required property var captions
    required property int currentIndex
    // Its centre, because the opener is still shrunk by the press.
    readonly property point center: opener.mapToItem(parent, opener.width / 2, opener.height / 2)

    signal picked(int index)
    signal dismissed

    function outermostPanel() {
        let found = opener;
        for (let item = opener.parent; item; item = item.parent) {
            if (item instanceof Panel)
                found = item;
        }
        return found;
    }

    objectName: "choices"
    anchors.fill: parent
    z: 100
    Component.onCompleted: parent = outermostPanel()

    InputShield { onClicked: overlay.dismissed() }

    Surface {
        readonly property real wanted: overlay.captions.length * Theme.touch + 2 * Theme.gapSmall
        readonly property real below: overlay.center.y + overlay.opener.height / 2 + Theme.gapSmall

        x: Math.round(overlay.center.x - width / 2)
        y: Math.min(below, overlay.height - height - Theme.gapLarge)
        width: overlay.opener.width
        height: Math.min(wanted, overlay.height - 2 * Theme.gapLarge)
        radius: Theme.radius
        color: Theme.sheet

        SoftShadow {}

        ListView {
            id: list

            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: overlay.captions.length
            delegate: Tappable {
                id: entry

                required property int index
                readonly property bool selected: index === overlay.currentIndex

                objectName: index
                width: list.width
                height: Theme.touch
                horizontalPadding: Theme.gap
                text: overlay.captions[index]
                onClicked: overlay.picked(index)

                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: entry.selected ? Theme.raised : entry.hovered ? Theme.highlight : "transparent"
                }
                contentItem: Label {
                    text: entry.text
                    color: entry.selected ? Theme.brass : Theme.text
                    bold: entry.selected
                    shrinks: true
                }
            }
        }
    }
}
