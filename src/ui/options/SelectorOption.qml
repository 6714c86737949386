import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A selector bound to the preference of its objectName.
OptionRow {
    id: option

    property alias choices: selector.choices
    readonly property int value: binding.value

    enabled: !binding.locked

    OptionBinding { id: binding; setting: option.objectName; isSelector: true }

    Selector {
        id: selector

        // The caption wraps before a choice has to shrink.
        Layout.preferredWidth: Math.min(Math.max(option.controlWidth, selector.fittingWidth), option.width)
        currentValue: option.value
        onPicked: value => binding.Choose(value)
    }
}
