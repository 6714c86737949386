import QtQuick
import QtQuick.Templates as T
import Tavlo.Ui

// A slider of whole numbers. `moved` fires only for the player's own changes.
T.Slider {
    id: slider

    readonly property int knobSize: 52

    implicitWidth: 5 * Theme.touch
    implicitHeight: Theme.touch
    to: 100
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: ProgressBar {
        x: slider.leftPadding + slider.knobSize / 2
        y: (slider.height - height) / 2
        width: slider.availableWidth - slider.knobSize
        height: implicitHeight
        value: slider.position
    }

    handle: Rectangle {
        objectName: "handle"
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: slider.knobSize
        height: width
        radius: width / 2
        color: Theme.text
        border.width: 6
        border.color: Theme.brass
        scale: slider.pressed ? 1.15 : 1

        Behavior on scale { Ease { duration: Theme.fast } }
    }
}
