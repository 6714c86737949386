import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A slider bound to the preference of its objectName, with the title's caption for its value.
OptionRow {
    id: option

    // Where the title's rules give the setting no range.
    property int from: 0
    property int to: 100
    property int stepSize: 1
    readonly property int value: binding.value
    readonly property string caption: binding.caption

    enabled: !binding.locked

    OptionBinding { id: binding; setting: option.objectName; minimum: option.from; maximum: option.to }

    Slider {
        objectName: "slider"
        Layout.preferredWidth: option.controlWidth - Theme.touch - Theme.gap
        from: binding.lowest
        to: binding.highest
        stepSize: option.stepSize
        value: option.value
        onMoved: binding.Choose(Math.round(value))
    }
    Label {
        objectName: "value"
        Layout.preferredWidth: Theme.touch
        text: option.caption
        color: Theme.brass
        opacity: enabled ? 1 : Theme.disabledOpacity
        bold: true
        centered: true
        shrinks: true
    }
}
