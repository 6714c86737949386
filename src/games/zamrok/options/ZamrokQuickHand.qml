pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// Asks which scoring system a quick hand is played under.
Dialog {
    id: root

    signal picked(int mode)

    visible: true
    canGoBack: true
    titleId: "scoringSystem"

    ColumnLayout {
        objectName: "modes"
        spacing: Theme.gapLarge

        Repeater {
            model: [
                { name: "count_cards", icon: "style" },
                { name: "card_points", icon: "functions" },
                { name: "fifties", icon: "bolt" }
            ]

            MenuButton {
                required property int index
                required property var modelData

                objectName: index
                Layout.fillWidth: true
                implicitHeight: 2 * Theme.touch
                size: Theme.heading
                iconName: modelData.icon
                textId: modelData.name
                subtitleId: modelData.name + "_hint"
                onClicked: root.picked(index)
            }
        }
    }
}
