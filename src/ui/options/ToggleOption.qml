import QtQuick
import Tavlo.Ui

// A switch bound to the preference of its objectName. The whole row takes the tap.
OptionRow {
    id: option

    readonly property bool isOn: binding.value === 1

    enabled: !binding.locked

    OptionBinding { id: binding; setting: option.objectName }

    ToggleController {
        objectName: "toggle"
        isOn: option.isOn
        onSwitched: on => binding.Choose(on ? 1 : 0)
    }

    MouseArea {
        parent: option
        anchors.fill: parent
        z: -1
        onClicked: binding.Choose(option.isOn ? 0 : 1)
    }
}
