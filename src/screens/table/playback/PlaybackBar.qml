pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// The controls of a stored match: play, step, the bar with its hand marks, and the favourite.
Surface {
    id: bar

    required property Playback playback

    objectName: "PlaybackControls"
    visible: playback.started
    // Folded away by the back key, it gives the whole table to the match; the HUD brings it back.
    opacity: playback.open ? 1 : 0
    enabled: playback.open
    Behavior on opacity { Ease {} }
    implicitHeight: 136
    LayoutMirroring.enabled: Tr.rtl
    LayoutMirroring.childrenInherit: true

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        spacing: Theme.gap

        IconButton {
            objectName: "play"
            size: Theme.touch
            main: true
            iconName: bar.playback.showsPlay ? "play_arrow" : "pause"
            onClicked: bar.playback.Play(false)
        }
        IconButton {
            objectName: "stepBack"
            size: Theme.touch
            directional: true
            iconName: "skip_previous"
            onClicked: bar.playback.SeekConstant(-1)
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Label { objectName: "title"; Layout.fillWidth: true; text: bar.playback.title || Tr.text("recording"); bold: true; shrinks: true }
                Label { objectName: "date"; text: bar.playback.date; size: Theme.small; color: Theme.quiet }
            }
            Slider {
                id: seek

                objectName: "seek"
                Layout.fillWidth: true
                to: Math.max(bar.playback.maximum, 1)
                value: bar.playback.position
                onMoved: bar.playback.Drag(value)

                Repeater {
                    model: bar.playback.handMarks

                    Rectangle {
                        required property real modelData

                        objectName: "handMark"
                        x: seek.leftPadding + seek.knobSize / 2 + (seek.mirrored ? 1 - modelData : modelData) * (seek.availableWidth - seek.knobSize) - width / 2
                        y: (seek.height - height) / 2
                        width: 6
                        height: 32
                        radius: 3
                        color: Theme.brass
                    }
                }
            }
        }

        IconButton {
            objectName: "stepForward"
            size: Theme.touch
            directional: true
            iconName: "skip_next"
            onClicked: bar.playback.SeekConstant(1)
        }
        IconButton {
            objectName: "Favorite"
            size: Theme.touch
            visible: bar.playback.shareable
            iconName: bar.playback.added ? "star" : "star_border"
            iconColor: bar.playback.added ? Theme.brass : Theme.text
            onClicked: bar.playback.ToggleFavorite()

            Item { objectName: "added"; visible: bar.playback.added; anchors.fill: parent }
        }
    }
}
