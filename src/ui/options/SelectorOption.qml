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

        Layout.preferredWidth: option.controlWidth
        currentValue: option.value
        onPicked: value => binding.Choose(value)
    }
}
