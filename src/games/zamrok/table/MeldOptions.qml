pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Games.Common
import Tavlo.Ui

// The ways in which the selected cards can be laid, each with its points.
Reveal {
    id: root

    // Each has `cards` and `points`.
    property var options: []
    // In the face that the player chose, as the hand is.
    property bool classic

    signal picked(int index)

    objectName: "meldOptions"
    width: row.width
    height: row.height
    shown: options.length > 0
    lingers: false

    Row {
        id: row

        spacing: Theme.gap

        Repeater {
            model: root.options

            Tappable {
                id: option

                required property int index
                required property var modelData

                objectName: index
                padding: Theme.gap
                onClicked: root.picked(index)

                background: Surface { color: Theme.sheet; radius: Theme.radius; border.color: Theme.brass }
                contentItem: Row {
                    spacing: Theme.gap

                    Row {
                        spacing: -62

                        Repeater {
                            model: option.modelData.cards

                            CardFace {
                                required property int modelData

                                width: 95
                                height: 133
                                cardId: modelData
                                classic: root.classic
                            }
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.touch - Theme.gapSmall

                        Label {
                            width: parent.width
                            text: option.modelData.points
                            size: 56
                            color: Theme.brass
                            bold: true
                            centered: true
                        }
                        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "check"; color: Theme.brass }
                    }
                }
            }
        }
    }
}
