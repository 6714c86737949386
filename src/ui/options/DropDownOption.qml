import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A drop-down bound to the preference of its objectName. Children, such as a rank badge, come after it.
OptionRow {
    id: option

    property alias choices: dropDown.choices
    property alias translated: dropDown.translated
    readonly property int value: binding.value

    enabled: !binding.locked

    OptionBinding { id: binding; setting: option.objectName; minimum: 0; maximum: dropDown.choices.length - 1 }

    DropDown {
        id: dropDown

        objectName: "dropDown"
        Layout.preferredWidth: option.controlWidth
        // Each language is listed in its own script.
        translated: option.objectName !== "language"
        currentIndex: option.value
        onPicked: index => binding.Choose(index)
    }
}
