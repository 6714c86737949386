pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Ui

// A choice among a few segments, named "0", "1"... It shows `currentValue` and reports taps.
Item {
    id: selector

    // Text ids or bilingual pairs.
    property var choices: []
    property int currentValue: 0

    // The width at which the widest choice reads at its full size, as when it is picked and bold.
    readonly property real fittingWidth: choices.length * (widest.implicitWidth + 2 * Theme.gap)

    signal picked(int value)

    implicitWidth: Math.max(choices.length * 2 * Theme.touch, fittingWidth)

    Column {
        id: widest

        visible: false

        Repeater {
            model: selector.choices

            Label {
                required property var modelData

                text: Tr.choice(modelData)
                bold: true
            }
        }
    }
    implicitHeight: Theme.touch

    Surface {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: selector.choices.length

            Tappable {
                id: segment

                required property int index
                readonly property bool selected: index === selector.currentValue

                objectName: index
                width: Math.floor(selector.width / selector.choices.length)
                height: selector.height
                horizontalPadding: Theme.gap
                text: Tr.choice(selector.choices[index])
                onClicked: selector.picked(index)

                background: Item {
                    Rectangle {
                        objectName: "Selection"
                        anchors.fill: parent
                        anchors.margins: Theme.gapSmall
                        visible: segment.selected
                        radius: Theme.radiusSmall
                        color: Theme.raised
                        border.width: Theme.line
                        border.color: Theme.brass
                    }
                }
                contentItem: Label {
                    text: segment.text
                    color: segment.selected ? Theme.brass : segment.hovered ? Theme.text : Theme.quiet
                    bold: segment.selected
                    centered: true
                    shrinks: true
                }
            }
        }
    }
}
