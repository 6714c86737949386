import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A drop-down bound to the preference of its objectName. Children, such as a rank badge, come before it.
OptionRow {
    id: option

    property alias choices: dropDown.choices
    property alias translated: dropDown.translated
    default property alias marks: markRow.data
    readonly property int value: binding.value

    enabled: !binding.locked

    OptionBinding { id: binding; setting: option.objectName; minimum: 0; maximum: dropDown.choices.length - 1 }

    Row { id: markRow; visible: children.length > 0; rightPadding: Theme.gapSmall }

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
