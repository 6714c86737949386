import QtQuick
import Tavlo.Ui

// The picture of a page of "How to play", drawn with the title's own cards or tiles. A title's tutorial gives
// `piece`, which draws one of them, and sets `groups` in a state named after a tab and a page, beside an empty "Default".
//
// A group is {x, y, pieces} and may add angle, overlap, back, marked, shaded, turned, captionId and caption: its centre
// at (x, y) in shares of the picture, its pieces side by side, each overlapping the one before by `overlap` of its
// width, face down with `back`, outlined or greyed by their indexes in `marked` and `shaded`, lying on their side with
// `turned` (the tiles of a line). A caption lies under the group: a text id, or a text that needs no words.
Item {
    id: art

    property var groups: []
    // Takes `required property var modelData`: {number, faceUp, marked, shaded, turned}.
    property Component piece
    // The frame that the title lays its groups out in; the picture scales to fit its parent.
    readonly property size frame: Qt.size(720, 560)

    objectName: "art"
    width: frame.width
    height: frame.height
    anchors.centerIn: parent
    scale: parent ? Math.min(parent.width / frame.width, parent.height / frame.height) : 1
    // Cards and tiles lie as they do on the table, in either language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: art.groups

        Column {
            id: group

            required property var modelData
            required property int index
            readonly property var marked: modelData.marked ?? []
            readonly property var shaded: modelData.shaded ?? []

            x: modelData.x * art.width - width / 2
            y: modelData.y * art.height - height / 2
            rotation: modelData.angle ?? 0
            spacing: Theme.gapSmall

            Row {
                id: row

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: -(group.modelData.overlap ?? 0) * (children.length > 0 ? children[0].width : 0)

                Repeater {
                    model: group.modelData.pieces.map((number, i) => ({
                        number: number,
                        faceUp: !(group.modelData.back ?? false),
                        marked: group.marked.includes(i),
                        shaded: group.shaded.includes(i),
                        turned: group.modelData.turned ?? false
                    }))
                    delegate: art.piece
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                // A sum reads from the left in Arabic too.
                text: group.modelData.caption !== undefined ? Tr.figure(group.modelData.caption)
                                                            : Tr.text(group.modelData.captionId ?? "")
                color: Theme.brass
                bold: true
            }

            // Each group comes in after the one before it.
            SequentialAnimation {
                running: true

                PropertyAction { target: group; property: "opacity"; value: 0 }
                PauseAnimation { duration: group.index * Theme.fast }
                ParallelAnimation {
                    Ease { target: group; property: "opacity"; from: 0; to: 1 }
                    Ease { target: group; property: "scale"; from: 0.85; to: 1 }
                }
            }
        }
    }
}
